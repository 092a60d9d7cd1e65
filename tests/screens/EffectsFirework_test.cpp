// The firework: hidden until its first launch, it rises from a random place to a random height,
// bursts with one pop per flare, shows or hides while rising as told, and is relaunched every 2
// to 3 seconds, cut short when its rise is slower than that.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/GameManager.hpp"
#include "data/PackageSound.hpp"
#include "engine/Files.hpp"
#include "engine/Platform.hpp"
#include "engine/Time.hpp"
#include "engine/Tweens.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/ui/Image.hpp"
#include "screens/effect_firework_script.hpp"
#include "tests/screens/ScreenFixture.hpp"
#include "tests/support/SilentWav.hpp"

using engine::Object;
using screens_testing::ScreenFixture;

namespace {

constexpr int kFlares = 6;
constexpr int kStreaks = 3;

/// A firework of six flares and three streaks under a holder at the canvas's middle; it starts
/// after 5 s, rises for 1 s and bursts over 0.5 s unless configured otherwise.
struct Firework : ScreenFixture {
    Object* root = nullptr;
    effect_firework_script* script = nullptr;
    std::vector<Object*> flares;
    std::vector<Object*> streaks;
    double startedAt = 0;

    template <class Configure>
    explicit Firework(Configure configure) {
        const auto pop = engine::Platform::packageDir() / SoundManager::SoundsFolder /
                         (std::string(effect_firework_script::kBurstSound) + ".wav");
        engine::Files::writeAtomically(pop, testing_support::silentWav(0.1));
        sound->soundDict.emplace(effect_firework_script::kBurstSound, PackageSound(pop));
        Object* holder = attach(detached("sky", {440, 800, 200, 200}));
        auto tree = detached("firework", {0, 0, 100, 100});
        auto* s = tree->addComponent<effect_firework_script>();
        s->RangeX = {-100, 100};
        s->RangeY = {300, 400};
        s->ScaleRange = {0.8f, 1.2f};
        for (int i = 0; i < kFlares; ++i) {
            Object* flare = element(tree.get(), "flare", {0, 0, 20, 20});
            flare->addComponent<engine::Image>();
            s->f.emplace_back(flare);
        }
        for (int i = 0; i < kStreaks; ++i) {
            Object* streak = element(tree.get(), "streak", {0, 0, 60, 4});
            streak->addComponent<engine::Image>();
            s->l.emplace_back(streak);
        }
        configure(*s);
        root = engine::Object::attach(std::move(tree), holder);
        script = root->getComponent<effect_firework_script>();
        for (const auto& flare : script->f) {
            flares.push_back(flare.get());
        }
        for (const auto& streak : script->l) {
            streaks.push_back(streak.get());
        }
        startedAt = engine::Time::time();
        app.step();
    }
    Firework() : Firework([](effect_firework_script&) {}) {}

    /// Runs until that many seconds after the firework was made.
    void until(double seconds) { app.advance(startedAt + seconds - engine::Time::time()); }

    /// Runs past the first launch to the first frame of its burst, when the flares start out
    /// from the middle; the time of that frame.
    double runToBurst() {
        until(5.1);
        while (flares.front()->localPosition().x <= 0) {
            app.step();
        }
        return engine::Time::time() - startedAt;
    }

    std::vector<double> popTimes() const {
        std::vector<double> times;
        for (const auto& sound : engine::AudioService::played()) {
            if (sound.clip == effect_firework_script::kBurstSound) {
                times.push_back(sound.time - startedAt);
            }
        }
        return times;
    }

