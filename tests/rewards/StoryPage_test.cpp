// The story page opened by the page manager: the boards every two seconds with their pages, the
// dialogue's pace, a tap too early to advance, the guide's line, a tap between a line's two
// timers, the skip, and the way back to the hub.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "data/SoundManager.hpp"
#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Story.hpp"
#include "rewards/StoryBoard.hpp"
#include "rewards/Talk_Script.hpp"
#include "screens/UIController.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using engine::Object;

constexpr int kFramesPerSecond = 60;

/// The page manager on a canvas with a stand-in hub, and the story page opened by key; the
/// clock reads 0 on the frame the page started.
class StoryPage {
public:
    StoryPage() {
        app.setScreenSize(1080, 1920);
        Object::create("sound")->addComponent<SoundManager>();
        canvas = Object::create("canvas");
        canvas->addComponent<engine::Canvas>()->setReferenceResolution({1080, 1920});
        engine::ResourceCatalog::registerBuilder(
            "PagePrefab_Index", [] { return Object::createDetached("PagePrefab_Index"); });
        register_PagePrefab_Story();
        auto manager = Object::createDetached("manager");
        manager->addComponent<UIController>()->PAGE_TRANS = canvas;
        Object::attach(std::move(manager), nullptr);
        EXPECT_TRUE(app.runUntil([] { return !UIController::me->prevPageGO.empty(); }, 60));
        UIController::openPage("story", nullptr, UIController::TransitionFadeBlack);
        EXPECT_TRUE(app.runUntil([this] { return talk() != nullptr && talk()->dialogue(); }, 300));
        story = find<StoryBoard>();
        app.clearLog();
    }

