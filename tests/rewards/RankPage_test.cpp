// The ranking page built through the catalog: the three rankings in their lists, the learner's
// row below them following the tabs, the statics it clears, and a change of name on the page,
// which redraws the learner's rows and tells the loopback event server.

#include <gtest/gtest.h>

#include <string>

#include "data/DBManager.hpp"
#include "engine/HttpRequests.hpp"
#include "engine/text/RichText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "rewards/Item_Rank.hpp"
#include "rewards/Page_Rank.hpp"
#include "rewards/Window_UserName.hpp"
#include "screens/LoopListView.hpp"
#include "screens/SwitchController.hpp"
#include "tests/rewards/RankStage.hpp"

namespace {

using rank_testing::RankStage;
using Json = JsonText::Json;

// Joins the text of the parsed runs, which is what a player would read. Markup that takes effect
// disappears, so tags still present in the result were drawn as plain characters.
std::string visible(const engine::Label& label) {
    std::string text;
    for (const auto& run : engine::RichText::parse(label.text(), engine::TextStyle{})) {
        text += run.text;
    }
    return text;
}

Item_Rank* shownItem(const LoopListView& list, int index) {
    engine::ListViewRow* row = list.shownRow(index);
    // A list has row objects only for the indexes it currently shows, so the result may be null
    // and callers check it before use.
    return row == nullptr ? nullptr : row->object().getComponent<Item_Rank>();
}

class RankPage : public ::testing::Test {
protected:
    // A new stage is made for each test, so the server's players and requests start afresh.
    RankStage stage;
};

// Checks the three lists first and then the learner's own row, which has to change with the
// selected tab.
TEST_F(RankPage, ShowsEachRankingInItsListAndTheLearnersRowFollowsTheTabs) {
    Page_Rank* page = stage.openRankPage(rank_testing::rankingReply());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->star_num_List.size(), 4u);
    EXPECT_EQ(page->correct_num_List.size(), 3u);
    EXPECT_EQ(page->total_defeats_List.size(), 2u);  // the learner added
    // Indexes into the three lists, counted from 0. The third is 1 because the learner was added
    // behind the single row the reply listed there.
    EXPECT_EQ(page->myDataIDX, (std::array<int, 3>{1, 2, 1}));
    // The names matter beyond display: the row provider recognises its list by the name of the
    // view that asks.
    EXPECT_EQ(page->scrollViews[1]->object().name(), Page_Rank::SecondListName);
    EXPECT_EQ(page->scrollViews[2]->object().name(), Page_Rank::ThirdListName);

    EXPECT_EQ(page->scrollViews[0]->count(), 4);
    Item_Rank* first = shownItem(*page->scrollViews[0], 0);
    ASSERT_NE(first, nullptr);
    // The player's name contains tags. They must appear as characters and not turn the name bold.
    EXPECT_EQ(visible(*first->nameText), "<b>阿明</b>");
    EXPECT_TRUE(first->RankImageGOs[0]->activeSelf());
    Item_Rank* third = shownItem(*page->scrollViews[0], 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->rankText->text(), "2");  // sharing the place with the learner

    // Before any tab is clicked the row shows the star ranking: place 2 with 40.
    EXPECT_EQ(page->myRank->rankText->text(), "2");
    EXPECT_EQ(page->myRank->numText->text(), "40");
    EXPECT_TRUE(page->myRank->meSignGO->activeSelf());

    // The tabs are clicked out of order, third and then second, so a row that merely stepped to
    // the next ranking would show the wrong numbers.
    page->switchController->buttons[2]->click();
    EXPECT_EQ(page->myRank->rankText->text(), "9");
    EXPECT_EQ(page->myRank->numText->text(), "3");
    page->switchController->buttons[1]->click();
    EXPECT_EQ(page->myRank->rankText->text(), "3");
    EXPECT_EQ(page->myRank->numText->text(), "7");
}

