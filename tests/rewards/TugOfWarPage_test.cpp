// The tug-of-war page opened by the page manager: its words fit its buttons, the count-down
// starts the game, the gap between words covers the letters and the skip button, the computer
// alone wins at its 91st pull, pause and resume, and the win window's close-button count.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "data/SoundManager.hpp"
#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_TugOfWar.hpp"
#include "screens/UIController.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using engine::Object;

// Turns seconds into the frame counts that step() and runUntil() take.
constexpr int kFramesPerSecond = 60;
/// From the start button's tap to the game.
constexpr double kCountDownSeconds = 4.7;

/// The page manager on a canvas with a stand-in hub, and the tug-of-war page opened by key.
class TugOfWarPage {
public:
    // The set-up order matters: the canvas and both page builders must exist before the manager
    // opens a page by key, and PAGE_TRANS is set while the manager is still detached, so it is in
    // place once attach() puts the manager into the world.
    TugOfWarPage() {
        app.setScreenSize(1080, 1920);
        app.seed(11);
        Object::create("sound")->addComponent<SoundManager>();
        canvas = Object::create("canvas");
        canvas->addComponent<engine::Canvas>()->setReferenceResolution({1080, 1920});
        engine::ResourceCatalog::registerBuilder(
            "PagePrefab_Index", [] { return Object::createDetached("PagePrefab_Index"); });
        register_PagePrefab_TugOfWar();
        auto manager = Object::createDetached("manager");
        manager->addComponent<UIController>()->PAGE_TRANS = canvas;
        Object::attach(std::move(manager), nullptr);
        // The hub has to be up before another page is opened over it; the wait gives up after 60
        // frames.
        EXPECT_TRUE(app.runUntil([] { return !UIController::me->prevPageGO.empty(); }, 60));
        UIController::openPage("tugofwar", nullptr, UIController::TransitionFadeBlack);
        EXPECT_TRUE(app.runUntil([] { return Page_TugOfWar::me.get() != nullptr; }, 300));
        page = Page_TugOfWar::me;
    }

    /// Taps start and runs until the game plays; the clock then reads 0.
    void startGame() {
        page->startButton->click();
        // The limit is the count-down plus a tenth of a second, about 288 frames. A failure here
        // returns from startGame() alone, not from the calling test.
        ASSERT_TRUE(app.runUntil([this] { return rules().playing(); },
                                 static_cast<int>((kCountDownSeconds + 0.1) * kFramesPerSecond)));
        frames = 0;
    }

    /// Runs to t seconds on the clock.
    void at(double t) {
        // Rounds up to a whole frame, so 0.5 s is frame 30. The 1e-6 keeps a product a hair above
        // a whole number, as now() + 0.1 can give, from costing an extra frame.
        const int target = static_cast<int>(std::ceil(t * kFramesPerSecond - 1e-6));
        ASSERT_GE(target, frames) << "the clock runs forward only";
        app.step(target - frames);
        frames = target;
    }
    // Counts the frames stepped through at(); frames run by app.runUntil() do not move this clock.
    double now() const { return static_cast<double>(frames) / kFramesPerSecond; }

    const TugOfWarRules& rules() const { return *page->rules(); }

    /// Taps the button of the letter wanted next, which sits on the button of its place.
    void tapWantedLetter() { page->CharButtons[static_cast<size_t>(rules().whichChar())]->click(); }

    // Declared first, so it is built before the other members and destroyed after them.
    testing_support::HeadlessApp app;
    Object* canvas = nullptr;
    engine::Handle<Page_TugOfWar> page;
    int frames = 0;
};

// A null object counts as not shown, so false can also mean that the object is gone.
bool shown(const Object* o) {
    return o != nullptr && o->activeInHierarchy();
}
bool shown(const engine::Handle<Object>& o) {
    return shown(o.get());
}
// For handles to components: the handle is tested before object() is called on it. A
// Handle<Object> takes the plain overload above, which wins over a template.
template <class T>
bool shown(const engine::Handle<T>& c) {
    return c && shown(&c->object());
}