    template <class T>
    T* find() const {
        auto all = engine::World::instance().findAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    Talk_Script* talk() const { return find<Talk_Script>(); }
    const StoryDialogue& dialogue() const { return *talk()->dialogue(); }

    void at(double t) {
        const int target = static_cast<int>(std::ceil(t * kFramesPerSecond - 1e-6));
        ASSERT_GE(target, frames) << "the clock runs forward only";
        app.step(target - frames);
        frames = target;
    }
    double now() const { return static_cast<double>(frames) / kFramesPerSecond; }
    /// Runs until the line in view is all shown; false if it takes longer than its pace allows.
    bool revealLine(double secondsPerChar) {
        // A timer made as another ends starts on the next frame.
        const double limit =
            now() + (dialogue().totalTextNum() + 2) * (secondsPerChar + 2.0 / kFramesPerSecond);
        while (dialogue().revealing() && now() < limit) {
            at(now() + 1.0 / kFramesPerSecond);
        }
        return !dialogue().revealing();
    }

    testing_support::HeadlessApp app;
    Object* canvas = nullptr;
    StoryBoard* story = nullptr;
    int frames = 0;
};

TEST(StoryPage, TheFourthBoardComesWithPageOneSixSecondsIn) {
    StoryPage page;
    StoryBoard& story = *page.story;
    ASSERT_EQ(story.CG_Pages.size(), 2u);
    ASSERT_EQ(story.CG_Boards.size(), 6u);
    EXPECT_FLOAT_EQ(story.CG_Pages[1]->alpha, 0);
    EXPECT_FLOAT_EQ(story.CG_Boards[1]->alpha, 0);
    EXPECT_FLOAT_EQ(story.CG_Boards[3]->alpha, 1) << "the first board of a page shows with it";
    page.at(5.9);
    EXPECT_FLOAT_EQ(story.CG_Pages[1]->alpha, 0);
    EXPECT_FLOAT_EQ(story.CG_Boards[2]->alpha, 1);
    page.at(6.4);
    EXPECT_FLOAT_EQ(story.CG_Pages[1]->alpha, 1);
    EXPECT_EQ(story.currentBoard(), 4);
}

TEST(StoryPage, TheNextPageButtonOpensThePageAfterTheOneInViewOnly) {
    StoryPage page;
    StoryBoard& story = *page.story;
    page.at(2.5);
    story.button->click();
    page.at(2.8);
    EXPECT_FLOAT_EQ(story.CG_Pages[1]->alpha, 1);
    EXPECT_EQ(story.currentPage(), 1);
    EXPECT_EQ(story.currentBoard(), 4) << "board 3, the page's first, was shown next";
    // The last page is in view: the button leaves the boards to go on every two seconds.
    story.button->click();
    page.at(4.9);
    EXPECT_EQ(story.currentBoard(), 5);
    EXPECT_FLOAT_EQ(story.CG_Boards[4]->alpha, 1);
}

TEST(StoryPage, ATapTooEarlyHurriesAndTheGuidesLineMovesThePointers) {
    StoryPage page;
    Talk_Script& talk = *page.talk();
    EXPECT_FALSE(talk.TapToContinueGO->activeSelf());
    ASSERT_TRUE(page.revealLine(0.06));
    EXPECT_EQ(talk.text->text(), "疑！這裡是哪裡！？");
    // Within 0.25 s of the last character the line is not yet done.
    talk.button->click();
    EXPECT_EQ(page.dialogue().which(), 0);
    page.at(page.now() + 0.4);
    EXPECT_TRUE(talk.TapToContinueGO->activeSelf());

    for (int line = 1; line <= 3; ++line) {
        talk.button->click();
        ASSERT_EQ(page.dialogue().which(), line);
        EXPECT_FALSE(talk.TapToContinueGO->activeSelf());
        // Hurried: the rest at 0.01 s a character.
        talk.button->click();
        ASSERT_TRUE(page.revealLine(0.01)) << "line " << line;
        page.at(page.now() + 0.4);
    }
    EXPECT_EQ(talk.text->text(), "勇者！請等一下！我們需要你！");
    EXPECT_FLOAT_EQ(talk.triangleTrans1->localPosition().x, 250);
    EXPECT_FLOAT_EQ(talk.triangleTrans2->localPosition().x, 250);
    EXPECT_EQ(talk.img->picture, talk.photoSpites[1]);
    EXPECT_EQ(talk.text->color(), talk.TextColors[1]);
}

TEST(StoryPage, ATapBetweenALinesTimersLeavesTheNextLineWithoutItsSign) {
    StoryPage page;
    Talk_Script& talk = *page.talk();
    ASSERT_TRUE(page.revealLine(0.06));
    page.at(page.now() + 0.3);
    ASSERT_TRUE(page.dialogue().isDone());
    ASSERT_FALSE(talk.TapToContinueGO->activeSelf());
    talk.button->click();
    ASSERT_EQ(page.dialogue().which(), 1);
    page.at(page.now() + 0.2);
    EXPECT_FALSE(talk.TapToContinueGO->activeSelf()) << "the first line's sign on the second";
    EXPECT_TRUE(page.dialogue().revealing());
}

TEST(StoryPage, TheSkipEndsTheDialogueAndItsTimersWithIt) {
    StoryPage page;
    Talk_Script* talk = page.talk();
    ASSERT_TRUE(page.revealLine(0.06));
    talk->skipButton->click();
    page.at(page.now() + 0.1);
    // A tap on the fading dialogue does nothing.
    talk->button->click();
    page.at(page.now() + 0.5);
    EXPECT_EQ(page.talk(), nullptr);
    EXPECT_FALSE(page.app.logged("finished"));
    EXPECT_FALSE(page.app.logged("end"));
    // The pictures go on.
    EXPECT_NE(page.find<StoryBoard>(), nullptr);
}

TEST(StoryPage, TheCloseButtonLeavesForTheHub) {
    StoryPage page;
    const auto& closeButtons = page.find<Page_Story>()->closeButtons;
    ASSERT_FALSE(closeButtons.empty());
    closeButtons.front()->click();
    EXPECT_TRUE(page.app.runUntil([] { return UIController::me->nowPage == "index"; }, 120));
}

}  // namespace