TEST_F(RankPage, TheRowProviderPicksTheListByTheViewsNameAndRefusesIndexesOutside) {
    Page_Rank* page = stage.openRankPage(rank_testing::rankingReply());
    ASSERT_NE(page, nullptr);
    LoopListView& second = *page->scrollViews[1];
    // The second list holds 3 rows, so 0 to 2 are valid; -1 and 3 are the nearest indexes outside
    // and must give null.
    EXPECT_EQ(page->OnGetItemByIndex(second, -1), nullptr);
    EXPECT_EQ(page->OnGetItemByIndex(second, 3), nullptr);
    engine::ListViewRow* row = page->OnGetItemByIndex(second, 1);
    ASSERT_NE(row, nullptr);
    // The value 8 belongs to the second ranking's row at index 1, which shows that the list was
    // chosen by the view and not by the selected tab.
    EXPECT_EQ(row->object().getComponent<Item_Rank>()->numText->text(), "8");
}

// The reply holds a status and nothing else. The list still gets the learner's row, and the name
// shown cannot have come from the reply.
TEST_F(RankPage, AReplyOfNoRankingsStillShowsTheLearner) {
    Page_Rank* page = stage.openRankPage(Json::object({{"status", 1}}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->scrollViews[0]->count(), 1);
    EXPECT_TRUE(page->myRank->meSignGO->activeSelf());
    EXPECT_EQ(visible(*page->myRank->nameText), "小安");
}

TEST_F(RankPage, ItsStaticsAreClearedWithThePage) {
    Page_Rank* page = stage.openRankPage(rank_testing::rankingReply());
    ASSERT_NE(page, nullptr);
    engine::Object::destroy(&page->object());
    // One frame is run after the destroy call, so that the page's removal and its clean-up have
    // happened before the statics are read.
    stage.f.app.step();
    EXPECT_FALSE(Page_Rank::me);
    EXPECT_TRUE(Page_Rank::json_data.is_null());
}

TEST_F(RankPage, ANewNameRedrawsTheLearnersRowsAndIsUploaded) {
    // The learner must exist on the server before the upload, as the end of the test reads the
    // changed name from this player.
    stage.server.addPlayer({"me1", "小安", 40, 7, 3});
    Page_Rank* page = stage.openRankPage(rank_testing::rankingReply());
    ASSERT_NE(page, nullptr);
    page->profileButton->click();
    // Gives the window time to open before its field is read and typed into.
    stage.f.app.advance(1);
    auto* window = page->Window_EnterUserNameWindow->getComponent<Window_UserName>();
    ASSERT_TRUE(page->Window_EnterUserNameWindow->activeInHierarchy());
    EXPECT_EQ(window->nameInput->text(), "小安");
    // The input method first shows unfinished syllables and then commits the final text. Only the
    // committed text may be saved, and its tags have to survive as part of the name.
    RankStage::typeWithInputMethod(*window, "ㄉㄚˋ", "<b>大雄</b>");
    window->saveButton->getComponent<engine::Button>()->click();

    // No frames run between the click and these checks: the name is stored and the rows are
    // redrawn at once, without waiting for the server's answer.
    EXPECT_EQ(RankStage::storedName(), "<b>大雄</b>");
    EXPECT_EQ(visible(*page->myRank->nameText), "<b>大雄</b>");
    Item_Rank* listed = shownItem(*page->scrollViews[0], 1);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(visible(*listed->nameText), "<b>大雄</b>");
    // A prefix check: the label's raw text must begin with the colour tag that marks the learner's
    // own name.
    EXPECT_EQ(listed->nameText->text().rfind(Item_Rank::MyNameColourTag, 0), 0u);

    // The upload travels over a real loopback connection, so the test pumps until the request
    // arrives before it opens the payload.
    ASSERT_TRUE(stage.pumpUntil([&] { return stage.server.requests().size() == 1; }));
    const auto payload =
        testing_support::FakeEndpoint::payloadObject(stage.server.requests().front());
    ASSERT_TRUE(payload);
    EXPECT_EQ((*payload)["TP"], "1");
    EXPECT_EQ((*payload)["dbid"], "me1");
    EXPECT_EQ((*payload)["name"], "<b>大雄</b>");
    // The request's arrival does not mean its answer is back. Waiting until nothing is pending
    // lets the exchange finish before the server's player is checked.
    ASSERT_TRUE(stage.pumpUntil([] { return engine::HttpRequests::instance().pending() == 0; }));
    EXPECT_EQ(stage.server.player("me1")->name, "<b>大雄</b>");
    // The window closes over a short time, so it is checked only after the frames for that have
    // run.
    stage.f.app.advance(0.5);
    EXPECT_FALSE(page->Window_EnterUserNameWindow->activeInHierarchy());
}

}  // namespace
