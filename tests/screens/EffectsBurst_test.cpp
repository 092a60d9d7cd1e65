// The round burst and the avatar drop: both play each time their object is switched on; the
// burst opens less on long phones, sends its spots out one after the other, and is back at rest
// whenever it is switched off, spots in flight included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameManager.hpp"
#include "engine/Time.hpp"
#include "screens/lesson_over_Avatar_animation.hpp"
#include "screens/progress_explode_script.hpp"
#include "tests/screens/ScreenFixture.hpp"

using engine::Object;
using screens_testing::ScreenFixture;

namespace {

constexpr int kSpots = 4;

// Builds and attaches a burst in the constructor, so it is already playing when a test gets it.
// Times in the tests count from there.
struct Burst : ScreenFixture {
    Object* root = nullptr;
    Object* ring = nullptr;
    Object* disc = nullptr;
    std::vector<Object*> spots;

    explicit Burst(int device = 2) {
        // Set before the tree is attached, because the burst starts on attaching and its opening
        // depends on the device.
        GameManager::TheDevice = device;
        auto tree = detached("burst", {440, 800, 200, 200});
        auto* s = tree->addComponent<progress_explode_script>();
        ring = element(tree.get(), "ring", {0, 0, 200, 200});
        disc = element(tree.get(), "disc", {0, 0, 200, 200});
        s->Circle_Mask = ring;
        s->Circle_Inside = disc;
        for (int i = 0; i < kSpots; ++i) {
            Object* spotHolder = element(tree.get(), "spotHolder", {0, 0, 10, 10});
            // Each holder is turned a further 90 degrees and each spot moves along its holder's x
            // axis. So the four spots fly four ways while their local x ends at the same 100.
            spotHolder->setLocalRotationZ(90.0f * static_cast<float>(i));
            spots.push_back(element(spotHolder, "spot", {0, 0, 10, 10}));
            s->SpotTrans.emplace_back(spots.back());
        }
        root = attach(std::move(tree));
    }

    // Rest is not an all-zero state: the disc waits at 0.8 while the ring and the spots are at 0.
    void expectAtRest() const {
        EXPECT_FLOAT_EQ(ring->localScale().x, 0);
        EXPECT_FLOAT_EQ(disc->localScale().x, 0.8f);
        for (Object* spot : spots) {
            EXPECT_FLOAT_EQ(spot->localPosition().x, 0);
            EXPECT_FLOAT_EQ(spot->localScale().x, 0);
        }
    }
};

TEST(EffectsBurst, TheRingOpensLessOnALongPhone) {
    const struct {
        int device;
        float open;
    } cases[] = {{1, 5}, {2, 5}, {5, 4.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        Burst burst(c.device);
        burst.app.advance(0.12);
        EXPECT_FLOAT_EQ(burst.ring->localScale().x, 0);  // still waiting
        burst.app.advance(1.1);                          // open at 1.05
        EXPECT_FLOAT_EQ(burst.ring->localScale().x, c.open);
        EXPECT_FLOAT_EQ(burst.disc->localScale().x, 0);  // gone at 1.16
    }
}

TEST(EffectsBurst, SpotsFlyOutOneAfterAnotherShrinkingFromATouchLarger) {
    Burst burst;
    const double startedAt = engine::Time::time();
    burst.app.step();
    burst.expectAtRest();
    // Read from the clock, since time moves in whole frames and adding up the requested times
    // could drift away from it.
    double now = engine::Time::time() - startedAt;
    for (int i = 0; i < kSpots; ++i) {
        SCOPED_TRACE(i);
        Object* spot = burst.spots[static_cast<size_t>(i)];
        const double launch = 0.1 + 0.1 * i;  // from the frame the burst was switched on
        // Stops 0.03 s before the launch, then 0.05 s after it. For spot 1, due at 0.2 s, that is
        // 0.17 and 0.25 s. The next stop, at 0.27 s, still lies ahead, so the advance stays
        // positive.
        burst.app.advance(launch - 0.03 - now);
        EXPECT_FLOAT_EQ(spot->localScale().x, 0);
        burst.app.advance(0.08);
        now = engine::Time::time() - startedAt;
        EXPECT_GT(spot->localScale().x, 1.1f);
        EXPECT_LE(spot->localScale().x, 1.25f);
        EXPECT_GT(spot->localPosition().x, 0);
    }
    burst.app.advance(0.8);
    for (Object* spot : burst.spots) {
        EXPECT_FLOAT_EQ(spot->localPosition().x, 100);
        EXPECT_FLOAT_EQ(spot->localScale().x, 0);
    }
}

TEST(EffectsBurst, SwitchedOffMidPlayItRestsAndPlaysAgainWhenSwitchedOn) {
    Burst burst;
    burst.app.advance(0.4);  // the ring opening, two spots out, two waiting
    burst.root->setActive(false);
    burst.app.step();
    burst.expectAtRest();
    burst.app.advance(1.5);  // nothing left over moves it
    burst.expectAtRest();

    burst.root->setActive(true);
    burst.app.advance(1.3);
    EXPECT_FLOAT_EQ(burst.ring->localScale().x, 5);
    // The last spot is launched after the others, so its arrival stands for theirs.
    EXPECT_FLOAT_EQ(burst.spots.back()->localPosition().x, 100);
}

TEST(EffectsBurst, WithoutItsRingItIsReportedAndLeftAlone) {
    ScreenFixture fixture;
    auto tree = ScreenFixture::detached("burst", {0, 0, 100, 100});
    auto* s = tree->addComponent<progress_explode_script>();
    s->Circle_Inside = ScreenFixture::element(tree.get(), "disc", {0, 0, 100, 100});
    Object* root = fixture.attach(std::move(tree));
    fixture.app.advance(1);
    EXPECT_TRUE(fixture.app.loggedError("part Circle_Mask is not set"));
    // A burst that was set up would put the disc at 0.8 on the switch-off, so a scale still at 1
    // shows that neither call touched it.
    root->setActive(false);
    root->setActive(true);
    EXPECT_FLOAT_EQ(s->Circle_Inside->localScale().x, 1);
}

TEST(EffectsAvatar, DropsIntoPlaceAfterAPauseEachTimeItIsShown) {
    ScreenFixture fixture;
    Object* avatar = fixture.attach(ScreenFixture::detached("avatar", {0, 0, 100, 100}));
    avatar->setActive(false);
    // The component is added while the avatar is off, so the first pass of the loop is its first
    // enable.
    avatar->addComponent<lesson_over_Avatar_animation>();
    // One start below the resting height and one above: the move must end at y 0 from either side.
    for (const float from : {-300.0f, 250.0f}) {
        SCOPED_TRACE(from);
        engine::Vec3 p = avatar->localPosition();
        p.y = from;
        avatar->setLocalPosition(p);
        avatar->setActive(true);
        fixture.app.advance(0.48);
        EXPECT_FLOAT_EQ(avatar->localPosition().y, from);
        fixture.app.advance(0.2);
        EXPECT_NE(avatar->localPosition().y, from);
        fixture.app.advance(0.25);  // 0.93 s: down at 0.9
        EXPECT_FLOAT_EQ(avatar->localPosition().y, 0);
        // Needed so that the next pass's setActive(true) is a real switch-on and starts the drop
        // again.
        avatar->setActive(false);
    }
}

}  // namespace
