// The event page opened from a row of the events window against the loopback event server: the
// event's heading, the ranking and the learner's row, who is offered the claim, the claim itself
// with its grant and notice, and a page whose event has left the cached list.

#include <gtest/gtest.h>

#include <string>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/SoundManager.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "rewards/Item_Rank.hpp"
#include "rewards/Window_UserName.hpp"
#include "screens/LoadingCoverScript.hpp"
#include "screens/LoopListView.hpp"
#include "screens/Window_GotInfo.hpp"
#include "tests/rewards/EventsFixture.hpp"
#include "tests/support/FakeEndpoint.hpp"

namespace {

using rewards_testing::EventsFixture;
using rewards_testing::sampleEvent;

// Follows the learner's name once the reward is collected; the line break puts the note below the
// name.
constexpr const char* kCollectedMark = "\n(已領取獎勵)";

class EventsPage : public EventsFixture {
protected:
    /// An ended event with a gold reward of 100 for places 1 to 3, and three other players.
    void endedEvent(const std::string& rewardType = "gold") {
        // The event ended on 20 February, before the fixture's day of 5 March, and its end flag is
        // set as well.
        auto ended = sampleEvent("A", "冬季單字王", "2024-02-01", "2024-02-20", true, true);
        ended.rewardType = rewardType;
        server.addEvent(ended);
        // The gaps between 50, 40 and 30 let a test choose the learner's place by value: 60 is
        // first, 45 second, 30 ties for third and 20 is fourth.
        server.setEventValue("A", "p1", "Ann", 50);
        server.setEventValue("A", "p2", "Ben", 40);
        server.setEventValue("A", "p3", "Cat", 30);
    }

    /// The learner's value in the event, once the game has made the learner's id.
    void learnerScores(int value) { server.setEventValue("A", dbid(), name(), value); }