    static float alphaOf(Object* o) { return o->getComponent<engine::Image>()->alpha(); }
};

TEST(EffectsFirework, StaysHiddenUntilItsStartDelayThenRisesWithinItsRanges) {
    Firework fw;
    fw.until(4.9);
    EXPECT_FALSE(fw.root->activeSelf());
    fw.until(5.1);
    ASSERT_TRUE(fw.root->activeSelf());
    const engine::Vec3 at = fw.root->localPosition();
    EXPECT_GE(at.x, -100);
    EXPECT_LE(at.x, 100);
    EXPECT_LT(at.y, 100);  // a tenth of the way up
    const float size = fw.root->localScale().x;
    EXPECT_GE(size, 0.8f);
    EXPECT_LE(size, 1.2f);
    EXPECT_FLOAT_EQ(fw.root->localScale().y, size);
    for (Object* flare : fw.flares) {
        EXPECT_FLOAT_EQ(flare->localPosition().x, 0);
        EXPECT_FLOAT_EQ(flare->localScale().x, 1);
        EXPECT_FLOAT_EQ(Firework::alphaOf(flare), 0.5f);
    }
    for (Object* streak : fw.streaks) {
        EXPECT_FLOAT_EQ(streak->localScale().x, 0);
        EXPECT_FLOAT_EQ(Firework::alphaOf(streak), 0.5f);
    }
    fw.until(5.99);
    const float height = fw.root->localPosition().y;
    EXPECT_GE(height, 290);
    EXPECT_LE(height, 400);
}

TEST(EffectsFirework, TheBurstSpreadsTheFlaresAndStretchesThenDropsTheStreaks) {
    Firework fw;
    const double burst = fw.runToBurst();
    EXPECT_NEAR(burst, 6, 0.1);  // after the 5 s wait and the 1 s rise
    const float burstHeight = fw.root->localPosition().y;
    fw.until(burst + 0.25);  // half of the 0.5 s burst
    for (Object* streak : fw.streaks) {
        EXPECT_GT(streak->localScale().x, 0.2f);
        EXPECT_LT(streak->localScale().x, 0.95f);
    }
    fw.until(burst + 0.58);  // flares out and faded at 0.5, streaks at their widest at 0.625
    for (Object* flare : fw.flares) {
        EXPECT_FLOAT_EQ(flare->localPosition().x, 80);
        EXPECT_FLOAT_EQ(flare->localScale().x, 0);
        EXPECT_FLOAT_EQ(Firework::alphaOf(flare), 0);
    }
    for (Object* streak : fw.streaks) {
        EXPECT_FLOAT_EQ(Firework::alphaOf(streak), 0);
        EXPECT_GT(streak->localScale().x, 0.8f);
    }
    fw.until(burst + 0.8);  // the streaks shrank by 0.725, the rise ended at 0.6
    for (Object* streak : fw.streaks) {
        EXPECT_FLOAT_EQ(streak->localScale().x, 0);
    }
    EXPECT_NEAR(fw.root->localPosition().y, burstHeight + 30, 1.5);
}

struct SoundCase {
    bool isSoundEffect;
    bool effectsOn;
    size_t pops;
};

TEST(EffectsFirework, PopsOncePerFlareAllAtOnceAFifthOfASecondIntoTheBurst) {
    const SoundCase cases[] = {{true, true, kFlares}, {false, true, 0}, {true, false, 0}};
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.isSoundEffect) + " " + std::to_string(c.effectsOn));
        GameManager::openSoundEffect = c.effectsOn;
        Firework fw([&](effect_firework_script& s) { s.isSoundEffect = c.isSoundEffect; });
        const double burst = fw.runToBurst();
        fw.until(burst + 0.15);
        EXPECT_TRUE(fw.popTimes().empty());
        fw.until(burst + 0.4);
        const std::vector<double> pops = fw.popTimes();
        ASSERT_EQ(pops.size(), c.pops);
        for (double t : pops) {
            EXPECT_NEAR(t - burst, 0.2, 0.035);
            EXPECT_DOUBLE_EQ(t, pops.front());
        }
    }
    GameManager::openSoundEffect = true;
}

