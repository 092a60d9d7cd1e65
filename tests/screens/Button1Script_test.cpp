// The three-layer button: it sinks and brightens while held, springs back through the release
// wobble whether the finger leaves over it or outside, clicks only on a completed tap, takes the
// answer colours, and keeps or resets its size when switched off as its glint requires.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "screens/Button1Script.hpp"
#include "tests/screens/ScreenFixture.hpp"

using engine::Color;
using engine::Image;
using engine::Object;
using screens_testing::ScreenFixture;
using screens_testing::turningPoints;

namespace {

// The alpha of 0.8 is deliberate for the checks: it tells apart colours that keep the face's alpha
// from those made opaque by SetColor.
constexpr Color kNormal{0.5f, 0.4f, 0.3f, 0.8f};
constexpr Color kCorrect{0.2f, 0.7f, 0.2f, 1};
constexpr Color kWrong{0.8f, 0.2f, 0.2f, 1};

// Compares channel by channel with a small tolerance, because the derived colours come from float
// sums such as 0.5 + 0.075.
void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

/// An answer button (face over base over shadow) at (100, 100), 400 x 150; with the glint, a
/// holder, a strip and a timer object under it.
struct AnswerButton : ScreenFixture {
    Object* root = nullptr;
    Object* face = nullptr;
    Object* base = nullptr;
    Object* shadow = nullptr;
    Object* shineHolder = nullptr;
    Button1Script* script = nullptr;
    int clicks = 0;

    explicit AnswerButton(const std::function<void(Button1Script&)>& configure = {}) {
        auto tree = detached("answer", {100, 100, 400, 150});
        tree->addComponent<Image>()->setColor({1, 1, 1, 0});
        // The handler keeps the address of this object to count clicks, so an AnswerButton must
        // stay where it was built and not be copied or moved.
        tree->addComponent<engine::Button>()->onClick.add([this] { ++clicks; });
        auto* s = tree->addComponent<Button1Script>();
        // Shadow, base and face are created in this order so that each is drawn over the one
        // before it.
        shadow = element(tree.get(), "shadow", {0, 0, 400, 150});
        base = element(tree.get(), "base", {0, 0, 400, 150});
        face = element(tree.get(), "face", {0, 0, 400, 150});
        s->ShadowImage_Trans = shadow;
        s->ShadowImage_Image = shadow->addComponent<Image>();
        s->DownImage_Trans = base;
        s->DownImage_Image = base->addComponent<Image>();
        s->TopImage_Trans = face;
        s->TopImage_Image = face->addComponent<Image>();
        s->color_normal = kNormal;
        s->color_correct = kCorrect;
        s->color_wrong = kWrong;
        // A press shrinks the button to 0.8, and the wobble's strength is the rest, 1 - 0.8 = 0.2.
        // The default of 1 gives no change of size at all.
        s->scale = 0.8f;
        s->RTrans = &engine::RectTransform::of(*tree);
        shineHolder = element(tree.get(), "shine", {0, 0, 400, 150});
        s->shineGO = shineHolder;
        s->shineMoveTrans = element(shineHolder, "strip", {0, 0, 40, 150});
        s->shineImage = s->shineMoveTrans->addComponent<Image>();
        s->shineTimer = element(tree.get(), "shineTimer", {0, 0, 1, 1});
        // Runs while the tree is still detached, so a test's settings are in place before the
        // script starts and reads them.
        if (configure) {
            configure(*s);
        }
        root = attach(std::move(tree));
        script = root->getComponent<Button1Script>();
        app.step(2);  // started, and its changes made at once applied
    }