    // The claim button and the learner's row take turns in the page. False also covers both being
    // shown or both hidden, so tests that expect no claim check the two separately.
    static bool claimOffered(const Page_Events& page) {
        return page.GetRewardButton->object().activeSelf() && !page.myRank->object().activeSelf();
    }
    static std::string myName(const Page_Events& page) { return page.myRank->nameText->text(); }
};

TEST_F(EventsPage, ShowsTheEventsHeadingAndItsRankingWithTheLearnersRowBelow) {
    endedEvent();
    startGame();
    // The name is stored before the score is sent, because learnerScores passes the stored name on
    // to the server. Both need startGame first, which brings up the store and the learner's id.
    DBManager::instance->SetMyData("name", "小華");
    learnerScores(20);
    Page_Events* page = openEventPage("A");
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(page->eventNameUGUI->text(), "冬季單字王(星星數)");
    // The year is written once, after the range, so 2024-02-01 to 2024-02-20 becomes
    // 02.01~02.20(2024).
    EXPECT_EQ(page->eventTimeUGUI->text(), "02.01~02.20(2024)");
    // Three players and the learner; fatal because the last entry is indexed below.
    ASSERT_EQ(page->event_num_List.size(), 4u);
    EXPECT_EQ(page->loopListView->count(), 4);
    // The learner's 20 lies behind 50, 40 and 30, so the entry at index 3 carries rank 4: ranks
    // count from 1, indexes from 0.
    EXPECT_EQ(page->event_num_List[3].rank, 4);
    EXPECT_TRUE(page->event_num_List[3].is_me);
    EXPECT_EQ(page->myRank->rankText->text(), "4");
    EXPECT_EQ(myName(*page), "<color=#11D2DB>小華");
    EXPECT_EQ(page->reward_type, "gold");
    EXPECT_EQ(page->reward_value, 100);
}

struct Offer {
    const char* what;
    int learnerValue;  // -1: the learner never took part
    bool isEnd;
    bool rewardedBefore;
    bool offered;
    // Compared only in the cases without an offer, where the learner's row is shown.
    const char* nameEnds;
};

class EventsPageOffer : public EventsPage, public ::testing::WithParamInterface<Offer> {};

TEST_P(EventsPageOffer, TheClaimGoesToAnEndedEventsRewardedPlacesNotYetCollected) {
    const Offer& c = GetParam();
    auto event = sampleEvent("A", "冬季單字王", "2024-02-01", "2024-02-20", true, c.isEnd);
    server.addEvent(event);
    server.setEventValue("A", "p1", "Ann", 50);
    server.setEventValue("A", "p2", "Ben", 40);
    server.setEventValue("A", "p3", "Cat", 30);
    startGame();
    // At -1 nothing is sent, so the server's ranking does not contain the learner at all.
    if (c.learnerValue >= 0) {
        learnerScores(c.learnerValue);
    }
    if (c.rewardedBefore) {
        server.setRewarded("A", dbid());
    }
    Page_Events* page = openEventPage("A");
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(claimOffered(*page), c.offered);
    if (!c.offered) {
        EXPECT_TRUE(page->myRank->object().activeSelf());
        EXPECT_FALSE(page->GetRewardButton->object().activeSelf());
        // An ending of ">" means that the text stops at the colour tag, so no collected note
        // follows it. The collected case must end in the note instead.
        EXPECT_TRUE(myName(*page).ends_with(c.nameEnds)) << myName(*page);
    }
}

// Rewards go to places 1 to 3. A value of 30 ties with the third player and still counts, 45 is
// second, and 20 is fourth and misses. The two cases with 60 would be first, but one event still
// runs and the other reward has been collected.
INSTANTIATE_TEST_SUITE_P(Events, EventsPageOffer,
                         ::testing::Values(Offer{"SharedThirdPlace", 30, true, false, true, ""},
                                           Offer{"SecondPlace", 45, true, false, true, ""},
                                           Offer{"FourthPlace", 20, true, false, false, ">"},
                                           Offer{"NoPlace", -1, true, false, false, ">"},
                                           Offer{"StillRunning", 60, false, false, false, ">"},
                                           Offer{"CollectedBefore", 60, true, true, false,
                                                 kCollectedMark}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(EventsPage, AClaimGrantsTheGoldShowsTheNoticeAndMarksTheRowCollected) {
    endedEvent();
    startGame();
    learnerScores(60);
    Page_Events* page = openEventPage("A");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(claimOffered(*page));
    // Taken just before the tap, so the check is on the gain of 100 and not on what a new player
    // starts with.
    const int gold = DBManager::GetFunds(Constants::IGC_gold);

    tapAndSettle(*page->GetRewardButton);
    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold), gold + 100);
    EXPECT_TRUE(page->GotInfoScript->object().activeSelf());
    EXPECT_EQ(page->GotInfoScript->Gold_Text->text(), "您獲得100金幣");
    EXPECT_TRUE(Data_Rank::is_rewarded);
    // The button gives way to the learner's row, now with the note, while the server keeps its own
    // record of the claim.
    EXPECT_FALSE(page->GetRewardButton->object().activeSelf());
    EXPECT_TRUE(page->myRank->object().activeSelf());
    EXPECT_TRUE(myName(*page).ends_with(kCollectedMark));
    EXPECT_TRUE(server.rewarded("A", dbid()));
}

struct GrantlessClaim {
    const char* what;
    const char* rewardType;
    bool collectedElsewhere;  // the server says it was collected before
};

class EventsPageGrantless : public EventsPage,
                            public ::testing::WithParamInterface<GrantlessClaim> {};

TEST_P(EventsPageGrantless, GrantsNothingShowsNoNoticeAndStillMarksTheRowCollected) {
    const GrantlessClaim& c = GetParam();
    endedEvent(c.rewardType);
    startGame();
    learnerScores(60);
    Page_Events* page = openEventPage("A");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(claimOffered(*page));
    // Marked only after the page has loaded its ranking, so the page still offers a claim that the
    // server already counts as collected. The answer to the tap has to settle it.
    if (c.collectedElsewhere) {
        server.setRewarded("A", dbid());
    }
    const int gold = DBManager::GetFunds(Constants::IGC_gold);
    // Both balances are watched, so a grant in the wrong currency would be noticed too.
    const int diamonds = DBManager::GetFunds(Constants::IGC_diamond);

    tapAndSettle(*page->GetRewardButton);
    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold), gold);
    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_diamond), diamonds);
    EXPECT_FALSE(page->GotInfoScript->object().activeSelf());
    EXPECT_FALSE(page->GetRewardButton->object().activeSelf());
    EXPECT_TRUE(myName(*page).ends_with(kCollectedMark));
    // The claim counts as finished, not as failed, although nothing was granted.
    EXPECT_FALSE(LoadingCoverScript::IsFailureSignShown());
}

