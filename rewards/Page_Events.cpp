/*
 * Shows one event's ranking and lets the learner collect its reward. start reads json_data and
 * eventKey, which must be set before it runs, turns the reply into event_num_List and the
 * learner's index in it, and then ShowEvent chooses between the claim button and the learner's
 * row. A claim runs from the button through Claim, which sends the request, to OnReward, which
 * reads the reply, grants the reward and returns to the row through ShowMyRow.
 * Data_Rank::is_rewarded is shared state that bears on both the choice and the collected line
 * under the name.
 */
#include "rewards/Page_Events.hpp"

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/ServerSettings.hpp"
#include "data/SoundManager.hpp"
#include "engine/Log.hpp"
#include "rewards/EventsText.hpp"
#include "rewards/Item_EventInfo.hpp"
#include "rewards/Item_Rank.hpp"
#include "rewards/Page_Rank.hpp"
#include "rewards/Window_Events.hpp"
#include "screens/LoadingCoverScript.hpp"
#include "screens/LoopListView.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"
#include "screens/Window_GotInfo.hpp"

namespace {

// The ranking's key in the reply, and the entry of "me" and "profile" that is this event's.
constexpr const char* kRankingKey = "event_num";
constexpr int kRankingIndex = 1;

}  // namespace

void Page_Events::awake() {
    me = this;
    screen_parts::requireParts(*this, "Page_Events",
                               {{"closeButtons", closeButtons},
                                {"profileButton", profileButton},
                                {"eventNameUGUI", eventNameUGUI},
                                {"eventTimeUGUI", eventTimeUGUI},
                                {"Window_EnterUserNameWindow", Window_EnterUserNameWindow},
                                {"loopListView", loopListView},
                                {"myRank", myRank},
                                {"GetRewardButton", GetRewardButton},
                                {"GotInfoScript", GotInfoScript}});
}

void Page_Events::start() {
    ObjectInSceenInfo::getTweener(MusicDelay)->onComplete(this, [] {
        if (SoundManager::me) {
            SoundManager::me->StartBGM("gamemenu");
        }
    });
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [this] {
            UIController::openPage(Constants::index, &object(), UIController::TransitionFadeBlack);
            if (SoundManager::me) {
                SoundManager::me->FadeBGMvalue(0, MusicFadeSeconds);
            }
        });
    }
    profileButton->onClick.add(this, [this] { Window_EnterUserNameWindow->setActive(true); });

    // Fills event_num_List and gives the learner's place in it as an index. The list view and
    // ShowEvent below both read these results, so this has to come first.
    myDataIDX_ = Page_Rank::ProcessListData(json_data, kRankingKey, kRankingIndex, event_num_List);
    if (myDataIDX_ >= 0 && myDataIDX_ < static_cast<int>(event_num_List.size())) {
        myRank->SetItemData(event_num_List[static_cast<size_t>(myDataIDX_)]);
    }
    loopListView->setUp(static_cast<int>(event_num_List.size()),
                        [this](engine::RecyclingListView& list, int index) {
                            return OnGetItemByIndex(list, index);
                        });
    loopListView->TovoRefreshAllShownItem();

    ShowEvent();
    GetRewardButton->onClick.add(this, [this] { Claim(); });
}

void Page_Events::ShowEvent() {
    // The cached list may have been fetched again since the row was tapped, without this event:
    // the page then shows the ranking alone, and nothing can be collected from it.
    const auto event = EventsText::Find(Window_Events::json_data, eventKey);
    if (!event) {
        engine::Log::error("Page_Events: the event \"" + eventKey +
                           "\" is no longer in the list of events");
    }
    const EventInfo shown = event.value_or(EventInfo{});
    eventNameUGUI->setText(EventsText::PageName(shown));
    eventTimeUGUI->setText(EventsText::PageTime(shown));
    // Copied now, so that a later fetch of the event list does not change what the claim grants.
    reward_type = shown.rewardType;
    reward_value = shown.rewardValue;

    const bool known = myDataIDX_ >= 0 && myDataIDX_ < static_cast<int>(event_num_List.size());
    // Place 0 stands for a learner who is not in the ranking, since real places start at 1.
    const int place = known ? event_num_List[static_cast<size_t>(myDataIDX_)].rank : 0;
    if (EventsText::CanClaim(shown, place, Data_Rank::is_rewarded)) {
        myRank->object().setActive(false);
        GetRewardButton->object().setActive(true);
    } else {
        ShowMyRow();
    }
}

void Page_Events::ShowMyRow() {
    // SetItemData writes the name without the collected line, so the name is set again here with
    // the current flag.
    myRank->RefreshMyName(Data_Rank::is_rewarded);
    myRank->object().setActive(true);
    GetRewardButton->object().setActive(false);
}

engine::ListViewRow* Page_Events::OnGetItemByIndex(engine::RecyclingListView& listView, int index) {
    return Item_Rank::RowFor(listView, event_num_List, index);
}

void Page_Events::RefreshByUpdateName() {
    loopListView->refreshAllShown();
    myRank->RefreshMyName(Data_Rank::is_rewarded);
}

void Page_Events::Claim() {
    const DBManager* store = DBManager::instance.get();
    // Tested before the loading cover opens, because this early return would leave nothing to
    // close it.
    if (store == nullptr) {
        engine::Log::error("Page_Events: the player-data store does not exist; nothing is sent");
        return;
    }
    LoadingCoverScript::OpenLoadingCover();
    const std::string url = ServerSettings::EventServerUrl(EventsRewardRequest);
    GameManager::UploadEventData(
        *this, url, store->GetEventdata(eventKey),
        [this, url](const std::optional<std::string>& reply) { OnReward(url, reply); });
}

void Page_Events::OnReward(const std::string& url, const std::optional<std::string>& reply) {
    const auto answer = Item_EventInfo::ReadReply(url, reply);
    // On a failed reply nothing is granted and is_rewarded stays as it was, with the button still
    // in place for another try.
    if (!answer || !Item_EventInfo::IsSuccess(*answer)) {
        LoadingCoverScript::LoadingFailAndClose();
        return;
    }
    LoadingCoverScript::CloseLoadingCover();
    const JsonText::Json* before = JsonText::member(*answer, "is_rewarded");
    const bool collectedBefore = before != nullptr && JsonText::toBool(*before).value_or(false);
    // The grant is skipped when the reply says the reward was collected earlier; a missing or
    // unreadable flag counts as not collected. The window opens only if RealReward returns true.
    if (!collectedBefore && DBManager::RealReward(reward_type, reward_value)) {
        GotInfoScript->OpenGotInfo(reward_type, reward_value);
    }
    Data_Rank::is_rewarded = true;
    ShowMyRow();
}

void Page_Events::onDestroy() {
    // A newer page may have put itself into me in its awake; only the page that me still points to
    // clears it.
    if (me.get() == this) {
        me = nullptr;
    }
    json_data = nullptr;
}
