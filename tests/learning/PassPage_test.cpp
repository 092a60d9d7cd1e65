// The pass page opened by the page manager as a finished lesson opens it: the gold reward and
// when it reaches the store, the stars one by one, when the prize-reel and skip buttons become
// usable, where skip leads, and that leaving early neither loses the gold nor reaches into a page
// that is gone.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/Data_Level.hpp"
#include "data/SoundManager.hpp"
#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "learning/Page_PassCourse.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Button1Script.hpp"
#include "screens/MoneyScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using engine::Object;

// Opens the pass page through the page manager and follows it on a frame clock: stars, gold,
// buttons and the ways of leaving. PassPage sets up the store, the manager and simple neighbouring
// pages; open() passes the lesson's result in through static fields, waits for the page and zeroes
// clock, gold baseline and log together. Tests then move forward with at() and read gains against
// that baseline. The central rule is that the gold arrives once, at its own time, whether the
// learner stays, skips or the page is destroyed.
constexpr int kFramesPerSecond = 60;

/// The player-data store, the sound service and the page manager on a canvas, with stand-ins
/// for the pages around the pass page, so that opening one is logged and loads something.
/// open() brings the pass page in as the lesson does and starts the page's clock.
class PassPage {
public:
    // The neighbours are bare objects under the real page names. Without withLottery the
    // prize-reel page has no builder, which lets a test try a page that cannot be opened.
    explicit PassPage(bool withLottery = false) {
        app.setScreenSize(1080, 1920);
        auto store = Object::createDetached("store");
        store->addComponent<DBManager>()->memoryOnly = true;
        Object::attach(std::move(store), nullptr);
        Object::create("sound")->addComponent<SoundManager>();
        canvas = Object::create("canvas");
        canvas->addComponent<engine::Canvas>()->setReferenceResolution({1080, 1920});
        for (const char* page : {"PagePrefab_Index", "PagePrefab_CourseList", "PagePrefab_MyWord",
                                 "PagePrefab_Lottery"}) {
            if (std::string(page) == "PagePrefab_Lottery" && !withLottery) {
                continue;
            }
            // The lambda keeps a copy of the pointer; it points to a string literal, so it stays
            // valid after the loop.
            engine::ResourceCatalog::registerBuilder(
                page, [page] { return Object::createDetached(page); });
        }
        register_PagePrefab_PassCourse();
        auto manager = Object::createDetached("manager");
        manager->addComponent<UIController>()->PAGE_TRANS = canvas;
        Object::attach(std::move(manager), nullptr);
        // Waits until the manager has brought up its first page, so that the later opening is an
        // ordinary page change.
        EXPECT_TRUE(app.runUntil([] { return !UIController::me->prevPageGO.empty(); }, 60));
        // An ordinary book by default. The value is static, so setting it here also wipes what an
        // earlier test chose.
        Page_Index::selectedBookLevel = Data_Level(0, "多益", 170);
    }

    /// Opens the pass page for a lesson of that result; the clock reads 0 on the frame the page
    /// started.
    Page_PassCourse* open(int stars, int correct) {
        // The result travels in static fields and has to be set before the page is opened.
        Page_PassCourse::star_num = stars;
        Page_PassCourse::correct_num = correct;
        // Emptied so that the wait below cannot succeed on a name left from before.
        UIController::prevPage.clear();
        UIController::openPage("passcourse", nullptr, UIController::TransitionFadeBlack);
        EXPECT_TRUE(app.runUntil([] { return UIController::prevPage == "passcourse"; }, 300));
        page = find<Page_PassCourse>("PagePrefab_PassCourse");
        // The store's content is taken before the reward comes in, so goldGained() is a difference
        // and does not depend on the starting funds.
        goldBefore = gold();
        frames = 0;
        // Drops the line about opening this page, so pagesOpened() counts only what happens
        // afterwards.
        app.clearLog();
        // The raw pointer is for use while the page lives; after a release, ask the page handle,
        // which then turns empty.
        return page.get();
    }

    /// Runs to t seconds after the page started.
    void at(double t) {
        // Rounds up to a whole frame, 1.85 s being frame 111. The tolerance matters for times
        // added up from fractions, which can end slightly above a whole frame.
        const int target = static_cast<int>(std::ceil(t * kFramesPerSecond - 1e-6));
        ASSERT_GE(target, frames) << "the clock runs forward only";
        app.step(target - frames);
        frames = target;
    }

