/*
 * Fills ranking rows, both those a list view asks for and one that a page keeps by itself. RowFor
 * takes a row from the list view and hands it to SetItemData, which writes every part anew and
 * passes the learner's own row on to RefreshMyName. That method can also be called alone when only
 * the stored name or the collected line has changed.
 */
#include "rewards/Item_Rank.hpp"

#include <cstddef>

#include "data/DBManager.hpp"
#include "engine/text/RichText.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "engine/ui/RecyclingListView.hpp"
#include "screens/RequiredParts.hpp"

void Item_Rank::awake() {
    screen_parts::requireParts(*this, "Item_Rank",
                               {{"meSignGO", meSignGO},
                                {"rankText", rankText},
                                {"nameText", nameText},
                                {"numText", numText},
                                {"RankImageGOs", RankImageGOs}});
}

void Item_Rank::SetItemData(const Data_Rank& row) {
    if (!enabled()) {
        return;
    }
    meSignGO->setActive(row.is_me);
    if (row.is_me) {
        RefreshMyName(false);
    } else {
        nameText->setText(engine::RichText::escape(row.name));
    }
    rankText->setText(std::to_string(row.rank));
    numText->setText(std::to_string(row.num));
    // Each medal is switched on or off, since a row object may have shown another place before.
    // Rank 2 lights RankImageGOs[1] alone; a rank of 0 or past the last medal lights none.
    for (std::size_t i = 0; i < RankImageGOs.size(); ++i) {
        RankImageGOs[i]->setActive(row.rank == static_cast<int>(i) + 1);
    }
}

void Item_Rank::RefreshMyName(bool is_rewarded) {
    if (!enabled()) {
        return;
    }
    const std::string name = DBManager::instance ? DBManager::instance->GetMyData("name") : "";
    // The colour tag is ours; the name is the learner's and shows as typed.
    std::string text = MyNameColourTag + engine::RichText::escape(name);
    if (is_rewarded) {
        text += RewardedLine;
    }
    nameText->setText(std::move(text));
}

engine::ListViewRow* Item_Rank::RowFor(engine::RecyclingListView& listView,
                                       const std::vector<Data_Rank>& rows, int index) {
    // Checked before newRow, so an index outside the list takes no row from the view.
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        return nullptr;
    }
    engine::ListViewRow* row = listView.newRow(Template);
    if (row == nullptr) {
        return nullptr;
    }
    auto* item = row->object().getComponent<Item_Rank>();
    if (item == nullptr) {
        return row;
    }
    if (!row->initialized) {
        item->Init();
        row->initialized = true;
    }
    item->SetItemData(rows[static_cast<std::size_t>(index)]);
    return row;
}
