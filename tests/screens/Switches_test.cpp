// The switch drawn for a toggle, the tab bar and the toggle-driven tab switcher: where the knob
// ends and which colour shows (the colour fields are named the reverse of their states), the tab
// bar's first tab, its re-tappable first tab, the tab a caller asks for and the reset when a bar
// is destroyed, the indicator after the bar is shown again, and a tap on the tab already open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "screens/Button3Script.hpp"
#include "screens/SwitchController.hpp"
#include "screens/TG_Script.hpp"
#include "screens/switchScript.hpp"
#include "tests/screens/ScreenFixture.hpp"

using engine::Object;
using screens_testing::ScreenFixture;

namespace {

// Each test builds its widget by hand as a detached tree, fills in the script's public fields and
// only then attaches the tree to the fixture's app, so the references are in place before the
// scripts run there. It then drives the widget by setIsOn, click or tap, and moves the clock with
// step or advance before it reads positions, colours and active flags. SwitchController::OpenPage
// is static and so shared by the tab bar tests: one sets it before building its bar, and
// destroying a bar puts it back to 0.
constexpr engine::Color kShownWhileOff{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kShownWhileOn{0, 0.5f, 0.4f, 1};
// The track is 150 x 80 and the knob 64: the knob keeps a gap of 8 at either end.
constexpr float kTravel = 75 - 32 - 8;
// Slide and colour are both over by then.
constexpr double kSwitchSeconds = 0.5;

// Plain pointers into the tree that makeSwitch hands to the fixture. They own nothing and are good
// only as long as that tree lives.
struct Switch {
    switchScript* look;
    engine::Toggle* toggle;
    Object* holder;
    engine::Image* background;
};

Switch makeSwitch(ScreenFixture& f, bool on) {
    auto track = ScreenFixture::detached("Track", {100, 100, 150, 80});
    auto* background = track->addComponent<engine::Image>();
    auto* toggle = track->addComponent<engine::Toggle>();
    // Set without notifying, so the script finds the starting state already there and does not
    // receive it as a change.
    toggle->setIsOnWithoutNotify(on);
    // 43 + 32 = 75 puts the holder's middle at the middle of the 150 wide track, and 8 + 32 = 40
    // does the same for its height. The tests then look for it at local x -35 or 35, which is
    // kTravel: 75 - 32 - 8.
    Object* holder = ScreenFixture::element(track.get(), "Holder", {43, 8, 64, 64});
    Object* knob = ScreenFixture::element(holder, "Knob", {0, 0, 64, 64});
    knob->addComponent<engine::Image>();
    auto* look = track->addComponent<switchScript>();
    look->toggle = toggle;
    look->bgColor = background;
    look->Parent_RTrans = &engine::RectTransform::of(*track);
    look->Toggle_RTrans = &engine::RectTransform::of(*holder);
    look->select_Trans = holder;
    look->select_RectTrans = &engine::RectTransform::of(*knob);
    // The fields take the colours crosswise. Swapping the two to suit their names would fail the
    // colour checks.
    look->color_ON = kShownWhileOff;
    look->color_OFF = kShownWhileOn;
    // Ownership of the tree passes to the fixture here. This comes after the fields are set
    // because a switch that starts on is checked straight after this function returns, with no
    // frame between.
    f.attach(std::move(track));
    return {look, toggle, holder, background};
}

TEST(SwitchLook, TurningOnSlidesRightShowingColorOffAndTurningOffSlidesLeftShowingColorOn) {
    ScreenFixture f;
    Switch s = makeSwitch(f, false);
    f.app.step();
    EXPECT_FLOAT_EQ(s.look->toggle_moveposition, kTravel);
    EXPECT_FLOAT_EQ(s.holder->localPosition().x, -kTravel);

    s.toggle->setIsOn(true);
    // Three frames leave the slide unfinished, so the holder must still be short of 35. The half
    // second below lets it arrive.
    f.app.step(3);
    // Under way: first a step back, stretched.
    EXPECT_LT(s.holder->localPosition().x, kTravel);
    f.app.advance(kSwitchSeconds);
    EXPECT_FLOAT_EQ(s.holder->localPosition().x, kTravel);
    // The stretch is on the knob, the holder's child, and must be back to 1 once the slide is
    // over.
    EXPECT_FLOAT_EQ(s.look->select_RectTrans->object().localScale().x, 1);
    EXPECT_EQ(s.background->color(), kShownWhileOn);

    s.toggle->setIsOn(false);
    f.app.advance(kSwitchSeconds);
    EXPECT_FLOAT_EQ(s.holder->localPosition().x, -kTravel);
    EXPECT_EQ(s.background->color(), kShownWhileOff);
}

TEST(SwitchLook, ASwitchCreatedOnStandsAtTheRightAtOnceWithOnlyItsColourFadingIn) {
    ScreenFixture f;
    Switch s = makeSwitch(f, true);
    EXPECT_FLOAT_EQ(s.holder->localPosition().x, kTravel);
    f.app.step();
    // One frame in, the colour has not arrived yet, which tells a fade from a plain assignment.
    // After another 0.3 s it has.
    EXPECT_NE(s.background->color(), kShownWhileOn);
    f.app.advance(0.3);
    EXPECT_FLOAT_EQ(s.holder->localPosition().x, kTravel);
    EXPECT_EQ(s.background->color(), kShownWhileOn);
}

constexpr int kTabs = 3;
constexpr engine::Color kOpenCaption{1, 0.8f, 0.2f, 1};
// The cover's flash and the page change are over by then.
constexpr double kTabSeconds = 0.5;

// pages holds the same objects as the bar's ContentGOs, in tab order, so the checks can read them
// without going through the script.
struct TabBar {
    Object* root;
    SwitchController* bar;
    std::vector<Object*> pages;
};

TabBar makeTabBar(ScreenFixture& f) {
    auto root = ScreenFixture::detached("TabBar", {0, 0, 640, 800});
    std::vector<Object*> pages;
    auto* bar = root->addComponent<SwitchController>();
    bar->theRect = &engine::RectTransform::of(*root);
    bar->theColor = kOpenCaption;
    for (int j = 0; j < kTabs; ++j) {
        // The buttons start at x 20, 220 and 420 and are 200 wide, so the last ends at 620 and the
        // 640 wide bar keeps 20 free at either end.
        Object* button = ScreenFixture::element(root.get(), "Tab" + std::to_string(j),
                                                {static_cast<float>(j) * 200 + 20, 700, 200, 100});
        button->addComponent<engine::Image>();
        button->addComponent<Button3Script>();
        // buttons, buttonTexts and ContentGOs each gain one entry per turn of the loop, so an
        // index means the same tab in all three.
        bar->buttons.emplace_back(button->addComponent<engine::Button>());
        Object* caption = ScreenFixture::element(button, "Caption", {0, 0, 200, 100});
        bar->buttonTexts.emplace_back(caption->addComponent<engine::Label>());
        Object* page =
            ScreenFixture::element(root.get(), "Page" + std::to_string(j), {0, 0, 640, 600});
        pages.push_back(page);
        bar->ContentGOs.emplace_back(page);
    }
    Object* indicator = ScreenFixture::element(root.get(), "Indicator", {0, 690, 100, 10});
    bar->indicator_RectTrans = &engine::RectTransform::of(*indicator);
    Object* cover = ScreenFixture::element(root.get(), "Cover", {0, 0, 640, 600});
    bar->SwitchCoverCG = cover->addComponent<engine::CanvasGroup>();
    // root is moved from here, so the pointer to the attached bar is taken from what attach
    // returns.
    Object* shown = f.attach(std::move(root));
    return {shown, bar, pages};
}

// Compares each page's own active flag with whether it is the open one, so it fails when a second
// page is shown as well as when the open page is hidden.
bool onlyPage(const TabBar& t, int open) {
    for (int i = 0; i < kTabs; ++i) {
        if (t.pages[static_cast<size_t>(i)]->activeSelf() != (i == open)) {
            return false;
        }
    }
    return true;
}

// World x, the same measure the tests read from the indicator, which makes the two comparable.
float buttonX(const TabBar& t, int j) {
    return t.bar->buttons[static_cast<size_t>(j)]->object().position().x;
}

TEST(TabBar, TheFirstTabOpensFirstAndCanBeTappedOnceMoreThenNotAgain) {
    ScreenFixture f;
    TabBar t = makeTabBar(f);
    f.app.advance(kTabSeconds);
    EXPECT_TRUE(onlyPage(t, 0));
    EXPECT_EQ(t.bar->buttonTexts[0]->color(), kOpenCaption);
    // The tab opened at the start keeps its button enabled, whereas a tab opened by a click loses
    // it until another tab is opened.
    EXPECT_TRUE(t.bar->buttons[0]->enabled());

    t.bar->buttons[0]->click();
    // No frame runs between the click and these checks: the click itself must raise the cover at
    // full alpha and disable both the button and its Button3Script.
    EXPECT_TRUE(t.bar->SwitchCoverCG->object().activeSelf());
    EXPECT_FLOAT_EQ(t.bar->SwitchCoverCG->alpha, 1);
    EXPECT_FALSE(t.bar->buttons[0]->enabled());
    EXPECT_FALSE(t.bar->buttons[0]->object().getComponent<Button3Script>()->enabled());
    f.app.advance(kTabSeconds);
    EXPECT_FALSE(t.bar->SwitchCoverCG->object().activeSelf());
    EXPECT_TRUE(onlyPage(t, 0));

    t.bar->buttons[2]->click();
    f.app.advance(kTabSeconds);
    EXPECT_TRUE(onlyPage(t, 2));
    EXPECT_TRUE(t.bar->buttons[0]->enabled());
    EXPECT_FALSE(t.bar->buttons[2]->enabled());
    EXPECT_EQ(t.bar->buttonTexts[2]->color(), kOpenCaption);
    EXPECT_EQ(t.bar->buttonTexts[0]->color(), t.bar->originalColor);
    EXPECT_FLOAT_EQ(t.bar->indicator_RectTrans->object().position().x, buttonX(t, 2));
}

TEST(TabBar, ATabAskedForOpensFirstAndDestroyingTheBarForgetsTheRequest) {
    ScreenFixture f;
    // Must be set before the bar is built. With 0 here the first tab would open, as in the test
    // above.
    SwitchController::OpenPage = 2;
    TabBar t = makeTabBar(f);
    f.app.advance(kTabSeconds);
    EXPECT_TRUE(onlyPage(t, 2));
    EXPECT_EQ(t.bar->buttonTexts[2]->color(), kOpenCaption);
    EXPECT_FLOAT_EQ(t.bar->indicator_RectTrans->object().position().x, buttonX(t, 2));
    // (640 - 40) / 3 = 200, one tab's share of the bar less 40. The indicator was built 100 by 10,
    // so both this width and the height of 120 come from the bar.
    EXPECT_FLOAT_EQ(t.bar->indicator_RectTrans->rect().width, (640.0f - 40) / kTabs);
    EXPECT_FLOAT_EQ(t.bar->indicator_RectTrans->rect().height, 120);

    Object::destroy(t.root);
    // The reset is looked for a frame later, so it need not happen inside destroy itself.
    f.app.step();
    EXPECT_EQ(SwitchController::OpenPage, 0);
}

TEST(TabBar, ShownAgainTheIndicatorGoesBackUnderTheFirstTabWhileTheChosenPageStaysOpen) {
    ScreenFixture f;
    TabBar t = makeTabBar(f);
    f.app.advance(kTabSeconds);
    t.bar->buttons[1]->click();
    f.app.advance(kTabSeconds);
    EXPECT_FLOAT_EQ(t.bar->indicator_RectTrans->object().position().x, buttonX(t, 1));

    t.root->setActive(false);
    // The bar spends a frame hidden, so hiding and showing do not fall within the same frame.
    f.app.step();
    t.root->setActive(true);
    f.app.advance(kTabSeconds);
    EXPECT_FLOAT_EQ(t.bar->indicator_RectTrans->object().position().x, buttonX(t, 0));
    EXPECT_TRUE(onlyPage(t, 1));
}

TEST(TabBar, ARefreshDueAfterTheBarIsGoneDoesNothing) {
    ScreenFixture f;
    TabBar t = makeTabBar(f);
    // Destroyed before any frame has run. Advancing afterwards gives work the bar had put off its
    // chance to come due with the bar gone.
    Object::destroy(t.root);
    f.app.advance(kTabSeconds);
    EXPECT_EQ(SwitchController::OpenPage, 0);
}

TEST(ToggleTabs, ATapOnTheToggleAlreadyOnChangesNothingAndAnotherSwitchesBehindTheCover) {
    ScreenFixture f;
    auto root = ScreenFixture::detached("Tabs", {0, 0, 600, 800});
    auto* group = root->addComponent<engine::ToggleGroup>();
    auto* tabs = root->addComponent<TG_Script>();
    std::vector<Object*> pages;
    for (int j = 0; j < 2; ++j) {
        Object* o = ScreenFixture::element(root.get(), "Toggle" + std::to_string(j),
                                           {static_cast<float>(j) * 300, 700, 300, 100});
        o->addComponent<engine::Image>();
        auto* toggle = o->addComponent<engine::Toggle>();
        // Toggle 0 is turned on silently and before it joins the group, so the group starts with
        // one toggle on.
        toggle->setIsOnWithoutNotify(j == 0);
        toggle->setGroup(group);
        tabs->Toggles.emplace_back(toggle);
        pages.push_back(
            ScreenFixture::element(root.get(), "Page" + std::to_string(j), {0, 0, 600, 600}));
        tabs->GOs.emplace_back(pages.back());
    }
    Object* cover = ScreenFixture::element(root.get(), "Cover", {0, 0, 600, 600});
    tabs->CoverCG = cover->addComponent<engine::CanvasGroup>();
    tabs->CoverGO = cover;
    Object* shown = f.attach(std::move(root));
    f.app.step();
    EXPECT_TRUE(pages[0]->activeSelf());
    EXPECT_FALSE(pages[1]->activeSelf());
    EXPECT_FALSE(cover->activeSelf());

    f.tap(shown->findChild("Toggle0"));
    f.app.step();
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_TRUE(pages[0]->activeSelf());

    f.tap(shown->findChild("Toggle1"));
    f.app.step();
    // One frame after the tap the cover is up over the old page. The pages have changed places 0.2
    // s later, and the cover is gone after a further 0.4 s.
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_TRUE(pages[0]->activeSelf());
    f.app.advance(0.2);
    EXPECT_TRUE(pages[1]->activeSelf());
    EXPECT_FALSE(pages[0]->activeSelf());
    f.app.advance(0.4);
    EXPECT_FALSE(cover->activeSelf());
}

}  // namespace