    static int gold() { return DBManager::GetFunds(Constants::IGC_gold); }
    int goldGained() const { return gold() - goldBefore; }

    int pagesOpened() const {
        int n = 0;
        for (const auto& line : app.log()) {
            n += line.text.find("SAVE: Open Page") != std::string::npos ? 1 : 0;
        }
        return n;
    }

    // Gives an empty handle when the object is missing, and otherwise one that notices when the
    // component goes away.
    template <class T>
    engine::Handle<T> find(const std::string& root) const {
        Object* o = app.find("canvas/" + root);
        return o != nullptr ? o->getComponent<T>() : nullptr;
    }

    // Declared first and so destroyed last, after the handle below that refers to an object living
    // in it.
    testing_support::HeadlessApp app;
    Object* canvas = nullptr;
    engine::Handle<Page_PassCourse> page;
    int goldBefore = 0;
    int frames = 0;
};

bool shown(const engine::Handle<Object>& o) {
    return o && o->activeSelf();
}

// Both parts must be on: the button that takes the click and the script that gives the pressed
// look. They go off at different times, so one alone proves nothing.
bool lotteryUsable(const Page_PassCourse& page) {
    return page.lotteryButton->isInteractable() && page.lotteryButtonScript->enabled();
}

TEST(PassGold, IsFivePerStarThreePerRightAnswerAndFive) {
    // 5 x 1 + 3 x 5 + 5 = 25. The last row shows that a lesson without right answers still earns
    // its stars and the fixed 5: 10 + 0 + 5 = 15.
    EXPECT_EQ(Page_PassCourse::GoldReward(1, 5), 25);
    EXPECT_EQ(Page_PassCourse::GoldReward(3, 12), 56);
    EXPECT_EQ(Page_PassCourse::GoldReward(2, 0), 15);
}

struct LessonCase {
    int stars;
    int correct;
    int reward;
    double goldAt;  // 0.9 + 0.3 per star
};

std::ostream& operator<<(std::ostream& os, const LessonCase& c) {
    return os << c.stars << " stars, " << c.correct << " right";
}

class PassResult : public ::testing::TestWithParam<LessonCase> {};

// Checks 0.05 s, or three frames, on either side of the expected moment, which pins the gold to
// its time without depending on the exact frame. The prize reel has to become usable in that same
// window.
TEST_P(PassResult, GrantsTheRewardOnceAndFreesThePrizeReelWithIt) {
    const LessonCase c = GetParam();
    PassPage pass;
    Page_PassCourse* page = pass.open(c.stars, c.correct);
    EXPECT_EQ(page->goldText->text(), std::to_string(c.reward));
    EXPECT_EQ(UIController::prevPage, "passcourse");

    pass.at(0.05);
    EXPECT_FALSE(page->lotteryButton->isInteractable());
    EXPECT_TRUE(page->lotteryButtonScript->enabled()) << "its pressable part goes off at 0.1 s";
    pass.at(0.15);
    EXPECT_FALSE(page->lotteryButtonScript->enabled());

    pass.at(c.goldAt - 0.05);
    EXPECT_EQ(pass.goldGained(), 0);
    EXPECT_FALSE(lotteryUsable(*page));
    pass.at(c.goldAt + 0.05);
    EXPECT_EQ(pass.goldGained(), c.reward);
    // The display shows the store's new total, not the reward.
    EXPECT_EQ(page->moneyScript->Text_Gold->text(), std::to_string(PassPage::gold()));
    EXPECT_TRUE(lotteryUsable(*page));

    // Far beyond all the delays, to catch a second grant or a page change that nobody asked for.
    pass.at(4);
    EXPECT_EQ(pass.goldGained(), c.reward);
    EXPECT_EQ(pass.pagesOpened(), 0) << "the page stays until the learner leaves";
}

// The middle row works out as 5 x 2 + 3 x 8 + 5 = 39, granted at 0.9 + 0.3 x 2 = 1.5 s.
INSTANTIATE_TEST_SUITE_P(Pass, PassResult,
                         ::testing::Values(LessonCase{1, 5, 25, 1.2}, LessonCase{2, 8, 39, 1.5},
                                           LessonCase{3, 12, 56, 1.8}));

