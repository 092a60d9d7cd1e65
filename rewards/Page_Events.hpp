#pragma once
// The event page: the ranking of one event with the learner's own row kept below the list, the
// event's name and dates, the name window, and, once the event has ended, the button that
// collects the reward of a rewarded place.

#include <optional>
#include <string>
#include <vector>

#include "data/Data_Rank.hpp"
#include "data/JsonText.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

class Item_Rank;
class LoopListView;
class Window_GotInfo;
namespace engine {
class ListViewRow;
class RecyclingListView;
}  // namespace engine

class Page_Events : public engine::Component {
public:
    static constexpr const char* EventsRewardRequest = "events_reward";
    static constexpr float MusicDelay = 0.5f;
    static constexpr float MusicFadeSeconds = 1;

    /// The page shown, or null.
    static inline engine::Handle<Page_Events> me;
    /// The "events_data" reply of the event shown; cleared with the page.
    static inline JsonText::Json json_data;
    /// The key of the event shown; kept after the page is gone.
    static inline std::string eventKey;

    std::vector<engine::Handle<engine::Button>> closeButtons;
    engine::Handle<engine::Button> profileButton;
    engine::Handle<engine::Label> eventNameUGUI;
    engine::Handle<engine::Label> eventTimeUGUI;
    engine::Handle<engine::Object> Window_EnterUserNameWindow;
    engine::Handle<LoopListView> loopListView;
    engine::Handle<Item_Rank> myRank;
    engine::Handle<engine::Button> GetRewardButton;
    engine::Handle<Window_GotInfo> GotInfoScript;
    // In the resource without a behaviour of their own; may be empty.
    engine::Handle<engine::Button> nextButton;
    engine::Handle<engine::Button> prevButton;

    /// The ranking rows, best first, the learner's among them.
    std::vector<Data_Rank> event_num_List;
    /// The reward of the event shown, kept for the claim.
    std::string reward_type;
    int reward_value = 0;

    /// Draws the shown rows again, and the learner's row with the stored name; after a change of
    /// the name.
    void RefreshByUpdateName();
    /// The list view's row provider: the row of index, or null outside the list.
    engine::ListViewRow* OnGetItemByIndex(engine::RecyclingListView& listView, int index);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void ShowEvent();
    void Claim();
    void OnReward(const std::string& url, const std::optional<std::string>& reply);
    void ShowMyRow();

    int myDataIDX_ = -1;
};
