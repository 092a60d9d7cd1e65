#pragma once
// One row of a ranking: place, name and value, a medal for the first places and the mark of the
// learner's own row, whose name is always the one stored on the device. Names come from other
// players, so they are shown as written, tags and all.

#include <string>
#include <vector>

#include "data/Data_Rank.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Label.hpp"

namespace engine {
class ListViewRow;
class RecyclingListView;
}  // namespace engine

class Item_Rank : public engine::Component {
public:
    /// The row template's resource name.
    static constexpr const char* Template = "ItemPrefab_Rank";
    /// The colour the learner's own name is shown in.
    static constexpr const char* MyNameColourTag = "<color=#11D2DB>";
    /// The line added under the learner's name once the event's reward is collected.
    static constexpr const char* RewardedLine = "\n(已領取獎勵)";

    engine::Handle<engine::Object> meSignGO;
    engine::Handle<engine::Label> rankText, nameText, numText;
    /// Medal i stands for place i + 1.
    std::vector<engine::Handle<engine::Object>> RankImageGOs;

    /// The list view's one-time set-up of a row object; a row needs none.
    void Init() {}
    void SetItemData(const Data_Rank& row);
    /// Shows the stored name of the learner, with the collected line when is_rewarded.
    void RefreshMyName(bool is_rewarded);

    /// A list view's row of rows[index], made from the template, set up on its first use and
    /// filled; none for an index outside the list.
    static engine::ListViewRow* RowFor(engine::RecyclingListView& listView,
                                       const std::vector<Data_Rank>& rows, int index);

protected:
    void awake() override;
};