TEST(TugOfWarPage, EveryWordFitsTheButtonsAndTheSlots) {
    TugOfWarPage game;
    const Page_TugOfWar& page = *game.page;
    ASSERT_EQ(page.Questions.size(), page.Answers.size());
    ASSERT_FALSE(page.Answers.empty());
    const size_t buttons = page.CharButtons.size();
    for (const auto& word : page.Answers) {
        SCOPED_TRACE(word);
        EXPECT_GE(word.size(), 3u);
        // The middle letters of an n-letter word sit on buttons 1 to n - 2, so nine buttons take a
        // word of up to ten letters.
        EXPECT_LE(word.size(), buttons + 1) << "button 0 is always a decoy";
        EXPECT_LE(word.size(), page.CharsGO.size());
        for (const char letter : word) {
            EXPECT_NE(TugOfWarRules::allchars.find(letter), std::string_view::npos);
        }
    }
}

TEST(TugOfWarPage, TheCountDownStartsTheGameWithTheFirstWord) {
    TugOfWarPage game;
    Page_TugOfWar& page = *game.page;
    EXPECT_TRUE(shown(page.StartWindowGO));
    EXPECT_FALSE(shown(page.SkipButton));
    // Tapped directly rather than through startGame(), so the clock counts from the tap and the
    // count-down itself can be checked.
    game.page->startButton->click();
    game.at(2.0);
    EXPECT_EQ(page.CountDownText->text(), "2");
    EXPECT_FALSE(game.rules().playing());
    game.at(3.5);
    EXPECT_EQ(page.CountDownText->text(), "GO");
    game.at(kCountDownSeconds + 0.05);
    EXPECT_TRUE(game.rules().playing());
    EXPECT_FALSE(shown(page.CountDownTrans));
    EXPECT_FALSE(shown(page.StartWindowGO));
    EXPECT_TRUE(shown(page.SkipButton));
    EXPECT_EQ(page.QuestionText->text(), "[ " + page.Questions.front() + " ]");
}

TEST(TugOfWarPage, AFinishedWordCoversTheLettersAndTheSkipButtonForASecond) {
    TugOfWarPage game;
    game.startGame();
    Page_TugOfWar& page = *game.page;
    const std::string first = page.Answers[0];
    // One tap for each letter between the first and the last, which are given; a five-letter word
    // takes three.
    for (size_t i = 1; i + 1 < first.size(); ++i) {
        game.tapWantedLetter();
    }
    ASSERT_TRUE(game.rules().betweenWords());
    EXPECT_TRUE(shown(page.ButtonCoverGO));
    EXPECT_TRUE(shown(page.SkipButtonCoverGO));
    // Finishing the word has already moved whichQuestion() to 1, so a skip accepted now would make
    // it 2.
    page.SkipButton->click();
    EXPECT_EQ(game.rules().whichQuestion(), 1) << "a skip in the gap passed over a word";

    game.at(1.05);
    EXPECT_FALSE(shown(page.ButtonCoverGO));
    EXPECT_FALSE(shown(page.SkipButtonCoverGO));
    EXPECT_EQ(page.QuestionText->text(), "[ " + page.Questions[1] + " ]");
    // The hearts have landed: the word's letters pulled the rope to the learner.
    const int pulled = 10 * static_cast<int>(first.size() - 3) + 20;
    // Negative is the learner's side. Each right letter pulls 10 and the finishing one 20, so five
    // letters give 40; the computer's one pull in that second gives back 10/3, leaving about
    // -36.67.
    EXPECT_NEAR(game.rules().distance_Current(), -pulled + 10.0f / 3, 1e-4);
}

