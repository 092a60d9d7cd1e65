/*
 * Splits one ranking reply into three row lists, feeds them to three list views and shows the
 * learner's own row apart in myRank. The reply must be in json_data before start, which reads it
 * into the lists and only then sets up the views that draw from them through OnGetItemByIndex. One
 * numbering, 0 to 2, links kKeys, scrollViews, myDataIDX and ListOf, so a change of order has to
 * be made in all of them.
 */
#include "rewards/Page_Rank.hpp"

#include <cstddef>

#include "data/Constants.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "rewards/Item_Rank.hpp"
#include "rewards/RankListReading.hpp"
#include "screens/LoopListView.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/SwitchController.hpp"
#include "screens/UIController.hpp"

namespace {

constexpr const char* kMusic = "gamemenu";
/// The rankings in tab order: reply key and the learner's entry of "me" and "profile".
constexpr std::array<const char*, 3> kKeys = {"star_num", "correct_num", "total_defeats"};

}  // namespace

int Page_Rank::ProcessListData(const JsonText::Json& json, const std::string& key, int idx,
                               std::vector<Data_Rank>& list) {
    const RankListReading::Result result = RankListReading::Read(json, key, idx, list);
    // The flag is shared by all rankings and overwritten by each call, so after start it holds the
    // result for the last key read, "total_defeats".
    Data_Rank::is_rewarded = result.isRewarded;
    return result.myIndex;
}

void Page_Rank::awake() {
    screen_parts::requireParts(*this, "Page_Rank",
                               {{"closeButtons", closeButtons},
                                {"profileButton", profileButton},
                                {"Window_EnterUserNameWindow", Window_EnterUserNameWindow},
                                {"scrollViews[0]", scrollViews[0]},
                                {"scrollViews[1]", scrollViews[1]},
                                {"scrollViews[2]", scrollViews[2]},
                                {"switchController", switchController},
                                {"myRank", myRank}});
}

void Page_Rank::start() {
    me = this;
    ObjectInSceenInfo::getTweener(MusicDelay)->onComplete(this, [] {
        if (SoundManager::me) {
            SoundManager::me->StartBGM(kMusic);
        }
    });
    for (auto& button : closeButtons) {
        button->onClick.add(this, [this] {
            UIController::openPage(Constants::index, &object(), UIController::TransitionFadeBlack);
            if (SoundManager::me) {
                SoundManager::me->FadeBGMvalue(0, MusicFadeSeconds);
            }
        });
    }
    profileButton->onClick.add(this, [this] { Window_EnterUserNameWindow->setActive(true); });

    // The position in "me" is one above the tab number: tab 0 reads entry 1, tab 2 reads entry 3.
    myDataIDX[0] = ProcessListData(json_data, kKeys[0], 1, star_num_List);
    myDataIDX[1] = ProcessListData(json_data, kKeys[1], 2, correct_num_List);
    myDataIDX[2] = ProcessListData(json_data, kKeys[2], 3, total_defeats_List);
    ShowMyRow(0);

    for (std::size_t j = 0; j < kKeys.size(); ++j) {
        LoopListView& list = *scrollViews.at(j);
        // The view gets its row count here, so the list must be filled by now; before the reading
        // it would be 0.
        list.setUp(static_cast<int>(ListOf(static_cast<int>(j)).size()),
                   [this](engine::RecyclingListView& view, int index) {
                       return OnGetItemByIndex(view, index);
                   });
        list.TovoRefreshAllShownItem();
        // The tab bar shows the tab's list itself; the learner's row below follows it.
        if (j < switchController->buttons.size() && switchController->buttons[j]) {
            switchController->buttons[j]->onClick.add(
                this, [this, j] { ShowMyRow(static_cast<int>(j)); });
        }
    }
}

void Page_Rank::onDestroy() {
    // Another page may have put itself into me since; only the page's own entry is cleared.
    if (me.get() == this) {
        me = nullptr;
    }
    json_data = JsonText::Json();
}

const std::vector<Data_Rank>& Page_Rank::ListOf(int list) const {
    switch (list) {
        case 1:
            return correct_num_List;
        case 2:
            return total_defeats_List;
        default:
            return star_num_List;
    }
}

void Page_Rank::ShowMyRow(int list) {
    const auto& rows = ListOf(list);
    const int index = myDataIDX[static_cast<std::size_t>(list)];
    // An index outside the rows, as any index is when the list is empty, leaves myRank as it was
    // instead of reading past the end.
    if (index >= 0 && index < static_cast<int>(rows.size())) {
        myRank->SetItemData(rows[static_cast<std::size_t>(index)]);
    }
}

void Page_Rank::RefreshByUpdateName() {
    for (auto& list : scrollViews) {
        list->refreshAllShown();
    }
    myRank->RefreshMyName(false);
}

engine::ListViewRow* Page_Rank::OnGetItemByIndex(engine::RecyclingListView& listView, int index) {
    const std::string& name = listView.object().name();
    // A view with any other name counts as the first list, so only the second and third depend on
    // their exact names.
    const int list = name == SecondListName ? 1 : name == ThirdListName ? 2 : 0;
    return Item_Rank::RowFor(listView, ListOf(list), index);
}
