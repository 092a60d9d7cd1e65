// The decorations that start once and run with their object: the ring emitter, the twinkling
// stars, the glint and the delayed fade-in, and the shield bubble's one-way burst.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "battle/SoldierScript.hpp"
#include "data/SoundManager.hpp"
#include "engine/Files.hpp"
#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/UnitTemplates.hpp"
#include "screens/BubbleScript.hpp"
#include "screens/Effect_Index_Star.hpp"
#include "screens/UIEffect_CircleOut.hpp"
#include "screens/ani_Alpha.hpp"
#include "screens/ani_Shine.hpp"
#include "screens/delay_appear_script.hpp"
#include "tests/screens/ScreenFixture.hpp"
#include "tests/support/SilentWav.hpp"

using engine::Color;
using engine::Object;
using screens_testing::ScreenFixture;
using screens_testing::turningPoints;

namespace {

// Each test builds a decoration detached, sets its fields, attaches it and moves time on with
// f.app, then reads alpha, colour, scale or child count at chosen moments. The checks sit just
// before and just after a change is due, which pins down its timing without counting frames. Ring
// tests first register a small ring resource that the emitter finds by name, and star tests reduce
// a sampled fade to its turning points. This tolerance absorbs the small distance between a frame
// and the exact moment of a peak or an end.
constexpr float Near = 0.02f;

// --- UIEffect_CircleOut ------------------------------------------------------------------------

constexpr const char* RingResource = "DecorTestRing";
constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

// Neither pointer owns anything: the object belongs to the scene once attached, and the script
// belongs to the object.
struct Emitter {
    Object* object;
    UIEffect_CircleOut* rings;
};

// Registers the ring resource before the emitter is attached, because the emitter looks it up by
// name once it runs. An empty tree with no rings is returned; the first ring appears after a step.
Emitter emitter(ScreenFixture& f, std::vector<Color> colours) {
    engine::ResourceCatalog::registerBuilder(RingResource, [] {
        auto ring = ScreenFixture::detached("ring", {0, 0, 100, 100});
        // A tilt that the emitter must clear: the first ring is expected at rotation 0.
        ring->setLocalRotationZ(45);
        ring->addComponent<engine::Image>();
        return ring;
    });
    auto tree = ScreenFixture::detached("emitter", {400, 400, 10, 10});
    auto* e = tree->addComponent<UIEffect_CircleOut>();
    e->Prefab_Shape = RingResource;
    // The scale a ring reaches at the end of its life, so halfway through it should be at 1.
    e->scale = 2;
    e->Colors = std::move(colours);
    return {f.attach(std::move(tree)), e};
}

// Alpha is left out of the comparison. The text tells which moment failed, as one test calls this
// several times.
void expectColour(Color got, Color want, const char* when) {
    EXPECT_NEAR(got.r, want.r, Near) << when;
    EXPECT_NEAR(got.g, want.g, Near) << when;
    EXPECT_NEAR(got.b, want.b, Near) << when;
}

TEST(DecorRings, ARingGrowsThroughItsColoursAndIsGoneAtFullSize) {
    ScreenFixture f;
    Emitter e = emitter(f, {Red, Green, Blue});
    f.app.step();
    // Must stop the test on failure, since the next line takes child 0.
    ASSERT_EQ(e.object->childCount(), 1);
    Object* first = e.object->child(0);
    // Tells at the end whether the ring was destroyed. The raw pointer must not be used after that
    // point.
    const engine::Handle<Object> ring(first);
    EXPECT_EQ(e.rings->Color_num, 3);
    EXPECT_FLOAT_EQ(first->localRotationZ(), 0);
    auto* image = first->getComponent<engine::Image>();
    expectColour(image->color(), Red, "at once");
    // A ring lives three seconds, so its three colours fall at 0, 1.5 and 3 seconds. Here it is
    // halfway: fully green, and at half of the final scale.
    f.app.advance(1.5);
    expectColour(image->color(), Green, "at half the cycle");
    EXPECT_NEAR(first->localScale().x, 1, Near);
    // Just short of the end, at about 2.95 seconds: the scale is near 2 * 2.95 / 3 = 1.97, hence
    // the wider tolerance below.
    f.app.advance(1.45);
    expectColour(image->color(), Blue, "as the cycle ends");
    EXPECT_NEAR(first->localScale().x, 2, 0.05f);
    // Passes the three-second mark, where the ring must be destroyed.
    f.app.advance(0.1);
    EXPECT_FALSE(ring);
}

TEST(DecorRings, AboutThreeAreOutAtOnceAndASwitchOffLetsThemFinishForGood) {
    ScreenFixture f;
    Emitter e = emitter(f, {Red});
    // The counts are taken half a second away from whole seconds, so that a ring ending as another
    // starts cannot change the result.
    f.app.advance(2.5);
    for (double at : {3.5, 4.5, 5.5}) {
        f.app.advance(1);
        EXPECT_EQ(e.object->childCount(), 3) << "at " << at;
    }
    EXPECT_EQ(e.object->child(0)->getComponent<engine::Image>()->color().r, 1)
        << "one colour is kept";
    e.rings->setEnabled(false);
    // Longer than one ring's life, so even a ring started just before the switch-off has finished.
    f.app.advance(3.1);
    EXPECT_EQ(e.object->childCount(), 0);
    e.rings->setEnabled(true);
    // A restarted emitter would show a ring after its first step, so two seconds without one mean
    // it ended for good.
    f.app.advance(2);
    EXPECT_EQ(e.object->childCount(), 0);
}

// --- Effect_Index_Star -------------------------------------------------------------------------

struct StarCase {
    const char* name;
    int type;
};
void PrintTo(const StarCase& c, std::ostream* out) {
    *out << c.name;
}

class DecorStars : public ::testing::TestWithParam<StarCase> {};

TEST_P(DecorStars, TwinkleAtTheirOwnPaceAndBrightness) {
    ScreenFixture f;
    auto tree = ScreenFixture::detached("star", {0, 0, 40, 40});
    auto* image = tree->addComponent<engine::Image>();
    auto* star = tree->addComponent<Effect_Index_Star>();
    star->type = GetParam().type;
    star->img = image;
    f.attach(std::move(tree));
    f.app.step();
    // Pace and brightness differ from star to star within these ranges, so the checks below use
    // the values read from this star.
    EXPECT_GE(star->ani_time, 2);
    EXPECT_LE(star->ani_time, 8);
    EXPECT_GE(star->theAlpha, 0.2f);
    EXPECT_LE(star->theAlpha, 0.6f);
    const float a = star->theAlpha;
    // How long to watch: for the slow star long enough to reach its peak, for the flickering one
    // long enough for its flashes. With ani_time 2 that is 4 and 2.375 seconds. The still star is
    // simply watched for a second.
    const double cycle = star->type == Effect_Index_Star::Slow      ? 2 * star->ani_time
                         : star->type == Effect_Index_Star::Flicker ? 0.375 + star->ani_time
                                                                    : 1;
    // The extra 0.3 seconds carries the sample past the last turn, so that turn is recorded as
    // one.
    const auto points = turningPoints(f.sample(cycle + 0.3, [&] { return image->color().a; }));
    switch (star->type) {
        case Effect_Index_Star::Slow:
            ASSERT_GE(points.size(), 3u);
            EXPECT_NEAR(points[0], 0, Near);
            EXPECT_NEAR(points[1], a, Near);
            // The sample ends soon after the peak, so the last point is a little below it. With a
            // = 0.5 the accepted range is 0.38 to 0.52.
            EXPECT_NEAR(points[2], 0.9f * a, 0.1f * a + Near) << "fading out again";
            break;
        case Effect_Index_Star::Flicker:
            ASSERT_GE(points.size(), 5u);
            // Dark at even points and bright at odd ones: 0, a, 0, a, 0, which is two flashes from
            // darkness.
            for (size_t i = 0; i < 5; ++i) {
                EXPECT_NEAR(points[i], i % 2 == 0 ? 0 : a, Near) << i;
            }
            break;
        default:
            // A single point means that the alpha never moved from 1.
            EXPECT_EQ(points, (std::vector<float>{1})) << "left as the resource shows it";
    }
}

INSTANTIATE_TEST_SUITE_P(Types, DecorStars,
                         ::testing::Values(StarCase{"Slow", 1}, StarCase{"Flicker", 2},
                                           StarCase{"Still", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- ani_Shine, delay_appear_script ------------------------------------------------------------

TEST(DecorGlint, LightsUpAtOnceFadesOutAndEndsForGoodWhenSwitchedOff) {
    ScreenFixture f;
    auto tree = ScreenFixture::detached("glint", {0, 0, 40, 40});
    auto* image = tree->addComponent<engine::Image>();
    auto* s = tree->addComponent<ani_Shine>();
    s->img = image;
    s->max_alpha = 0.8f;
    f.attach(std::move(tree));
    f.app.step();
    EXPECT_FLOAT_EQ(image->color().a, 0);
    // Just under the two-second minimum wait: still dark. The next tenth of a second crosses it,
    // and the alpha must jump close to max_alpha and not climb slowly.
    f.app.advance(1.95);
    EXPECT_FLOAT_EQ(image->color().a, 0);
    f.app.advance(0.1);
    EXPECT_NEAR(image->color().a, 0.8f, 0.05f);
    f.app.advance(2);
    EXPECT_NEAR(image->color().a, 0, Near);
    // The glint had faded by about 4 seconds and the wait starts over, so at about 5.95 it is
    // still dark and at 6.15 the next one is lit.
    f.app.advance(1.9);
    EXPECT_NEAR(image->color().a, 0, Near) << "waiting the minimum again";
    f.app.advance(0.2);
    EXPECT_GT(image->color().a, 0.6f) << "the next glint";
    // Off and on again with no step between. The alpha must stay where it was, and six seconds is
    // longer than a full wait and fade, so a revived glint would show.
    s->setEnabled(false);
    s->setEnabled(true);
    const float held = image->color().a;
    f.app.advance(6);
    EXPECT_FLOAT_EQ(image->color().a, held);
}

TEST(DecorAppear, FadesInAfterItsDelayCountedFromTheLatestEnable) {
    ScreenFixture f;
    auto tree = ScreenFixture::detached("late", {0, 0, 40, 40});
    auto* group = tree->addComponent<engine::CanvasGroup>();
    auto* d = tree->addComponent<delay_appear_script>();
    d->CG = group;
    d->delay_time = 1;
    Object* o = f.attach(std::move(tree));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // The first enable's fade would start at 1 second. The object goes off at 0.5 and on again at
    // 0.8, so the fade is now due at 1.8: at 1.75 the group is still hidden, and at 2.15 it is
    // fully shown.
    f.app.advance(0.5);
    o->setActive(false);
    f.app.advance(0.3);
    o->setActive(true);
    f.app.advance(0.95);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "the first enable's fade no longer runs";
    f.app.advance(0.4);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

// --- BubbleScript ------------------------------------------------------------------------------

TEST(DecorBubble, BurstsWithAPopAndStaysBurst) {
    ScreenFixture f;
    // Puts a short silent clip under the burst sound's name in the package's sound folder before
    // the sound manager is created, so the pop has something to play.
    const auto sounds = engine::Platform::packageDir() / SoundManager::SoundsFolder;
    engine::Files::writeAtomically(sounds / (std::string(BubbleScript::BurstSound) + ".wav"),
                                   testing_support::silentWav(0.1));
    Object::create("sound with the pop")->addComponent<SoundManager>();

    auto tree = Object::createDetached("Bubble");
    auto* b = tree->addComponent<BubbleScript>();
    b->Bubble0 = Object::create("Bubble0", tree.get());
    b->Bubble1 = Object::create("Bubble1", tree.get());
    // Droplets on both sides and above their end height, so the checks can tell a straight fall
    // from one that also moves sideways.
    for (float x : {-0.5f, 0.5f}) {
        Object* droplet = Object::create("drop", b->Bubble1.get());
        droplet->setLocalPosition({x, 0.2f, 0});
        b->smallBubbles.push_back(droplet);
    }
    Object* bubble = Object::attach(std::move(tree), nullptr);
    // Both parts were created under the bubble; after the attach only the unbroken one is shown.
    EXPECT_TRUE(b->Bubble0->activeSelf());
    EXPECT_FALSE(b->Bubble1->activeSelf());

    b->BubbleBreak();
    // The burst comes a moment after the call: nothing has changed at 0.05 seconds, and by 0.15
    // the parts are swapped and the pop has played once.
    f.app.advance(0.05);
    EXPECT_TRUE(b->Bubble0->activeSelf());
    EXPECT_TRUE(f.played().empty());
    f.app.advance(0.1);
    EXPECT_FALSE(b->Bubble0->activeSelf());
    EXPECT_TRUE(b->Bubble1->activeSelf());
    EXPECT_EQ(f.played(), (std::vector<std::string>{BubbleScript::BurstSound}));
    // Half a second after the call the droplets have fallen to DropletY and shrunk to nothing.
    f.app.advance(0.35);
    for (const auto& droplet : b->smallBubbles) {
        EXPECT_FLOAT_EQ(droplet->localPosition().y, BubbleScript::DropletY);
        EXPECT_FLOAT_EQ(droplet->localScale().x, 0);
    }
    EXPECT_FLOAT_EQ(b->smallBubbles[0]->localPosition().x, -0.5f);

    // Enabling the object again must not bring the unbroken bubble back.
    bubble->setActive(false);
    bubble->setActive(true);
    f.app.step();
    EXPECT_FALSE(b->Bubble0->activeSelf());
    EXPECT_TRUE(b->Bubble1->activeSelf());
}

}  // namespace

namespace {

// --- parts a resource left out -----------------------------------------------------------------

struct MissingCase {
    const char* name;
    // A plain function pointer, so a case's lambda may not capture anything and has to return
    // exactly this pointer type, which is why each one casts its result.
    engine::Component* (*build)(Object*);
    const char* logged;
};
void PrintTo(const MissingCase& c, std::ostream* out) {
    *out << c.name;
}

class DecorMissingParts : public ::testing::TestWithParam<MissingCase> {};

TEST_P(DecorMissingParts, SayWhatIsMissingAndDoNothing) {
    ScreenFixture f;
    auto tree = ScreenFixture::detached("decor", {0, 0, 40, 40});
    // Kept from before the attach, because the check on enabled() needs the script itself. It
    // stays valid as the script is only switched off, not destroyed.
    engine::Component* decor = GetParam().build(tree.get());
    Object* o = f.attach(std::move(tree));
    // Long enough for an emitter that worked to have made a ring, so a child count of 0 shows that
    // it did nothing.
    f.app.advance(1.5);
    EXPECT_TRUE(f.app.loggedError(GetParam().logged));
    EXPECT_FALSE(decor->enabled());
    EXPECT_EQ(o->childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, DecorMissingParts,
    ::testing::Values(MissingCase{"FadeWithoutTarget",
                                  [](Object* o) {
                                      auto* a = o->addComponent<ani_Alpha>();
                                      // One alpha and one time match, so the missing target is the
                                      // only thing to report.
                                      a->alpha = {1};
                                      a->time = {1};
                                      return static_cast<engine::Component*>(a);
                                  },
                                  "ani_Alpha on decor: neither IMG nor SP"},
                      MissingCase{"FadeWithTooFewTimes",
                                  [](Object* o) {
                                      auto* a = o->addComponent<ani_Alpha>();
                                      a->SP = o->addComponent<engine::SpriteRenderer>();
                                      // Two alphas with one time: the second step would have no
                                      // duration. The target is set, so only the mismatch is
                                      // reported.
                                      a->alpha = {1, 0};
                                      a->time = {1};
                                      return static_cast<engine::Component*>(a);
                                  },
                                  "ani_Alpha on decor: alphas and times do not match"},
                      MissingCase{"RingsWithoutTheirResource",
                                  [](Object* o) {
                                      auto* e = o->addComponent<UIEffect_CircleOut>();
                                      e->Prefab_Shape = "none";
                                      return static_cast<engine::Component*>(e);
                                  },
                                  "UIEffect_CircleOut on decor: no ring resource \"none\""},
                      MissingCase{"BubbleWithoutTheBurst",
                                  [](Object* o) {
                                      auto* b = o->addComponent<BubbleScript>();
                                      b->Bubble0 = o;
                                      // Called while the bubble is still detached and Bubble1 is
                                      // unset. The request must neither fail here nor start a
                                      // burst later.
                                      b->BubbleBreak();
                                      return static_cast<engine::Component*>(b);
                                  },
                                  "BubbleScript on decor: part Bubble1 is not set"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(DecorBubble, EveryUnitsShieldIsABubbleThatBursts) {
    ScreenFixture f;
    // Registers the unit resources by name, so it has to come before the instantiate below.
    register_UnitPrefabs();
    Object* unit = engine::ResourceCatalog::instantiate(unit_templates::HeroName(0), nullptr);
    ASSERT_NE(unit, nullptr);
    auto* soldier = unit->getComponent<SoldierScript>();
    ASSERT_TRUE(soldier->BubbleGO);
    auto* bubble = soldier->BubbleGO->getComponent<BubbleScript>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(soldier->BubbleGO->activeSelf()) << "shown only while the unit is shielded";
    // The shield starts hidden, and showing it must present the unbroken bubble with the burst
    // part off.
    soldier->BubbleGO->setActive(true);
    EXPECT_TRUE(bubble->Bubble0->activeSelf());
    EXPECT_FALSE(bubble->Bubble1->activeSelf());
    // Without a droplet the loop below would check nothing and pass.
    ASSERT_FALSE(bubble->smallBubbles.empty());
    bubble->BubbleBreak();
    f.app.advance(0.5);
    EXPECT_FALSE(bubble->Bubble0->activeSelf());
    for (const auto& droplet : bubble->smallBubbles) {
        EXPECT_FLOAT_EQ(droplet->localScale().x, 0) << "nothing is left of the burst";
    }
}

}  // namespace