    // One axis stands for the whole size.
    float size() const { return root->localScale().x; }
    Color faceColor() const { return face->getComponent<Image>()->color(); }
    Color baseColor() const { return base->getComponent<Image>()->color(); }
};

// --- Press and release ------------------------------------------------------------------------

struct ReleaseCase {
    const char* name;
    bool releaseOverTheButton;
    // What should have been played by the end, in order; empty when the release outside makes no
    // sound.
    std::vector<std::string> sounds;
    int clicks;
};

void PrintTo(const ReleaseCase& c, std::ostream* out) {
    *out << c.name;
}

class Button1Release : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(Button1Release, SinksWhileHeldAndSpringsBackThroughTheWobble) {
    const ReleaseCase& c = GetParam();
    AnswerButton b;
    // The face rests 10 above the sunk height of 15, so a press moves it down by 10.
    EXPECT_FLOAT_EQ(b.face->localPosition().y, 25);  // height_button + height_shadow
    // The base is the normal colour with 0.075 taken from red, green and blue: 0.5 - 0.075 =
    // 0.425. Its alpha stays at 0.8, as SetColor has not been called.
    expectColor(b.baseColor(), {0.425f, 0.325f, 0.225f, 0.8f});

    b.press(b.root);
    b.app.advance(0.2);
    EXPECT_FLOAT_EQ(b.face->localPosition().y, 15);  // sunk to height_shadow
    // The shadow goes from 0 to 15 while the face goes from 25 to 15, so the layers close up at
    // one height.
    EXPECT_FLOAT_EQ(b.shadow->localPosition().y, 15);
    EXPECT_FLOAT_EQ(b.size(), 0.8f);
    // The held colour adds the same 0.075 that the base takes away: 0.5 + 0.075 = 0.575.
    expectColor(b.faceColor(), {0.575f, 0.475f, 0.375f, 0.8f});
    EXPECT_TRUE(b.script->isPressing);

    // Both ways of letting go must give the same motion and colours; only the sound and the click
    // differ.
    if (c.releaseOverTheButton) {
        b.release(b.root);
    } else {
        b.releaseOutside();
    }
    // Taken frame by frame for 0.7 s, longer than the wobble, so the last samples show the button
    // at rest.
    const auto sizes = b.sample(0.7, [&] { return b.size(); });
    // m = 0.2: 1 + m, 1 - m/2, 1 + m/4, 1 - m/8, then 1.
    const std::vector<float> expected{1.2f, 0.9f, 1.05f, 0.975f, 1};
    const auto turns = turningPoints(sizes);
    // Fatal, because the loop below uses the expected count to index the turns and would read past
    // the end of a shorter list.
    ASSERT_EQ(turns.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(turns[i], expected[i], 1e-5f) << "turn " << i;
    }
    // Five steps of 0.1 s: the size settles a little more than 0.5 s after the release.
    const auto settled =
        std::find_if(sizes.rbegin(), sizes.rend(), [](float s) { return std::abs(s - 1) > 1e-6f; });
    // The search from the back stops at the last frame that was still off 1, and the distance to
    // rend counts the frames up to and including it. At 60 frames a second, 32 such frames give
    // 0.533 s; a size that never moved gives 0 and fails the check below.
    const double settledAt = static_cast<double>(sizes.rend() - settled) / 60;
    EXPECT_GT(settledAt, 0.5);
    EXPECT_LT(settledAt, 0.56);