TEST(EffectsFirework, ShowsWhileRisingOnlyWhenToldAndAlwaysAtTheBurst) {
    for (const bool showWhileFlying : {true, false}) {
        SCOPED_TRACE(showWhileFlying);
        Firework fw([&](effect_firework_script& s) { s.isShowWhileFlying = showWhileFlying; });
        fw.until(5.5);
        EXPECT_EQ(fw.root->activeSelf(), showWhileFlying);
        EXPECT_GT(fw.root->localPosition().y, 100);  // rising, shown or not
        fw.until(6.1);
        EXPECT_TRUE(fw.root->activeSelf());
    }
}

/// The moments the firework went back to the ground: each is a relaunch.
std::vector<double> relaunches(Firework& fw, double from, double to) {
    std::vector<double> times;
    float last = fw.root->localPosition().y;
    fw.until(from);
    while (engine::Time::time() - fw.startedAt < to) {
        fw.app.step();
        const float y = fw.root->localPosition().y;
        if (y < last - 50) {
            times.push_back(engine::Time::time() - fw.startedAt);
        }
        last = y;
    }
    return times;
}

TEST(EffectsFirework, RelaunchesEveryTwoToThreeSeconds) {
    Firework fw;
    const std::vector<double> times = relaunches(fw, 5.05, 30);
    ASSERT_GE(times.size(), 8u);
    double previous = 5;
    for (double t : times) {
        EXPECT_GE(t - previous, 2 - 0.02);
        EXPECT_LE(t - previous, 3 + 0.02);
        previous = t;
    }
    // Every launch bursts before the next, the last one perhaps after the end.
    EXPECT_GE(fw.popTimes().size(), times.size() * kFlares);
}

TEST(EffectsFirework, ARiseSlowerThanTheRelaunchNeverBursts) {
    Firework fw([](effect_firework_script& s) { s.flytime = 4; });
    float highest = 0;
    fw.until(5.05);
    while (engine::Time::time() - fw.startedAt < 25) {
        fw.app.step();
        highest = std::max(highest, fw.root->localPosition().y);
        for (Object* flare : fw.flares) {
            ASSERT_FLOAT_EQ(flare->localPosition().x, 0);
        }
    }
    EXPECT_TRUE(fw.popTimes().empty());
    EXPECT_LT(highest, 0.75f * 400 + 1);  // at most three of the four seconds up
}

TEST(EffectsFirework, ALongBurstCutShortByTheNextLaunchStartsItsStreaksAfresh) {
    Firework fw([](effect_firework_script& s) { s.explodetime = 2; });  // stretching till 8.5
    fw.runToBurst();
    float last = fw.root->localPosition().y;
    while (fw.root->localPosition().y >= last - 50) {  // to the relaunch, at 7 to 8
        last = fw.root->localPosition().y;
        fw.app.step();
    }
    const double relaunch = engine::Time::time() - fw.startedAt;
    ASSERT_LT(relaunch, 8.1);
    fw.until(relaunch + 0.9);  // rising, before its own burst
    for (Object* streak : fw.streaks) {
        EXPECT_FLOAT_EQ(streak->localScale().x, 0);
        EXPECT_FLOAT_EQ(Firework::alphaOf(streak), 0.5f);
    }
}

TEST(EffectsFirework, DestroyedMidBurstLeavesNothingRunning) {
    Firework fw;
    fw.until(6.1);
    Object::destroy(fw.root);
    fw.until(7);
    EXPECT_TRUE(fw.popTimes().empty());
    EXPECT_EQ(engine::Tweens::countActive(), 0);
}

TEST(EffectsFirework, AFlareWithoutAnImageIsReportedAndNothingRuns) {
    Firework fw([](effect_firework_script& s) {
        s.f.emplace_back(ScreenFixture::element(&s.object(), "bare", {0, 0, 20, 20}));
    });
    EXPECT_TRUE(fw.app.loggedError("effect_firework_script on firework"));
    const engine::Vec3 placed = fw.root->localPosition();
    fw.until(7);
    EXPECT_TRUE(fw.root->activeSelf());
    EXPECT_FLOAT_EQ(fw.root->localPosition().y, placed.y);
}

}  // namespace