class PassStars : public ::testing::TestWithParam<int> {};

TEST_P(PassStars, AppearOneByOneFromPointSixSecondsAndOnlyThoseEarned) {
    const int stars = GetParam();
    PassPage pass;
    Page_PassCourse* page = pass.open(stars, 10);
    // Fatal, because the loop indexes three entries.
    ASSERT_EQ(page->Stars.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The stars are due at 0.6, 0.9 and 1.2 s. Each is looked at 0.05 s before and after, and
        // 0.65 comes before 0.85, so the clock keeps moving forward.
        const double growAt = 0.6 + 0.3 * i;
        const auto& star = page->Stars[static_cast<size_t>(i)];
        const auto& particles = page->Stars_Particles[static_cast<size_t>(i)];
        pass.at(growAt - 0.05);
        EXPECT_FALSE(shown(star)) << "star " << i;
        EXPECT_FALSE(shown(particles)) << "star " << i;
        EXPECT_FLOAT_EQ(star->localScale().x, 0) << "star " << i;
        pass.at(growAt + 0.05);
        // An unearned star is checked at its moment too: with one star, the second must still be
        // hidden at 0.95 s.
        EXPECT_EQ(shown(star), i < stars) << "star " << i;
        EXPECT_EQ(shown(particles), i < stars) << "star " << i;
        if (i < stars) {
            EXPECT_GT(star->localScale().x, 0) << "star " << i;
        }
    }
    pass.at(2);
    for (int i = 0; i < stars; ++i) {
        EXPECT_FLOAT_EQ(page->Stars[static_cast<size_t>(i)]->localScale().x, 1) << "star " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Pass, PassStars, ::testing::Values(1, 2, 3));

// Each check sits just beside a step of the page: the box is up by 1 s, skip appears at 1.25 s
// still faint, and its fade ends at 2.25 s.
TEST(PassPageStart, ShowsSkipFromOnePointTwoFiveSecondsAndRaisesTheTreasureBox) {
    PassPage pass;
    Page_PassCourse* page = pass.open(3, 12);
    EXPECT_LT(page->treasureBoxTrans->localPosition().y, 0);
    pass.at(1.2);
    EXPECT_FALSE(shown(page->skipButtonGO));
    EXPECT_FLOAT_EQ(page->skipButtonCG->alpha, 0);
    EXPECT_FLOAT_EQ(page->treasureBoxTrans->localPosition().y, 0) << "risen by 1 s";
    pass.at(1.3);
    EXPECT_TRUE(shown(page->skipButtonGO));
    EXPECT_LT(page->skipButtonCG->alpha, 0.5f) << "it flashes, dims and fades in over 1 s";
    pass.at(2.35);
    EXPECT_FLOAT_EQ(page->skipButtonCG->alpha, 1);
}

TEST(PassSkip, LeavesForTheCourseListAndTheGoldStillArrivesAtItsTime) {
    PassPage pass;
    Page_PassCourse* page = pass.open(3, 12);
    pass.at(1.3);
    page->skipButton->click();
    // The change is logged during the click, but the page itself goes away only some frames later.
    EXPECT_TRUE(pass.app.logged("SAVE: Open Page courselist"));
    EXPECT_TRUE(pass.app.logged("SAVE: Skip Pass courselist"));
    // Three stars put the gold at 0.9 + 0.9 = 1.8 s. Skipping at 1.3 s must neither hurry it nor
    // cancel it.
    pass.at(1.75);
    EXPECT_EQ(pass.goldGained(), 0);
    pass.at(1.85);
    EXPECT_EQ(pass.goldGained(), 56);
    // This wait steps the app without moving the fixture's frame counter, so the later at(5) ends
    // somewhat past 5 s. The raw page pointer must not be used from here on.
    EXPECT_TRUE(pass.app.runUntil([&] { return !pass.page; }, 120)) << "the pass page is released";
    EXPECT_TRUE(pass.app.find("canvas/PagePrefab_CourseList"));
    pass.at(5);
    EXPECT_EQ(pass.goldGained(), 56);
    EXPECT_EQ(pass.pagesOpened(), 1);
}

TEST(PassSkip, ASpecialBookGoesBackToTheWordCollections) {
    PassPage pass;
    // Replaces the ordinary book chosen in the constructor, and has to happen before the skip
    // button reads it.
    Page_Index::selectedBookLevel = Data_Level(80, "我的最愛", 1);
    ASSERT_TRUE(Constants::IsSpecialBook(80));
    Page_PassCourse* page = pass.open(2, 6);
    EXPECT_EQ(UIController::prevPage, "passcourse") << "the prize reel returns by it";
    pass.at(1.3);
    page->skipButton->click();
    EXPECT_TRUE(pass.app.logged("SAVE: Open Page myword"));
    EXPECT_FALSE(pass.app.logged("courselist"));
}

TEST(PassLeaving, ASecondTapWhileThePageChangesDoesNothing) {
    // The prize-reel page is available here, so the click on it fails to open anything because the
    // page is already leaving, not because the target is missing.
    PassPage pass(/*withLottery=*/true);
    Page_PassCourse* page = pass.open(1, 5);
    pass.at(1.3);
    page->skipButton->click();
    page->skipButton->click();
    // Three frames later the page is still there and its buttons can still be clicked, so the
    // first choice has to hold across frames as well.
    pass.at(1.35);
    page->lotteryButton->click();
    EXPECT_EQ(pass.pagesOpened(), 1);
    EXPECT_FALSE(pass.app.logged("lottery"));
}

TEST(PassLeaving, ThePrizeReelOpensOnceAndSkipIsThenIgnored) {
    PassPage pass(/*withLottery=*/true);
    Page_PassCourse* page = pass.open(1, 5);
    pass.at(1.3);
    ASSERT_TRUE(lotteryUsable(*page));
    page->lotteryButton->click();
    page->lotteryButton->click();
    // Here the order is reversed: once the prize reel has been chosen, skip may not add a second
    // page change.
    page->skipButton->click();
    EXPECT_TRUE(pass.app.logged("SAVE: Open Page lottery"));
    EXPECT_EQ(pass.pagesOpened(), 1);
}

TEST(PassLeaving, APrizeReelNotYetBuiltLeavesTheLearnerAWayOut) {
    PassPage pass;
    Page_PassCourse* page = pass.open(1, 5);
    pass.at(1.3);
    // Nothing opens, since this page has no builder. The failed attempt must not count as leaving,
    // or the skip click below would be ignored and the learner stuck.
    page->lotteryButton->click();
    EXPECT_EQ(pass.pagesOpened(), 0);
    page->skipButton->click();
    EXPECT_TRUE(pass.app.logged("SAVE: Open Page courselist"));
}

// A page released early (its display with it) must still grant the gold, and its free-running
// delays must leave it alone.
class PassPageGone : public ::testing::TestWithParam<double> {};

// The parameter is the moment at which the page is destroyed. Three stars and 12 right answers put
// the gold at 1.8 s, later than all the moments used, so it must be granted after the page is
// gone.
TEST_P(PassPageGone, StillAddsTheGoldToTheStoreOnce) {
    PassPage pass;
    Page_PassCourse* page = pass.open(3, 12);
    pass.at(GetParam());
    engine::ResourceCatalog::release(&page->object());
    // One frame lets the release finish; the check after it makes sure that the rest really runs
    // without the page.
    pass.app.step();
    ASSERT_FALSE(pass.page);
    pass.at(1.75);
    EXPECT_EQ(pass.goldGained(), 0);
    pass.at(1.85);
    EXPECT_EQ(pass.goldGained(), 56);
    // Long enough for the page's remaining delays to run out with their page gone.
    pass.at(4);
    EXPECT_EQ(pass.goldGained(), 56);
}

// Before the pressable part goes off, before skip shows, and after skip shows.
INSTANTIATE_TEST_SUITE_P(Pass, PassPageGone, ::testing::Values(0.05, 1.0, 1.3));

TEST(PassPageGone, ADisplayGoneBeforeThePageStillLetsTheGoldThroughOnce) {
    PassPage pass;
    Page_PassCourse* page = pass.open(1, 5);
    pass.at(1.0);
    // Removes the money display at 1.0 s, before the gold falls due at 1.2 s, while the page
    // stays. The grant and the freeing of the prize reel therefore cannot hang on the display
    // alone.
    Object::destroy(&page->moneyScript->object());
    pass.at(1.25);
    EXPECT_EQ(pass.goldGained(), 25);
    EXPECT_TRUE(lotteryUsable(*page));
}

}  // namespace
