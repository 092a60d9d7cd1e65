#pragma once
// The ranking page: the rankings by stars, right answers and monsters defeated, one tab each,
// with the learner's own row kept in view below the lists, and the player-name window. Its
// static ProcessListData reads a ranking reply into rows for every page that shows one.

#include <array>
#include <string>
#include <vector>

#include "data/Data_Rank.hpp"
#include "data/JsonText.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"

namespace engine {
class ListViewRow;
class RecyclingListView;
}  // namespace engine
class Item_Rank;
class LoopListView;
class SwitchController;

class Page_Rank : public engine::Component {
public:
    /// The music starts this long after the page.
    static constexpr float MusicDelay = 0.5f;
    static constexpr float MusicFadeSeconds = 1;
    /// The list views of the second and third tab are found by these names.
    static constexpr const char* SecondListName = "ScrollView_2";
    static constexpr const char* ThirdListName = "ScrollView_3";

    /// The page shown, or empty.
    static inline engine::Handle<Page_Rank> me;
    /// The last ranking reply that could be read, whatever its status; cleared with the page.
    static inline JsonText::Json json_data;

    /// Appends the rows of json[key] to list and returns the index of the learner's row (the
    /// last one listed, or one added from "me"[idx] and "profile"); sets Data_Rank::is_rewarded.
    static int ProcessListData(const JsonText::Json& json, const std::string& key, int idx,
                               std::vector<Data_Rank>& list);

    std::vector<engine::Handle<engine::Button>> closeButtons;
    engine::Handle<engine::Button> profileButton;
    /// The page's own name window, which carries a Window_UserName.
    engine::Handle<engine::Object> Window_EnterUserNameWindow;
    /// One per tab: stars, right answers ("ScrollView_2"), monsters defeated ("ScrollView_3").
    std::array<engine::Handle<LoopListView>, 3> scrollViews;
    engine::Handle<SwitchController> switchController;
    engine::Handle<Item_Rank> myRank;

    std::vector<Data_Rank> star_num_List, correct_num_List, total_defeats_List;
    /// The index of the learner's row in each list.
    std::array<int, 3> myDataIDX{};

    /// Redraws the shown rows and the learner's own row after a change of name.
    void RefreshByUpdateName();
    /// The row provider of the three list views, which tells them apart by their names.
    engine::ListViewRow* OnGetItemByIndex(engine::RecyclingListView& listView, int index);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void ShowMyRow(int list);
    const std::vector<Data_Rank>& ListOf(int list) const;
};
