// The other press-feedback controls and the theme restyling: the click sounds of the many-image
// button, the toggle that stays still when a tap cannot change it, the pictures that follow a
// toggle, the dark-mode restyling, and controls whose resource left out a piece they need.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/GameManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "screens/AdjustStyle.hpp"
#include "screens/Button1Script.hpp"
#include "screens/Button2Script.hpp"
#include "screens/Button4Script.hpp"
#include "screens/Button_Sound.hpp"
#include "screens/CoverScript.hpp"
#include "screens/HalfWindowScript.hpp"
#include "screens/ToggleScript.hpp"
#include "screens/Window_GotInfo.hpp"
#include "tests/screens/ScreenFixture.hpp"

using engine::Image;
using engine::Object;
using screens_testing::ScreenFixture;

namespace {

constexpr engine::Rect kControl{100, 100, 300, 120};

// Works for a case struct with a streamable name. gtest finds each PrintTo overload by its
// argument type; without one it would print the struct's raw bytes in a failure message.
template <class T>
void printName(const T& c, std::ostream* out) {
    *out << c.name;
}

// --- Button4Script -----------------------------------------------------------------------------

struct Button4Case {
    const char* name;
    bool releaseOver;
    // Sounds expected over the whole gesture: one for the press, and a second only if the release
    // lands on the button.
    int clicks;
};
void PrintTo(const Button4Case& c, std::ostream* out) {
    printName(c, out);
}

class Button4Sounds : public ::testing::TestWithParam<Button4Case> {};

TEST_P(Button4Sounds, ClicksOnPressAndAgainOnACompletedTap) {
    ScreenFixture f;
    auto tree = ScreenFixture::detached("many", kControl);
    auto* s = tree->addComponent<Button4Script>();
    s->scale = 0.9f;
    // The script takes its base colour from the first image, while the checks below read the
    // second, so a tint that reached only the first would fail.
    for (const char* part : {"left", "right"}) {
        auto* image =
            ScreenFixture::element(tree.get(), part, {0, 0, 150, 120})->addComponent<Image>();
        image->setColor({0.4f, 0.5f, 0.6f, 1});
        s->Images.push_back(image);
    }
    Object* button = f.attach(std::move(tree));
    f.app.advance(0.2);  // the colours are taken from the first image
    f.press(button);
    f.app.advance(0.2);
    EXPECT_FLOAT_EQ(button->localScale().x, 0.9f);
    // Blue goes from 0.6 at rest to 0.675 while held.
    EXPECT_FLOAT_EQ(s->Images[1]->color().b, 0.675f);
    if (GetParam().releaseOver) {
        f.release(button);
    } else {
        f.releaseOutside();
    }
    // By now the release animation must be over: scale and blue are compared with their exact
    // resting values, 1 and 0.6.
    f.app.advance(0.7);
    EXPECT_FLOAT_EQ(button->localScale().x, 1);
    EXPECT_FLOAT_EQ(s->Images[1]->color().b, 0.6f);
    // The count-and-value constructor repeats the name, so 2 clicks expects the same sound twice.
    // Comparing the whole list also fails on an extra or a different sound.
    EXPECT_EQ(f.played(), std::vector<std::string>(GetParam().clicks, "button_press03"));
}

// The case names become part of the test names, which gtest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Releases, Button4Sounds,
                         ::testing::Values(Button4Case{"OverTheButton", true, 2},
                                           Button4Case{"Outside", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- ToggleScript ------------------------------------------------------------------------------

struct ToggleCase {
    const char* name;
    bool inGroup;
    bool on;
    // False only for a toggle that is in a group and already on: a tap cannot turn that one off,
    // so it must give no press feedback.
    bool shrinks;
};
void PrintTo(const ToggleCase& c, std::ostream* out) {
    printName(c, out);
}

class TogglePress : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(TogglePress, ShrinksOnlyWhenATapCanChangeIt) {
    const ToggleCase& c = GetParam();
    ScreenFixture f;
    auto tree = ScreenFixture::detached("card", kControl);
    tree->addComponent<Image>();
    auto* toggle = tree->addComponent<engine::Toggle>();
    // The toggle is the only one given to this group, so no other toggle changes state during the
    // tap.
    if (c.inGroup) {
        toggle->setGroup(tree->addComponent<engine::ToggleGroup>());
    }
    // The state is set before the script is added, so the pictures checked after the first step
    // come from the script's start and not from a change it heard.
    toggle->setIsOn(c.on);
    auto* s = tree->addComponent<ToggleScript>();
    s->toggle = toggle;
    Object* icon = ScreenFixture::element(tree.get(), "icon", {0, 0, 100, 100});
    s->scaleTrans = icon;
    s->GO_ON = ScreenFixture::element(tree.get(), "on", {0, 0, 10, 10});
    s->GO_OFF = ScreenFixture::element(tree.get(), "off", {0, 0, 10, 10});
    Object* card = f.attach(std::move(tree));
    f.app.step();
    EXPECT_EQ(s->GO_ON->activeSelf(), c.on);
    EXPECT_EQ(s->GO_OFF->activeSelf(), !c.on);

    f.press(card);
    f.app.advance(0.1);
    // A tenth of a second is enough for the shrink to finish, so a held toggle is compared with
    // exactly 0.9, and one that cannot change with exactly 1.
    EXPECT_FLOAT_EQ(icon->localScale().x, c.shrinks ? 0.9f : 1);
    f.release(card);
    // The spring back passes its resting size before it settles, so the whole movement is sampled:
    // the largest value must be the 1.05 overshoot and the last one 1. For the still toggle both
    // are 1.
    const auto sizes = f.sample(0.6, [&] { return icon->localScale().x; });
    EXPECT_FLOAT_EQ(*std::max_element(sizes.begin(), sizes.end()), c.shrinks ? 1.05f : 1);
    EXPECT_FLOAT_EQ(sizes.back(), 1);
    // The pictures follow the state the tap left.
    EXPECT_EQ(s->GO_ON->activeSelf(), toggle->isOn());
    // Compared with the toggle's own state and not with the case's starting value, because the
    // grouped toggle that was on keeps its state while the others can flip.
    EXPECT_EQ(s->GO_OFF->activeSelf(), !toggle->isOn());
}

INSTANTIATE_TEST_SUITE_P(States, TogglePress,
                         ::testing::Values(ToggleCase{"GroupedAndOn", true, true, false},
                                           ToggleCase{"GroupedAndOff", true, false, true},
                                           ToggleCase{"AloneAndOn", false, true, true},
                                           ToggleCase{"AloneAndOff", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- AdjustStyle -------------------------------------------------------------------------------

struct StyleCase {
    const char* name;
    bool darkMode;
    // Sets the style's fields while the panel is still detached, before the restyling reads them.
    std::function<void(AdjustStyle&)> configure;
    engine::Color imageColor;
    float groupAlpha;
    // Whether the panel is gone one step after it was attached.
    bool destroyed;
};
void PrintTo(const StyleCase& c, std::ostream* out) {
    printName(c, out);
}

class DarkModeStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(DarkModeStyle, RestylesOnceWhenCreated) {
    const StyleCase& c = GetParam();
    ScreenFixture f;
    // The mode is a static shared by the whole program, so each case sets it, and does so before
    // the attach that applies the style.
    GameManager::isDarkMode = c.darkMode;
    auto tree = ScreenFixture::detached("panel", kControl);
    auto* s = tree->addComponent<AdjustStyle>();
    s->image = tree->addComponent<Image>();
    // Starts from a known white, so a case that must not be restyled can be told from one that
    // was.
    s->image->setColor({1, 1, 1, 1});
    s->CG = tree->addComponent<engine::CanvasGroup>();
    c.configure(*s);
    // The handle turns empty when the panel is destroyed, where a raw pointer would be left
    // dangling.
    engine::Handle<Object> panel(f.attach(std::move(tree)));
    // Colour and alpha are copied right after the attach, with no step between. This shows that
    // the restyling is immediate, and it has to come first because the step below may destroy the
    // panel with its components.
    const engine::Color colour = panel->getComponent<Image>()->color();
    const float alpha = panel->getComponent<engine::CanvasGroup>()->alpha;
    f.app.step();
    EXPECT_NEAR(colour.r, c.imageColor.r, 1e-6f);
    EXPECT_NEAR(colour.g, c.imageColor.g, 1e-6f);
    EXPECT_NEAR(colour.b, c.imageColor.b, 1e-6f);
    EXPECT_FLOAT_EQ(alpha, c.groupAlpha);
    EXPECT_EQ(!panel, c.destroyed);
}

const engine::Color kWhite{1, 1, 1, 1};
// Byte values scaled to the 0 to 1 range: 51 / 255 is 0.2, for example.
const engine::Color kDarkBackground{9 / 255.0f, 51 / 255.0f, 66 / 255.0f, 1};

INSTANTIATE_TEST_SUITE_P(
    Modes, DarkModeStyle,
    ::testing::Values(StyleCase{"BrightKeepsAnElementDestroyedOnlyInDarkMode", false,
                                [](AdjustStyle& s) {
                                    // Bright mode must ignore both dark settings. The replacement
                                    // colour is black, so a restyle by mistake would show against
                                    // the expected white.
                                    s.isDarkModeDestroy = true;
                                    s.changeImageColor = true;
                                    s.imageColor = {0, 0, 0, 1};
                                },
                                kWhite, 1, false},
                      StyleCase{"BrightDestroysAnElementOfDarkModeOnly", false,
                                [](AdjustStyle& s) { s.isBrightModeDestroy = true; }, kWhite, 1,
                                true},
                      StyleCase{"DarkPaintsTheDarkBackground", true,
                                [](AdjustStyle& s) {
                                    // The dark background wins over imageColor: red is asked for
                                    // below, yet the expected result is kDarkBackground.
                                    s.isDarkBG = true;
                                    s.changeImageColor = true;
                                    s.imageColor = {1, 0, 0, 1};
                                    s.changeCGAlpha = true;
                                    s.theAlpha = 0.5f;
                                },
                                kDarkBackground, 0.5f, false},
                      StyleCase{"DarkRestylesThenDestroys",
                                true,
                                [](AdjustStyle& s) {
                                    // Both effects are expected: the blue is seen straight after
                                    // the attach, and the panel is gone after the step.
                                    s.changeImageColor = true;
                                    s.imageColor = {0, 0, 1, 1};
                                    s.isDarkModeDestroy = true;
                                },
                                {0, 0, 1, 1},
                                1,
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Pieces left out of the resource ----------------------------------------------------------

struct MissingCase {
    const char* name;
    const char* logged;                  // what the error line names
    std::function<void(Object&)> build;  // adds the component without a piece it needs
};
void PrintTo(const MissingCase& c, std::ostream* out) {
    printName(c, out);
}

class MissingPiece : public ::testing::TestWithParam<MissingCase> {};

// The image and the button are added before build runs, so a case can hand them to its script and
// leave out just the pieces it is about.
TEST_P(MissingPiece, IsLoggedWhenTheControlAwakesAndTheControlStaysInert) {
    ScreenFixture f;
    auto tree = ScreenFixture::detached("control", kControl);
    tree->addComponent<Image>();
    tree->addComponent<engine::Button>();
    GetParam().build(*tree);
    Object* control = f.attach(std::move(tree));
    // Checked before any step, so the error has to be logged during the attach itself.
    EXPECT_TRUE(f.app.loggedError(GetParam().logged));
    // The tap and the second that follows must pass without the script using a piece it lacks.
    f.tap(control);
    f.app.advance(1);
    // The script under test is the last component because build adds it after the image and the
    // button. A build that added another component after it would make this check look at the
    // wrong one.
    auto* component = dynamic_cast<engine::Component*>(control->components().back().get());
    EXPECT_FALSE(component->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MissingPiece,
    ::testing::Values(
        MissingCase{"Button1Script", "Button1Script on control: part TopImage_Trans is not set",
                    [](Object& o) {
                        // A face image but no face to move.
                        o.addComponent<Button1Script>()->TopImage_Image = o.getComponent<Image>();
                    }},
        MissingCase{"Button1Script glint",
                    "Button1Script on control: parts RTrans, shineGO, shineMoveTrans, "
                    "shineImage, shineTimer are not set",
                    [](Object& o) {
                        auto* s = o.addComponent<Button1Script>();
                        // The face is set here, so only the glint pieces are reported. They are
                        // needed just because isShine is on: the case above leaves it alone and
                        // its error names no glint piece.
                        s->TopImage_Trans = &o;
                        s->TopImage_Image = o.getComponent<Image>();
                        s->isShine = true;  // but no glint pieces
                    }},
        MissingCase{"Button2Script",
                    "Button2Script on control: parts TopImage_Trans, DownImage_Trans, "
                    "Scale_Trans, BaseImage_Image are not set",
                    [](Object& o) { o.addComponent<Button2Script>(); }},
        MissingCase{"ToggleScript", "ToggleScript on control: part toggle is not set",
                    [](Object& o) { o.addComponent<ToggleScript>(); }},
        MissingCase{"Button_Sound",
                    "Button_Sound on control: parts iconImage, percentBarImage are not set",
                    [](Object& o) {
                        // The button is given, so the error must list the two images and not btn.
                        o.addComponent<Button_Sound>()->btn = o.getComponent<engine::Button>();
                    }},
        MissingCase{"HalfWindowScript",
                    "HalfWindowScript on control: parts backgroundImage, HalfWindowTrans, "
                    "CG are not set",
                    [](Object& o) { o.addComponent<HalfWindowScript>(); }},
        MissingCase{"CoverScript", "CoverScript on control: part CG is not set",
                    [](Object& o) { o.addComponent<CoverScript>(); }},
        MissingCase{"Window_GotInfo",
                    "Window_GotInfo on control: parts Content, CG, Gold_GO, Gold_Text, "
                    "Diamond_GO, Diamond_Text are not set",
                    [](Object& o) { o.addComponent<Window_GotInfo>(); }}),
    [](const auto& info) {
        // Spaces are not allowed in a gtest name, so "Button1Script glint" becomes
        // "Button1Script_glint".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
