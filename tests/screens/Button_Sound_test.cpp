// The speaker button: a completed tap plays the word once and shows the play, a tap during the
// play does nothing, a press that slides off only springs the icon back, and a missing clip gives
// a length of 0 and leaves the button tappable at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "screens/Button_Sound.hpp"
#include "tests/screens/ScreenFixture.hpp"

using engine::Color;
using engine::Image;
using engine::Object;
using screens_testing::kWordClip;
using screens_testing::kWordClipSeconds;
using screens_testing::ScreenFixture;

namespace {

constexpr Color kIconNormal{0.3f, 0.3f, 0.3f, 1};
constexpr Color kIconYellow{1, 0.8f, 0, 1};
constexpr float kIconRestX = 20;

/// A speaker button at (100, 100), 120 x 120, with its icon and its (never seen) play bar.
struct Speaker : ScreenFixture {
    Object* root = nullptr;
    Object* icon = nullptr;
    Button_Sound* script = nullptr;

    Speaker() {
        auto tree = detached("speaker", {100, 100, 120, 120});
        tree->addComponent<Image>();
        auto* button = tree->addComponent<engine::Button>();
        auto* s = tree->addComponent<Button_Sound>();
        s->btn = button;
        icon = element(tree.get(), "icon", {0, 0, 60, 60});
        icon->setLocalPosition({kIconRestX, 0, 0});
        s->iconImage = icon->addComponent<Image>();
        s->percentBarImage = element(tree.get(), "bar", {0, 0, 120, 10})->addComponent<Image>();
        s->percentBarImage->raycastTarget = false;  // decoration, as the resources make it
        s->sp0 = "sp0";
        s->sp1 = "sp1";
        s->sp2 = "sp2";
        s->sp3 = "sp3";
        s->color_normal = kIconNormal;
        s->color_yellow = kIconYellow;
        s->SetSound(kWordClip, 4);
        root = attach(std::move(tree));
        script = root->getComponent<Button_Sound>();
        app.step(2);
    }

    Image& iconImage() const { return *icon->getComponent<Image>(); }
    bool tappable() const { return root->getComponent<engine::Button>()->interactable; }
    int plays() const {
        const auto clips = played();
        return static_cast<int>(std::count(clips.begin(), clips.end(), kWordClip));
    }
};

void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(Button_Sound, ATapPlaysTheWordOnceShowsThePlayAndComesBackToRest) {
    Speaker s;
    s.press(s.root);
    s.app.advance(0.2);
    EXPECT_FLOAT_EQ(s.icon->localScale().x, 0.9f);
    s.release(s.root);
    EXPECT_TRUE(s.script->isPlaying);
    EXPECT_FALSE(s.tappable());
    EXPECT_FLOAT_EQ(s.script->time, kWordClipSeconds);

    std::set<std::string> frames;
    for (int i = 0; i < 12; ++i) {
        s.app.step();
        frames.insert(s.iconImage().picture);
    }
    EXPECT_FLOAT_EQ(s.icon->localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(s.icon->localPosition().x, kIconRestX + 8);
    expectColor(s.iconImage().color(), kIconYellow);

    s.tap(s.root);  // during the play: nothing
    const bool ended = s.app.runUntil(
        [&] {
            frames.insert(s.iconImage().picture);
            return !s.script->isPlaying;
        },
        60);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(s.tappable());
    EXPECT_EQ(s.plays(), 1);

    s.app.advance(0.5);
    EXPECT_FLOAT_EQ(s.icon->localScale().x, 1);
    EXPECT_FLOAT_EQ(s.icon->localPosition().x, kIconRestX);
    expectColor(s.iconImage().color(), kIconNormal);
    EXPECT_EQ(s.iconImage().picture, "sp3");  // the speaker stops on its last frame
    EXPECT_EQ(frames, (std::set<std::string>{"sp0", "sp1", "sp2", "sp3"}));
}

TEST(Button_Sound, ThePlayLastsTheClipsLength) {
    Speaker s;
    s.tap(s.root);
    int frames = 0;
    s.app.runUntil(
        [&] {
            ++frames;
            return !s.script->isPlaying;
        },
        120);
    // 0.5 s at 60 frames a second, and the two tween steps that chain the bar's fills.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 34);
}

TEST(Button_Sound, APressThatSlidesOffSpringsTheIconBackAndPlaysNothing) {
    Speaker s;
    s.press(s.root);
    s.app.advance(0.2);
    s.releaseOutside();
    s.app.advance(0.2);
    EXPECT_FLOAT_EQ(s.icon->localScale().x, 1);
    EXPECT_FALSE(s.script->isPlaying);
    EXPECT_TRUE(s.played().empty());
}

TEST(Button_Sound, AMissingClipGivesLengthZeroAndTheButtonIsTappableAgainAtOnce) {
    Speaker s;
    s.script->SetSound("nosuchword", 2);
    EXPECT_FLOAT_EQ(s.script->PlaySoundDo(), 0);
    EXPECT_TRUE(s.app.loggedError("NO SOUND:nosuchword"));
    s.app.step(3);
    EXPECT_FALSE(s.script->isPlaying);

    s.app.clearLog();
    s.tap(s.root);
    EXPECT_TRUE(s.app.loggedError("NO SOUND:nosuchword"));  // the tap tried again
    s.app.step(3);
    EXPECT_TRUE(s.tappable());
}

TEST(Button_Sound, AnAutoPlayCallDuringAPlayPlaysTheWordAgain) {
    Speaker s;
    s.tap(s.root);
    s.app.advance(0.1);
    EXPECT_FLOAT_EQ(s.script->PlaySoundDo(), kWordClipSeconds);
    EXPECT_EQ(s.plays(), 2);
}

}  // namespace
