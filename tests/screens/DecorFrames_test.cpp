// The decorations that change pictures and the ones that set up other players: the frame
// animation on an image and on a world sprite, the word-list slide-in by text size and device,
// the rotating clip's speed and the out-of-step animators.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "data/GameManager.hpp"
#include "engine/Object.hpp"
#include "engine/Random.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/FrameAnimation.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "screens/Ani_Sprite.hpp"
#include "screens/Ani_Tree01.hpp"
#include "screens/LineParentScript.hpp"
#include "screens/ani_indexWordListEffect.hpp"
#include "screens/ani_rotateSpeed.hpp"
#include "tests/screens/ScreenFixture.hpp"

using engine::Object;
using screens_testing::ScreenFixture;

namespace {

// --- Ani_Sprite --------------------------------------------------------------------------------

constexpr float StartDelay = 0.3f;
// With these times the second frame is due at 0.3 s and, in a three-frame list, the last one at
// 0.5 s; the checks below sit between those moments.
constexpr float Update = 0.2f;

// One way for a run of Ani_Sprite to end. The image cases check all of it; for a world sprite the
// test stops at endsActive, so lastPicture and imageShown are not read there.
struct FramesCase {
    const char* name;
    bool onImage;  // otherwise on a world sprite
    std::vector<std::string> frames;
    bool endsActive;
    std::string lastPicture;  // what the image shows at the end
    bool imageShown;
};
void PrintTo(const FramesCase& c, std::ostream* out) {
    *out << c.name;
}

class DecorFramesOnce : public ::testing::TestWithParam<FramesCase> {};

TEST_P(DecorFramesOnce, EndsAsItsPieceSays) {
    const FramesCase& c = GetParam();
    ScreenFixture f;
    auto tree = ScreenFixture::detached("flag", {0, 0, 100, 100});
    auto* a = tree->addComponent<Ani_Sprite>();
    // Just one of these two is set by the branch below, and a null image later tells that the
    // sprite is being tested.
    engine::Image* image = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    if (c.onImage) {
        image = tree->addComponent<engine::Image>();
        a->image = image;
    } else {
        sprite = tree->addComponent<engine::SpriteRenderer>();
        a->sr = sprite;
    }
    a->sprites = c.frames;
    a->time_startdelay = StartDelay;
    a->time_update = Update;
    Object* o = f.attach(std::move(tree));
    auto shown = [&] { return image ? image->picture : sprite->picture(); };
    EXPECT_EQ(shown(), c.frames[0]);
    // 0.35 s: past the start delay, short of the next change at 0.5 s.
    f.app.advance(StartDelay + 0.05);
    EXPECT_EQ(shown(), c.frames[1]);
    // One update after the next-to-last frame: the last frame, or the sprite's object off.
    f.app.advance(Update - 0.1);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(shown(), c.frames[1]);
    // 0.6 s, a tenth after the last change was due. The sprite cases have their object off by now,
    // while the image cases stay active whatever the last frame holds.
    f.app.advance(0.15);
    EXPECT_EQ(o->activeSelf(), c.endsActive);
    f.app.advance(2);
    EXPECT_EQ(o->activeSelf(), c.endsActive);
    if (image) {
        EXPECT_EQ(image->picture, c.lastPicture);
        EXPECT_EQ(image->enabled(), c.imageShown);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, DecorFramesOnce,
    ::testing::Values(
        FramesCase{"ImageStaysOnTheLastFrame", true, {"a", "b", "c"}, true, "c", true},
        FramesCase{"ImageHiddenByAnEmptyLastFrame", true, {"a", "b", ""}, true, "", false},
        FramesCase{"SpriteSwitchesItsObjectOff", false, {"a", "b", "c"}, false, "", false},
        FramesCase{"SpriteWithAnEmptyLastFrame", false, {"a", "b", ""}, false, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecorFrames, RepeatingFollowsTheLastFrameWithTheFirstAtAnEvenPaceAfterASwitchOffAndOn) {
    ScreenFixture f;
    auto tree = ScreenFixture::detached("torch", {0, 0, 100, 100});
    auto* image = tree->addComponent<engine::Image>();
    auto* a = tree->addComponent<Ani_Sprite>();
    a->image = image;
    a->sprites = {"a", "b", "c"};
    // The start delay equals the update time, so the first frame stays up as long as the others
    // and the sequence has one even pace.
    a->time_startdelay = Update;
    a->time_update = Update;
    a->isRepeat = true;
    Object* o = f.attach(std::move(tree));
    f.app.advance(0.5);  // part-way through a frame
    // At 0.5 s the third frame is showing, after changes near 0.2 and 0.4 s, so the "a" seen right
    // after the switch-on proves a restart from the first frame, not a resume.
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(image->picture, "a");
    std::vector<std::string> seen;
    for (int i = 0; i < 45; ++i) {  // 1.5 s: six updates, each a frame or two late
        f.app.step(2);
        // Keeps a picture only when it differs from the one before, so seven entries stand for the
        // first frame and six changes.
        if (seen.empty() || seen.back() != image->picture) {
            seen.push_back(image->picture);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "a"}));
}

TEST(DecorFrames, FewerThanTwoFramesIsLoggedAndDoesNothing) {
    ScreenFixture f;
    auto tree = ScreenFixture::detached("lone", {0, 0, 100, 100});
    auto* image = tree->addComponent<engine::Image>();
    // A picture that is not in the frame list, so that even writing the single frame "a" would be
    // noticed.
    image->picture = "kept";
    auto* a = tree->addComponent<Ani_Sprite>();
    a->image = image;
    a->sprites = {"a"};
    f.attach(std::move(tree));
    f.app.advance(1);
    EXPECT_TRUE(f.app.loggedError("Ani_Sprite on lone"));
    EXPECT_EQ(image->picture, "kept");
}

// --- ani_indexWordListEffect -------------------------------------------------------------------

struct SlideCase {
    const char* name;
    int fontSize;
    int device;
    // Where x comes to rest with toX at 40: in the cases, 40 for text sizes 0 and 2, -5 for size
    // 1.
    float settled;
    double arrival;  // seconds after the enable
    bool overshoots;
};
void PrintTo(const SlideCase& c, std::ostream* out) {
    *out << c.name;
}

class DecorSlideIn : public ::testing::TestWithParam<SlideCase> {
protected:
    // The settings are static and outlive the test, so they go back to 0 for whatever runs next in
    // the process.
    void TearDown() override {
        GameManager::fontSize = 0;
        GameManager::TheDevice = 0;
    }
};

TEST_P(DecorSlideIn, WaitsAQuarterSecondThenSlidesToItsPlace) {
    const SlideCase& c = GetParam();
    GameManager::fontSize = c.fontSize;
    GameManager::TheDevice = c.device;
    ScreenFixture f;
    auto tree = ScreenFixture::detached("row", {0, 0, 100, 100});
    tree->addComponent<ani_indexWordListEffect>()->toX = 40;
    Object* o = f.attach(std::move(tree));
    // One x per frame, from the enable until a tenth of a second after arrival. At 60 frames a
    // second index 12 is about 0.2 s, still inside the quarter-second wait.
    const auto xs = f.sample(c.arrival + 0.1, [&] { return o->localPosition().x; });
    EXPECT_FLOAT_EQ(xs[12], ani_indexWordListEffect::OffX) << "0.2 s in";
    const int arrivalFrame = static_cast<int>(c.arrival * 60 + 0.5);
    // Six frames are a tenth of a second: for an arrival at 0.5 s the frame is 30 and the one
    // checked is 24. This bounds the arrival from below, as the last sample does from above.
    EXPECT_GT(std::abs(xs[arrivalFrame - 6] - c.settled), 0.01f) << "not there a tenth before";
    EXPECT_FLOAT_EQ(xs.back(), c.settled);
    // The row comes in from the right, so its smallest x is either the resting place or, with an
    // overshoot, a point more than one unit left of it.
    const float lowest = *std::min_element(xs.begin(), xs.end());
    if (c.overshoots) {
        EXPECT_LT(lowest, c.settled - 1);
    } else {
        EXPECT_FLOAT_EQ(lowest, c.settled);
    }

    o->setActive(false);
    EXPECT_FLOAT_EQ(o->localPosition().x, ani_indexWordListEffect::OffX);
}

// Device 5 arrives at 0.5 s with no overshoot, 1 and 2 at 0.75 s with one; less the wait, that is
// a slide of a quarter or half a second.
INSTANTIATE_TEST_SUITE_P(Settings, DecorSlideIn,
                         ::testing::Values(SlideCase{"LongPhone", 0, 5, 40, 0.5, false},
                                           SlideCase{"LongPhoneLargeText", 1, 5, -5, 0.5, false},
                                           SlideCase{"Phone", 0, 2, 40, 0.75, true},
                                           SlideCase{"TabletLargeText", 1, 1, -5, 0.75, true},
                                           SlideCase{"PhoneLargestText", 2, 2, 40, 0.75, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecorSlideIn, ASwitchOffMidSlideLeavesItOffToTheRight) {
    GameManager::TheDevice = 2;
    ScreenFixture f;
    auto tree = ScreenFixture::detached("row", {0, 0, 100, 100});
    tree->addComponent<ani_indexWordListEffect>();
    Object* o = f.attach(std::move(tree));
    // 0.4 s lies after the wait of 0.25 s and before the arrival at 0.75 s, so the slide is under
    // way. A slide left running would move the row during the next second.
    f.app.advance(0.4);
    o->setActive(false);
    f.app.advance(1);
    EXPECT_FLOAT_EQ(o->localPosition().x, ani_indexWordListEffect::OffX);
    // A plain TEST does not run the fixture class's TearDown, though the suite name is the same,
    // so the device is put back by hand.
    GameManager::TheDevice = 0;
}

// --- ani_rotateSpeed, Ani_Tree01 ---------------------------------------------------------------

TEST(DecorPlayers, TheRotatingClipAloneTakesTheSpeed) {
    ScreenFixture f;
    auto tree = Object::createDetached("fan");
    auto* player = tree->addComponent<engine::FrameAnimation>();
    player->addClip({"idle", {"a", "b"}});
    player->addClip({ani_rotateSpeed::ClipName, {"a", "b"}});
    tree->addComponent<ani_rotateSpeed>()->speed = 2.5f;
    tree->getComponent<ani_rotateSpeed>()->animation = player;
    Object::attach(std::move(tree), nullptr);
    f.app.step();
    EXPECT_FLOAT_EQ(player->clip(ani_rotateSpeed::ClipName)->speed, 2.5f);
    EXPECT_FLOAT_EQ(player->clip("idle")->speed, 1);
}

TEST(DecorPlayers, LikeAnimatorsStartOutOfStepAndSayTheirSpeed) {
    ScreenFixture f;
    std::vector<engine::Animator*> animators;
    for (const char* name : {"tree1", "tree2"}) {
        auto tree = Object::createDetached(name);
        auto* animator = tree->addComponent<engine::Animator>();
        tree->addComponent<Ani_Tree01>()->ani = animator;
        Object::attach(std::move(tree), nullptr);
        animators.push_back(animator);
    }
    f.app.step();
    for (auto* animator : animators) {
        EXPECT_GE(animator->speed(), Ani_Tree01::MinSpeed);
        EXPECT_LE(animator->speed(), Ani_Tree01::MaxSpeed);
        const float offset = animator->getFloat(Ani_Tree01::CycleOffsetParameter);
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset, 1);
    }
    // Both components draw from the same range, so this check counts on two draws not being equal.
    EXPECT_NE(animators[0]->speed(), animators[1]->speed());
    EXPECT_TRUE(f.app.logged("Ani_Tree01 speed"));
}

}  // namespace

namespace {

TEST(DecorLineParent, TakesAwayTheImageObjectAlone) {
    ScreenFixture f;
    auto tree = ScreenFixture::detached("line", {0, 0, 100, 100});
    Object* image = ScreenFixture::element(tree.get(), "img", {0, 0, 10, 10});
    auto* l = tree->addComponent<LineParentScript>();
    // The script is given the component on the child, yet the child object as a whole has to go:
    // the count below looks at objects.
    l->img = image->addComponent<engine::Image>();
    Object* o = f.attach(std::move(tree));
    l->DestroyImage();
    f.app.step();
    EXPECT_EQ(o->childCount(), 0);
    l->DestroyImage();  // nothing left to take: no harm
    f.app.step();
    EXPECT_FALSE(o->isDestroying());
}

}  // namespace