// One case is refused by the server's own record; in the other the claim is new, but "ticket" is
// neither of the two currencies checked.
INSTANTIATE_TEST_SUITE_P(Events, EventsPageGrantless,
                         ::testing::Values(GrantlessClaim{"CollectedBefore", "gold", true},
                                           GrantlessClaim{"UnknownRewardType", "ticket", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(EventsPage, AFailedClaimShowsTheFailureLookAndKeepsTheButton) {
    endedEvent();
    startGame();
    learnerScores(60);
    Page_Events* page = openEventPage("A");
    ASSERT_NE(page, nullptr);
    // Set after the page has opened, so the ranking loads normally and the failure meets the
    // claim.
    server.failRequest("events_reward");
    const int gold = DBManager::GetFunds(Constants::IGC_gold);

    tapAndSettle(*page->GetRewardButton);
    EXPECT_TRUE(LoadingCoverScript::IsFailureSignShown());
    EXPECT_EQ(DBManager::GetFunds(Constants::IGC_gold), gold);
    // The offer stays and nothing is marked as collected, so the learner can try again.
    EXPECT_TRUE(claimOffered(*page));
    EXPECT_FALSE(Data_Rank::is_rewarded);
}

TEST_F(EventsPage, AnEventThatLeftTheCachedListShowsItsRankingAndOffersNothing) {
    endedEvent();
    startGame();
    learnerScores(60);
    ASSERT_NE(openEventsWindow(), nullptr);
    // Tapped by hand instead of through openEventPage, because the list has to be swapped between
    // the ranking's reply and the page's start.
    tap(*rows().at(0));
    // The ranking is stored before the page exists, and that gap is where the test steps in.
    ASSERT_TRUE(pumpUntil([] { return !Page_Events::json_data.is_null(); }));
    // A fetch meanwhile brought a list without the event.
    Window_Events::json_data =
        JsonText::Json::object({{"status", 1}, {"events_info", JsonText::Json::object()}});
    ASSERT_TRUE(pumpUntil([] { return static_cast<bool>(Page_Events::me); }));
    settle(1.5);

    Page_Events& page = *Page_Events::me;
    // The heading's name and kind both come from the list, so only the brackets around the kind
    // are left.
    EXPECT_EQ(page.eventNameUGUI->text(), "()");
    // The ranking has its own reply and is complete. The learner's 60 is even first place, yet
    // without the event's data no claim is offered.
    EXPECT_EQ(page.event_num_List.size(), 4u);
    EXPECT_FALSE(page.GetRewardButton->object().activeSelf());
    EXPECT_TRUE(page.myRank->object().activeSelf());
    EXPECT_TRUE(app.loggedError("the event \"A\" is no longer in the list of events"));
}

TEST_F(EventsPage, ARankingReplyWithNothingButItsStatusShowsTheLearnerAloneAndOffersNothing) {
    endedEvent();
    startGame();
    learnerScores(60);
    ASSERT_NE(openEventsWindow(), nullptr);
    // Set once the window is open, so the list of events arrives whole and the fault meets the
    // ranking's reply.
    server.setFault(testing_support::FakeFault::MissingKeys);
    tap(*rows().at(0));
    ASSERT_TRUE(pumpUntil([] { return static_cast<bool>(Page_Events::me); }));
    settle(1.5);

    Page_Events& page = *Page_Events::me;
    ASSERT_EQ(page.event_num_List.size(), 1u);
    EXPECT_TRUE(page.event_num_List[0].is_me);
    // The page adds the learner itself when the reply brings no ranking; rank 0 stands for no
    // place, so it earns no claim although the learner has scored.
    EXPECT_EQ(page.event_num_List[0].rank, 0);
    EXPECT_FALSE(page.GetRewardButton->object().activeSelf());
    EXPECT_TRUE(page.myRank->object().activeSelf());
}

TEST_F(EventsPage, TheProfileButtonOpensTheNameWindowAndANewNameRedrawsTheLearnersRows) {
    endedEvent();
    startGame();
    DBManager::instance->SetMyData("name", "小華");
    // 45 lies between 50 and 40, which puts the learner second; the list check at the end relies
    // on that.
    learnerScores(45);
    Page_Events* page = openEventPage("A");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(claimOffered(*page));

    page->profileButton->click();
    app.step();
    EXPECT_TRUE(page->Window_EnterUserNameWindow->activeSelf());

    // Saved through the page's own name window: the rows are redrawn and the name is sent.
    app.advance(1);
    auto* nameWindow = page->Window_EnterUserNameWindow->getComponent<Window_UserName>();
    ASSERT_NE(nameWindow, nullptr);
    nameWindow->nameInput->setText("大華");
    // Counted before saving, so the request that carries the new name can be told from the earlier
    // ones.
    const std::size_t sentBefore = server.requests().size();
    nameWindow->saveButton->getComponent<engine::Button>()->click();
    EXPECT_EQ(name(), "大華");
    // Checked with no frame run since the click, so the redraw does not wait for the server. The
    // row is hidden behind the claim at this point, and its text is renewed all the same.
    EXPECT_EQ(myName(*page), "<color=#11D2DB>大華");
    // Exactly one more request is expected, which also makes the last one in the list the right
    // one to read.
    ASSERT_TRUE(pumpUntil([&] { return server.requests().size() == sentBefore + 1; }));
    const auto payload = testing_support::FakeEndpoint::payloadObject(server.requests().back());
    ASSERT_TRUE(payload);
    EXPECT_EQ((*payload)["TP"], "1");
    EXPECT_EQ((*payload)["name"], "大華");
    // The learner's row in the list (second place) shows the new name too.
    auto* shown = page->loopListView->shownRow(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->object().getComponent<Item_Rank>()->nameText->text(), "<color=#11D2DB>大華");
}

TEST_F(EventsPage, ItsMusicStartsHalfASecondInAndFadesOutOnTheWayBack) {
    endedEvent();
    startGame();
    ASSERT_NE(openEventsWindow(), nullptr);
    tap(*rows().at(0));
    // The page starts once the black fade has covered the hub.
    ASSERT_TRUE(
        pumpUntil([] { return Page_Events::me && Page_Events::me->object().activeInHierarchy(); }));
    // Counts starts of this clip on the music source alone, so other sounds and other music do not
    // disturb the result, and a second start would show as 2.
    const auto musicStarts = [] {
        int n = 0;
        for (const auto& sound : engine::AudioService::played()) {
            n += sound.source == "bgmSound" && sound.clip == "gamemenu" ? 1 : 0;
        }
        return n;
    };
    // The checks at 0.4 and 0.6 seconds enclose the half second, and the count of 0 shows that the
    // music has not begun early.
    app.advance(0.4);
    EXPECT_EQ(musicStarts(), 0);
    app.advance(0.2);
    EXPECT_EQ(musicStarts(), 1);
    app.advance(1);
    // The volume must be above 0 here, or the silence at the end would prove nothing about a fade.
    ASSERT_GT(SoundManager::me->bgmSound->volume(), 0);

    Page_Events::me->closeButtons.front()->click();
    // Half a second after the tap the music can still be heard; at 1.1 seconds it is at exactly 0,
    // so it fades and is not cut off.
    app.advance(0.5);
    EXPECT_GT(SoundManager::me->bgmSound->volume(), 0);
    app.advance(0.6);
    EXPECT_EQ(SoundManager::me->bgmSound->volume(), 0);
}

TEST_F(EventsPage, LeavingForTheHubForgetsTheRankingButKeepsTheKey) {
    endedEvent();
    startGame();
    Page_Events* page = openEventPage("A");
    ASSERT_NE(page, nullptr);

    page->closeButtons.front()->click();
    // The page's pointer turns false once the page is gone. The two values checked next are static
    // and outlive it, so the ranking has to be cleared explicitly or the next visit would find the
    // old one.
    ASSERT_TRUE(pumpUntil([] { return !Page_Events::me; }));
    EXPECT_TRUE(Page_Events::json_data.is_null());
    EXPECT_EQ(Page_Events::eventKey, "A");
}

}  // namespace