TEST(TugOfWarPage, LeftAloneTheLearnerLosesAtTheComputersNinetyFirstPull) {
    TugOfWarPage game;
    game.startGame();
    Page_TugOfWar& page = *game.page;
    // Each pull restarts the timer on the frame after the last one ended.
    const auto lost = [&page] { return shown(page.LostWindowGO); };
    // With one extra frame a pull, 91 pulls take about 91 * 61 = 5551 frames, inside the limit of
    // 5700.
    ASSERT_TRUE(game.app.runUntil(lost, 95 * kFramesPerSecond));
    // Pull 90 reaches exactly 300 units, which does not decide the game; pull 91 makes 910 thirds,
    // just past it.
    EXPECT_EQ(game.rules().offsetThirds(), 91 * TugOfWarRules::ComputerPullThirds);
    EXPECT_TRUE(shown(page.ButtonCoverGO));
    EXPECT_TRUE(game.app.logged("Lost"));
    // The wait above left the clock at 0, so this runs another 95 seconds after the loss, time
    // enough for many more pulls.
    game.at(95);
    EXPECT_EQ(game.rules().offsetThirds(), 910) << "the computer went on pulling";
}

TEST(TugOfWarPage, PauseStopsTheComputerAndResumeWaitsAFullSecond) {
    TugOfWarPage game;
    game.startGame();
    Page_TugOfWar& page = *game.page;
    game.at(0.5);
    page.pauseButton->click();
    EXPECT_TRUE(shown(page.PauseWindowGO));
    game.at(5.5);
    EXPECT_EQ(game.rules().offsetThirds(), 0);
    page.resumeButton->click();
    EXPECT_FALSE(shown(page.PauseWindowGO));
    // The half second run before the pause is not credited: with it the pull would have come at
    // about 6.0, but it comes a full second after the resume at 5.5.
    game.at(6.4);
    EXPECT_EQ(game.rules().offsetThirds(), 0);
    game.at(6.6);
    EXPECT_EQ(game.rules().offsetThirds(), TugOfWarRules::ComputerPullThirds);
}

TEST(TugOfWarPage, AWinCountsDownToTheCloseButton) {
    TugOfWarPage game;
    game.startGame();
    Page_TugOfWar& page = *game.page;
    // Words spelled as fast as the gaps allow outpull the computer.
    while (!shown(page.WinWindowGO) && game.now() < 60) {
        // Taps in the gap between words would be ignored, so the loop waits it out; the 60 seconds
        // bound it if no win comes.
        if (!game.rules().betweenWords() && game.rules().playing()) {
            game.tapWantedLetter();
        }
        game.at(game.now() + 0.1);
    }
    ASSERT_TRUE(shown(page.WinWindowGO));
    EXPECT_TRUE(game.app.logged("Win"));
    EXPECT_FALSE(shown(page.LostWindowGO));
    // The loop looks every 0.1 s, so this can be up to six frames after the win itself; the times
    // checked below leave room for that.
    const double won = game.now();
    EXPECT_FALSE(shown(page.Button_CloseGame_GameWinWindow));
    EXPECT_EQ(page.Text_ShowCloseButtonTime->text(), "3");

    const int offset = game.rules().offsetThirds();
    game.at(won + 2.1);
    EXPECT_EQ(page.Text_ShowCloseButtonTime->text(), "3");
    EXPECT_GT(page.CloseButton_Image_CG->alpha, 0.7f);
    game.at(won + 2.3);
    EXPECT_EQ(page.Text_ShowCloseButtonTime->text(), "2");
    game.at(won + 3.5);
    EXPECT_EQ(page.Text_ShowCloseButtonTime->text(), "1");
    // The count stops at 1 and never shows 0; the close button is already active while the 1 is
    // up.
    EXPECT_TRUE(shown(page.Button_CloseGame_GameWinWindow));
    game.at(won + 4.8);
    EXPECT_FALSE(shown(page.CloseButton_Image_GO));
    EXPECT_FLOAT_EQ(page.Button_CloseGame_GameWinWindow_CG->alpha, 1.0f);
    // Whole thirds compare exactly, and the nearly five seconds since the win would have held
    // several computer pulls of 10 thirds.
    EXPECT_EQ(game.rules().offsetThirds(), offset) << "the rope moved after the end";
}

}  // namespace
