// The two pop-up window behaviours and the grant notice: how they appear and over what time, what
// closing does, and that a second tap on a closing window's close button does nothing.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/GameManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "screens/CoverScript.hpp"
#include "screens/HalfWindowScript.hpp"
#include "screens/Window_GotInfo.hpp"
#include "tests/screens/ScreenFixture.hpp"

using engine::CanvasGroup;
using engine::Image;
using engine::Object;
using screens_testing::ScreenFixture;

namespace {

constexpr engine::Rect kFullScreen{0, 0, 1080, 1920};

/// A window, attached and awake, with its close button.
struct Window {
    // Raw pointers into the attached window; a test that lets the window destroy itself must watch
    // it through a handle instead.
    Object* root = nullptr;
    Object* closeButton = nullptr;
    float alpha() const { return root->getComponent<CanvasGroup>()->alpha; }
};

/// A sheet window: a dimming background, and a sheet holding the close button.
Window halfWindow(ScreenFixture& f, const std::function<void(HalfWindowScript&)>& configure) {
    // The window is wired while detached, and configure runs last but still before attaching, so a
    // test's settings are in place when the window wakes.
    auto tree = ScreenFixture::detached("sheetWindow", kFullScreen);
    auto* s = tree->addComponent<HalfWindowScript>();
    s->CG = tree->addComponent<CanvasGroup>();
    s->backgroundImage =
        ScreenFixture::element(tree.get(), "background", kFullScreen)->addComponent<Image>();
    // The names sheet, close and background are looked up by path here and in the helpers below,
    // so they must change together.
    Object* sheet = ScreenFixture::element(tree.get(), "sheet", {0, 0, 1080, 1000});
    s->HalfWindowTrans = sheet;
    Object* close = ScreenFixture::element(sheet, "close", {900, 850, 120, 120});
    close->addComponent<Image>();
    s->closeWindowButtons.push_back(close->addComponent<engine::Button>());
    // An empty function is allowed and leaves the script's default settings.
    if (configure) {
        configure(*s);
    }
    Window w{f.attach(std::move(tree)), nullptr};
    w.closeButton = w.root->find("sheet/close");
    return w;
}

// Built in the same order as the sheet window, but the close button hangs directly under the root,
// so its path has no sheet in it.
Window cover(ScreenFixture& f, const std::function<void(CoverScript&)>& configure) {
    auto tree = ScreenFixture::detached("cover", kFullScreen);
    auto* s = tree->addComponent<CoverScript>();
    s->CG = tree->addComponent<CanvasGroup>();
    Object* close = ScreenFixture::element(tree.get(), "close", {900, 1700, 120, 120});
    close->addComponent<Image>();
    s->closeWindowButtons.push_back(close->addComponent<engine::Button>());
    if (configure) {
        configure(*s);
    }
    Window w{f.attach(std::move(tree)), nullptr};
    w.closeButton = w.root->find("close");
    return w;
}

// Local to the window: HiddenSheetY while the sheet is out of view and 0 when it is fully up.
float sheetY(const Window& w) {
    return w.root->find("sheet")->localPosition().y;
}
// The dimming image's own alpha, separate from the group alpha that Window::alpha() reads; the
// window can be fully opaque while the background has not begun to dim.
float backgroundAlpha(const Window& w) {
    return w.root->find("background")->getComponent<Image>()->alpha();
}

// --- The sheet ---------------------------------------------------------------------------------

TEST(HalfWindowScript, SlidesTheSheetUpOverTheDimmingBackgroundAfterAPause) {
    ScreenFixture f;
    Window w = halfWindow(f, {});
    EXPECT_FLOAT_EQ(w.alpha(), 0);
    f.app.step(2);
    EXPECT_FLOAT_EQ(w.alpha(), 1);  // one tween step after showing
    // About 0.18 s after attaching the window is opaque, but the sheet has not moved and nothing
    // has sounded. At about 0.33 s the slide is under way, somewhere between its two ends, and by
    // 0.83 s it has finished.
    f.app.advance(0.15);
    EXPECT_FLOAT_EQ(sheetY(w), HalfWindowScript::HiddenSheetY);
    EXPECT_FLOAT_EQ(backgroundAlpha(w), 0);
    EXPECT_TRUE(f.played().empty());
    f.app.advance(0.15);
    EXPECT_EQ(f.played(), (std::vector<std::string>{"woosh03"}));  // as the slide begins
    EXPECT_GT(sheetY(w), HalfWindowScript::HiddenSheetY);
    EXPECT_LT(sheetY(w), 0);
    f.app.advance(0.5);
    EXPECT_FLOAT_EQ(sheetY(w), 0);
    EXPECT_FLOAT_EQ(backgroundAlpha(w), 0.75f);
}

TEST(HalfWindowScript, WithoutTheEntranceItIsThereAtOnce) {
    ScreenFixture f;
    // Without the entrance a single frame must bring the final state, and the slide's sound must
    // stay out.
    Window w = halfWindow(f, [](HalfWindowScript& s) { s.isStartAnimation = false; });
    f.app.step();
    EXPECT_FLOAT_EQ(w.alpha(), 1);
    EXPECT_FLOAT_EQ(sheetY(w), 0);
    EXPECT_TRUE(f.played().empty());
}

TEST(HalfWindowScript, LowersTheMusicToATenthWhileOpenAndReturnsItToFourTenths) {
    ScreenFixture f;
    // A static value shared by the tests in the process, so it is set here and not assumed. The
    // levels follow from it: 0.5 x 0.1 = 0.05 while open and 0.5 x 0.4 = 0.2 after closing.
    GameManager::volume_music = 0.5f;
    f.sound->StartBGM("magic01");
    f.app.advance(1);
    f.sound->FadeBGMvalue(1, 0);  // whatever the level was before
    f.app.step(2);
    Window w = halfWindow(f, [](HalfWindowScript& s) { s.isChangeSound = true; });
    f.app.advance(0.8);
    EXPECT_FLOAT_EQ(f.sound->bgmSound->volume(), 0.05f);
    f.tap(w.closeButton);
    f.app.advance(0.3);
    EXPECT_FLOAT_EQ(f.sound->bgmSound->volume(), 0.2f);
}

// The two flags are copied into the window's script; destroyed is the outcome expected from them.
struct CloseCase {
    const char* name;
    bool isDestroy;
    bool isPageWindow;
    bool destroyed;  // else hidden
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class HalfWindowClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(HalfWindowClose, FadesOutThenHidesOrDestroysItself) {
    const CloseCase& c = GetParam();
    ScreenFixture f;
    Window w = halfWindow(f, [&](HalfWindowScript& s) {
        s.isDestroy = c.isDestroy;
        s.isPageWindow = c.isPageWindow;
    });
    f.app.advance(1);
    // Taken while the window is alive, because w.root dangles once the window has destroyed
    // itself; the handle then simply turns false.
    engine::Handle<Object> root(w.root);
    f.tap(w.closeButton);
    // The first 0.1 s falls inside the fade, so the window must still be active and partly
    // visible. The second brings the total to 0.2 s, past its end.
    f.app.advance(0.1);
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_GT(w.alpha(), 0);
    f.app.advance(0.1);  // the fade takes 0.125 s
    if (c.destroyed) {
        EXPECT_FALSE(root);
        EXPECT_FALSE(f.app.loggedError(""));  // the windows opened by key are left alone
    } else {
        ASSERT_TRUE(root);
        EXPECT_FALSE(root->activeSelf());
        // A hidden window is reused, so its entrance must start over and finish with full alpha
        // and the sheet at 0, with nothing left over from the close.
        root->setActive(true);  // shown again, it appears again
        f.app.advance(1);
        EXPECT_FLOAT_EQ(w.alpha(), 1);
        EXPECT_FLOAT_EQ(sheetY(w), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Closing, HalfWindowClose,
                         ::testing::Values(CloseCase{"Hides", false, false, false},
                                           CloseCase{"PageWindowDestroysItself", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The cover ---------------------------------------------------------------------------------

TEST(CoverScript, FadesInOverAFifthOfASecondAndOutOverAnEighth) {
    // isDestroy is switched off so that w.root can still be read after the close. The fade-in is
    // seen half done at 0.1 s and complete at 0.25 s; the fade-out is still running at 0.1 s and
    // over at 0.17 s.
    ScreenFixture f;
    Window w = cover(f, [](CoverScript& s) { s.isDestroy = false; });
    f.app.advance(0.1);
    EXPECT_GT(w.alpha(), 0);
    EXPECT_LT(w.alpha(), 1);
    f.app.advance(0.15);
    EXPECT_FLOAT_EQ(w.alpha(), 1);
    f.tap(w.closeButton);
    f.app.advance(0.1);
    EXPECT_TRUE(w.root->activeSelf());
    f.app.advance(0.07);
    EXPECT_FALSE(w.root->activeSelf());
    EXPECT_FLOAT_EQ(w.alpha(), 0);
}

// --- A second tap while closing ----------------------------------------------------------------

/// What a closing sheet that lowers the music does, frame by frame, after the first tap on its
/// close button: the music's volume and whether the window is shown.
std::vector<std::pair<float, bool>> closingTrace(bool secondTap) {
    // Each call builds its own fixture and sets the music volume afresh, so two traces differ only
    // by the second tap. The window hides instead of destroying itself, which keeps w.root
    // readable through all 30 frames.
    ScreenFixture f;
    GameManager::volume_music = 1;
    f.sound->StartBGM("magic01");
    Window w = halfWindow(f, [](HalfWindowScript& s) {
        s.isDestroy = false;
        s.isChangeSound = true;
    });
    f.app.advance(1);
    f.tap(w.closeButton);
    std::vector<std::pair<float, bool>> trace;
    for (int frame = 0; frame < 30; ++frame) {
        // Six frames are 0.1 s, still inside the 0.125 s fade, so the tap reaches a window that is
        // closing but not yet hidden.
        if (secondTap && frame == 6) {
            f.tap(w.closeButton);  // 0.1 s later, while the window fades out
        }
        f.app.step();
        trace.emplace_back(f.sound->bgmSound->volume(), w.root->activeSelf());
    }
    return trace;
}

TEST(HalfWindowScript, ASecondTapOnTheCloseButtonWhileClosingDoesNothing) {
    const auto once = closingTrace(false);
    // The single-tap trace is checked first: equal traces would prove nothing if the window had
    // never closed. With the volume at 1 the music must end at 1 x 0.4.
    EXPECT_FALSE(once.back().second);
    EXPECT_FLOAT_EQ(once.back().first, 0.4f);
    // Compares all 30 frames, not just the last, so a restarted fade or a jump in the volume along
    // the way also fails.
    EXPECT_EQ(closingTrace(true), once);
}

// --- The grant notice --------------------------------------------------------------------------

struct Notice {
    // Pointers into the attached notice, where gold and diamond are whole rows. Each row carries
    // its own label, so its text can be read whether or not the row is shown.
    Object* root = nullptr;
    Window_GotInfo* script = nullptr;
    Object* gold = nullptr;
    Object* diamond = nullptr;
    Object* close = nullptr;

    std::string goldText() const { return gold->getComponent<engine::Label>()->text(); }
    std::string diamondText() const { return diamond->getComponent<engine::Label>()->text(); }
};

Notice notice(ScreenFixture& f) {
    auto tree = ScreenFixture::detached("gotInfo", kFullScreen);
    auto* s = tree->addComponent<Window_GotInfo>();
    s->CG = tree->addComponent<CanvasGroup>();
    s->CG->alpha = 0;
    Object* content = ScreenFixture::element(tree.get(), "content", {0, 800, 1080, 300});
    s->Content = content;
    s->Gold_GO = ScreenFixture::element(content, "gold", {0, 0, 1080, 100});
    s->Gold_Text = s->Gold_GO->addComponent<engine::Label>();
    s->Diamond_GO = ScreenFixture::element(content, "diamond", {0, 100, 1080, 100});
    s->Diamond_Text = s->Diamond_GO->addComponent<engine::Label>();
    Object* close = ScreenFixture::element(tree.get(), "close", {900, 1700, 120, 120});
    close->addComponent<Image>();
    s->closeWindowButton.push_back(close->addComponent<engine::Button>());
    // Deactivated before it is attached, so the first OpenGotInfo has to activate the notice
    // itself as well as fade it in from alpha 0.
    tree->setActive(false);  // a page holds it hidden
    Notice n;
    n.root = f.attach(std::move(tree));
    n.script = n.root->getComponent<Window_GotInfo>();
    n.gold = n.root->find("content/gold");
    n.diamond = n.root->find("content/diamond");
    n.close = n.root->find("close");
    return n;
}

TEST(Window_GotInfo, ShowsOnlyTheRowOfWhatWasGrantedWithItsAmount) {
    ScreenFixture f;
    Notice n = notice(f);
    n.script->OpenGotInfo("gold", 30);
    EXPECT_TRUE(n.root->activeSelf());
    EXPECT_TRUE(n.gold->activeSelf());
    EXPECT_FALSE(n.diamond->activeSelf());
    EXPECT_EQ(n.goldText(), "您獲得30金幣");
    f.app.advance(0.2);
    EXPECT_FLOAT_EQ(n.root->getComponent<CanvasGroup>()->alpha, 1);

    // Granted while the notice is still open, so the gold row of the previous grant has to be
    // hidden again.
    n.script->OpenGotInfo("diamond", 5);
    EXPECT_FALSE(n.gold->activeSelf());
    EXPECT_TRUE(n.diamond->activeSelf());
    EXPECT_EQ(n.diamondText(), "您獲得5顆鑽石");

    // A kind that has no row hides both rows but leaves the notice itself open.
    n.script->OpenGotInfo("card", 1);
    EXPECT_FALSE(n.gold->activeSelf());
    EXPECT_FALSE(n.diamond->activeSelf());
    EXPECT_TRUE(n.root->activeSelf());
}

TEST(Window_GotInfo, ItsCloseButtonFadesItOutAndAGrantDuringTheFadeKeepsItOpen) {
    ScreenFixture f;
    Notice n = notice(f);
    n.script->OpenGotInfo("gold", 30);
    f.app.advance(0.3);
    f.tap(n.close);
    // Long enough for the whole fade-out; the notice is hidden and not destroyed, so the same
    // pointers serve for the next grant.
    f.app.advance(0.2);
    EXPECT_FALSE(n.root->activeSelf());

    n.script->OpenGotInfo("gold", 10);
    f.app.advance(0.3);
    f.tap(n.close);
    // Only 0.05 s into the fade-out, so the new grant arrives before the notice has been hidden.
    f.app.advance(0.05);
    n.script->OpenGotInfo("diamond", 2);
    // By now the interrupted fade would have ended and hidden the notice, so finding it active at
    // full alpha shows that the new grant overrode the close.
    f.app.advance(0.3);
    EXPECT_TRUE(n.root->activeSelf());
    EXPECT_FLOAT_EQ(n.root->getComponent<CanvasGroup>()->alpha, 1);
}

}  // namespace