    EXPECT_FALSE(b.script->isPressing);
    EXPECT_FLOAT_EQ(b.face->localPosition().y, 25);
    EXPECT_FLOAT_EQ(b.shadow->localPosition().y, 0);
    expectColor(b.faceColor(), kNormal);
    expectColor(b.baseColor(), {0.425f, 0.325f, 0.225f, 0.8f});
    EXPECT_EQ(b.played(), c.sounds);
    EXPECT_EQ(b.clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Releases, Button1Release,
                         ::testing::Values(ReleaseCase{"OverTheButton", true, {"button_press"}, 1},
                                           ReleaseCase{"Outside", false, {}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Button1Script, WithTheDefaultPressFactorItSinksAndRecoloursButNeverChangesSize) {
    // With a factor of 1 the strength is 0, so each turn of the wobble (1 + m, 1 - m/2 and so on)
    // comes out as 1. Press, release and notice must then leave the size alone.
    AnswerButton b([](Button1Script& s) { s.scale = 1; });
    b.press(b.root);
    auto held = b.sample(0.2, [&] { return b.size(); });
    // Read while the button is still held, since the release brings the face back up.
    const float sunk = b.face->localPosition().y;
    b.release(b.root);
    auto released = b.sample(0.7, [&] { return b.size(); });
    b.script->NoticeEffect();
    auto noticed = b.sample(0.7, [&] { return b.size(); });
    for (const auto* run : {&held, &released, &noticed}) {
        for (float s : *run) {
            // Fatal, so that a wrong size is reported once and not for each remaining frame.
            ASSERT_FLOAT_EQ(s, 1);
        }
    }
    EXPECT_FLOAT_EQ(sunk, 15);
}

TEST(Button1Script, WithItsClickSoundOffATapStillReachesTheButtonSilently) {
    // The flag silences only the script's own sound. The click is counted by the Button component
    // beside it, which does not depend on the script.
    AnswerButton quiet([](Button1Script& s) { s.isSoundEffect = false; });
    quiet.tap(quiet.root);
    quiet.app.advance(0.2);
    EXPECT_EQ(quiet.clicks, 1);  // the toolkit's button still decides what the tap does
    EXPECT_TRUE(quiet.played().empty());
}

// --- Answer colours ---------------------------------------------------------------------------

struct ColorCase {
    // The number handed to SetColor: 0, 1 and 2 choose the normal, correct and wrong colours.
    int c;
    Color face;  // and the colour a press and release comes back to
    Color bright;
    Color dark;
};

void PrintTo(const ColorCase& c, std::ostream* out) {
    *out << "SetColor(" << c.c << ")";
}

class Button1SetColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(Button1SetColor, ChoosesTheFaceAndDerivesOpaquePressAndBaseColours) {
    const ColorCase& c = GetParam();
    AnswerButton b;
    b.script->SetColor(c.c);
    // The new colours show without any press, the base included.
    b.app.step(2);
    expectColor(b.faceColor(), c.face);
    expectColor(b.script->color_bright, c.bright);
    expectColor(b.script->color_dark, c.dark);
    expectColor(b.baseColor(), c.dark);
    EXPECT_FLOAT_EQ(b.size(), 1);  // size and position are not touched
    EXPECT_FLOAT_EQ(b.face->localPosition().y, 25);

    b.press(b.root);
    b.app.advance(0.2);
    // The held colour is opaque even where the face has an alpha of 0.8, so a normal button turns
    // solid while pressed and must get its 0.8 back after the release.
    expectColor(b.faceColor(), c.bright);
    b.release(b.root);
    b.app.advance(0.6);
    expectColor(b.faceColor(), c.face);
    expectColor(b.baseColor(), c.dark);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, Button1SetColor,
    ::testing::Values(
        ColorCase{0, kNormal, {0.575f, 0.475f, 0.375f, 1}, {0.425f, 0.325f, 0.225f, 1}},
        ColorCase{1, kCorrect, {0.275f, 0.775f, 0.275f, 1}, {0.125f, 0.625f, 0.125f, 1}},
        ColorCase{2, kWrong, {0.875f, 0.275f, 0.275f, 1}, {0.725f, 0.125f, 0.125f, 1}},
        // Any other value keeps the face colour, alpha included, and still makes the derived
        // colours opaque.
        ColorCase{5, kNormal, {0.575f, 0.475f, 0.375f, 1}, {0.425f, 0.325f, 0.225f, 1}}),
    [](const auto& info) { return "c" + std::to_string(info.param.c); });

// --- Spring-up and switching off --------------------------------------------------------------

TEST(Button1Script, DownToUpHoldsTheGlintBackUntilItsWobbleEnds) {
    AnswerButton b;
    // Puts the button in its pressed state at once, without a finger, and lets it spring up from
    // there. The pressing flag is already set when the call returns.
    b.script->DownToUp();
    EXPECT_TRUE(b.script->isPressing);
    b.app.step(2);
    EXPECT_FLOAT_EQ(b.face->localPosition().y, 15);
    EXPECT_FLOAT_EQ(b.size(), 0.8f);
    // The wobble lasts about 0.5 s. This sample ends just before that, with the flag still set,
    // and the further 0.2 s passes the end, where the flag must be cleared.
    const auto sizes = b.sample(0.45, [&] { return b.size(); });
    EXPECT_TRUE(b.script->isPressing);  // the wobble is still running
    EXPECT_NEAR(*std::max_element(sizes.begin(), sizes.end()), 1.2f, 1e-5f);
    b.app.advance(0.2);
    EXPECT_FALSE(b.script->isPressing);
    EXPECT_FLOAT_EQ(b.size(), 1);
    EXPECT_FLOAT_EQ(b.face->localPosition().y, 25);
}

TEST(Button1Script, TheGlintSweepsAfterEachPauseAndHoldsBackWhileTheButtonIsHeld) {
    AnswerButton b([](Button1Script& s) {
        s.isShine = true;
        s.shinefreq = 1;
    });
    Object* strip = b.shineHolder->findChild("strip");
    const auto x = [&] { return strip->localPosition().x; };
    // All the positions are multiples of the button's width of 400: -2.5 x 400 = -1000 at rest, -3
    // x 400 = -1200 at the start of a sweep and 1.5 x 400 = 600 at its end.
    EXPECT_FLOAT_EQ(x(), -1000);  // parked 2.5 widths left of the 400-wide button
    auto first = b.sample(1.5, x);
    EXPECT_FLOAT_EQ(*std::min_element(first.begin(), first.end()), -1200);  // starts 3 widths left
    EXPECT_FLOAT_EQ(first.back(), 600);  // and ends 1.5 widths right
    // The sweep begins when the pause of shinefreq seconds has run out.
    const auto begins = std::find(first.begin(), first.end(), -1200.0f) - first.begin();
    EXPECT_NEAR(static_cast<double>(begins) / 60, 1.0, 0.05);

    b.app.advance(0.6);  // the next pause has begun
    b.press(b.root);
    // Two seconds are twice the pause, so a glint that did not wait for the finger would have
    // begun a sweep. Instead the strip stays at 600, where the last one left it.
    const auto held = b.sample(2, x);
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](float v) { return v == 600; }));
    b.release(b.root);
    // Long enough for a full pause after the release and the start of the next sweep.
    const auto after = b.sample(1.5, x);
    EXPECT_FLOAT_EQ(*std::min_element(after.begin(), after.end()), -1200);  // sweeping again
}

struct DisableCase {
    const char* name;
    // Whether the glint is on, which decides what switching off does to the size.
    bool isShine;
    bool sizeIsReset;
};

void PrintTo(const DisableCase& c, std::ostream* out) {
    *out << c.name;
}

class Button1Disable : public ::testing::TestWithParam<DisableCase> {};

TEST_P(Button1Disable, SwitchedOffMidWobbleOnlyAGlintingButtonResetsItsSize) {
    const DisableCase& c = GetParam();
    AnswerButton b([&](Button1Script& s) { s.isShine = c.isShine; });
    b.script->NoticeEffect();
    b.app.advance(0.05);
    const float midWobble = b.size();
    // Makes sure that the wobble is under way, on its rise towards 1.2. Without it both cases
    // could pass with a button that never moved.
    ASSERT_GT(midWobble, 1.05f);
    // Switches off the script alone; the button's object stays active, so its size can still
    // change.
    b.script->setEnabled(false);
    const auto after = b.sample(0.5, [&] { return b.size(); });
    if (c.sizeIsReset) {
        // Starts at the second sample, leaving the first frame after switching off for the reset
        // to take hold. From then on no leftover step of the wobble may move the size.
        for (size_t i = 1; i < after.size(); ++i) {
            ASSERT_FLOAT_EQ(after[i], 1) << "frame " << i;  // back to 1, the wobble ended
        }
        EXPECT_FALSE(b.shineHolder->activeSelf());
    } else {
        // A plain button is not reset: it is still off 1 at the second sample and comes to rest by
        // itself within the half second.
        EXPECT_NE(after[1], 1);  // the wobble goes on to its end
        EXPECT_FLOAT_EQ(after.back(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Glint, Button1Disable,
                         ::testing::Values(DisableCase{"Glinting", true, true},
                                           DisableCase{"Plain", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
