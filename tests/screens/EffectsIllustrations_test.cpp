// The energy illustrations: the icon count steps 4, 5, 3, ... once a second; the two-bar one
// fills its bars in turn, slow cycles and fast ones alternating, and the four-bar one at one
// pace; each holds full half a second; wrong numbers of bars are reported.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Time.hpp"
#include "engine/ui/Image.hpp"
#include "screens/ui_energyNumber.hpp"
#include "screens/ui_energySpeed.hpp"
#include "screens/ui_energySpeed2.hpp"
#include "tests/screens/ScreenFixture.hpp"

using engine::Color;
using engine::Object;
using screens_testing::ScreenFixture;

namespace {

// Drives the energy illustrations through simulated time and reads back active icons, bar scales,
// bar colours and logged errors. The bar tests share a fixture template that builds its tree
// detached, wires the script's lists and colours, attaches the tree and notes the start time. A
// table of moments then goes through one checking function, which moves the clock on to each
// moment before it compares. The moments therefore have to rise within a table, and they sit at
// least two tenths of a second away from each change, so that frame length does not decide the
// result.
constexpr Color kFilling{0.2f, 0.6f, 0.9f, 1};
constexpr Color kFull{1, 0.8f, 0.1f, 1};

TEST(EffectsEnergyNumber, CountsFourFiveThreeOncePerSecondAndNeverShowsASixthIcon) {
    ScreenFixture fixture;
    auto tree = ScreenFixture::detached("icons", {0, 0, 700, 100});
    auto* s = tree->addComponent<ui_energyNumber>();
    std::vector<Object*> icons;
    for (int i = 0; i < 7; ++i) {
        icons.push_back(ScreenFixture::element(tree.get(), "icon", {100.0f * i, 0, 100, 100}));
        s->GOs.emplace_back(icons.back());
    }
    fixture.attach(std::move(tree));
    std::vector<int> shown;
    // Half a second of offset puts each reading midway between two changes: 0.5 s, 1.5 s, 2.5 s
    // and so on.
    fixture.app.advance(0.5);
    for (int second = 0; second < 7; ++second) {
        int count = 0;
        for (Object* icon : icons) {
            count += icon->activeSelf() ? 1 : 0;
        }
        shown.push_back(count);
        EXPECT_EQ(count, s->currentNum);
        // The active icons have to be the first ones in the list: a count of 4 means 0 to 3 on and
        // 4 to 6 off. The total alone would not show a gap.
        for (size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(icons[i]->activeSelf(), static_cast<int>(i) < count);
        }
        fixture.app.advance(1);
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 5, 3, 4, 5, 3, 4}));
}

/// Bars of an energy illustration under one holder, with their images.
template <class Illustration>
struct Bars : ScreenFixture {
    Illustration* script = nullptr;
    std::vector<Object*> bars;
    std::vector<engine::Image*> images;

    Bars(int barCount, int imageCount) {
        auto tree = ScreenFixture::detached("bars", {0, 0, 800, 100});
        script = tree->template addComponent<Illustration>();
        script->c1 = kFilling;
        script->c2 = kFull;
        for (int i = 0; i < barCount; ++i) {
            bars.push_back(ScreenFixture::element(tree.get(), "bar", {200.0f * i, 0, 180, 40}));
            script->trans.emplace_back(bars.back());
            auto* image = bars.back()->template addComponent<engine::Image>();
            images.push_back(image);
            // Each bar gets an image, but the script is handed just the first imageCount of them,
            // so a smaller imageCount gives it lists of unequal length.
            if (i < imageCount) {
                script->images.emplace_back(image);
            }
        }
        attach(std::move(tree));
        // Taken before the first step, so that this step's time counts towards the moments given
        // to until().
        startedAt = engine::Time::time();
        app.step();
    }

    /// Runs until that many seconds after the bars were made.
    void until(double seconds) { app.advance(startedAt + seconds - engine::Time::time()); }
    double startedAt = 0;

    float width(size_t i) const { return bars[i]->localScale().x; }
    bool full(size_t i) const {
        const Color c = images[i]->color();
        return c.r == kFull.r && c.g == kFull.g && c.b == kFull.b;
    }
};

/// At a time since the start, each bar's width: 0 empty, 1 full (and in the full colour), -1
/// partly filled.
struct BarState {
    double at;
    std::vector<float> widths;
};

template <class Illustration>
void expectStates(Bars<Illustration>& bars, const std::vector<BarState>& states) {
    for (const BarState& state : states) {
        SCOPED_TRACE(state.at);
        bars.until(state.at);
        // Bars beyond the listed widths go unchecked, so a row has to give one width for each bar.
        for (size_t i = 0; i < state.widths.size(); ++i) {
            SCOPED_TRACE(i);
            const float expected = state.widths[i];
            if (expected < 0) {
                EXPECT_GT(bars.width(i), 0.005f);
                EXPECT_LT(bars.width(i), 0.995f);
                EXPECT_FALSE(bars.full(i));
            } else {
                EXPECT_FLOAT_EQ(bars.width(i), expected);
                EXPECT_EQ(bars.full(i), expected == 1);
            }
        }
    }
}

// The slow cycle fills its bars by 5 s and 10 s and holds until 10.5 s; the fast one fills them by
// 12.5 s and 14.5 s and holds until 15 s. A partly filled first bar at 19.8 s shows that the third
// cycle is slow, since a fast one would have filled it by 17 s.
TEST(EffectsEnergySpeed, SlowAndFastCyclesAlternateWithAHoldWhenFull) {
    Bars<ui_energySpeed> bars(2, 2);
    constexpr float Part = -1;
    expectStates(bars, {
                           {2.5, {Part, 0}},   // slow: 5 s a bar
                           {4.8, {Part, 0}},   //
                           {5.5, {1, Part}},   //
                           {9.8, {1, Part}},   //
                           {10.2, {1, 1}},     // the hold
                           {10.8, {Part, 0}},  // fast: 2 s a bar
                           {12.3, {Part, 0}},  //
                           {12.8, {1, Part}},  //
                           {14.3, {1, Part}},  //
                           {14.7, {1, 1}},     // the hold
                           {15.3, {Part, 0}},  // slow again
                           {19.8, {Part, 0}},  //
                       });
}

// Four bars of 5 s end at 20 s and the hold at 20.5 s, so the second cycle fills until 40.5 s and
// the third starts at 41 s.
TEST(EffectsEnergySpeed2, FourBarsFillAtOnePaceInEveryCycleOfTwentyAndAHalfSeconds) {
    Bars<ui_energySpeed2> bars(4, 4);
    constexpr float Part = -1;
    expectStates(bars, {
                           {4.8, {Part, 0, 0, 0}},
                           {7.5, {1, Part, 0, 0}},
                           {19.8, {1, 1, 1, Part}},
                           {20.2, {1, 1, 1, 1}},  // the hold
                           {20.8, {Part, 0, 0, 0}},
                           {25.2, {Part, 0, 0, 0}},  // the second cycle no faster
                           {40.2, {1, 1, 1, Part}},
                           {41.3, {Part, 0, 0, 0}},
                       });
}

TEST(EffectsEnergySpeed, WrongNumbersOfBarsAreReportedAndNothingFills) {
    {
        // One bar too many, with an image for each. The first bar keeps its original scale of 1,
        // whereas at 5 s a bar it would still be partly filled after 3 s.
        Bars<ui_energySpeed> bars(3, 3);
        bars.app.advance(3);
        EXPECT_TRUE(bars.app.loggedError("ui_energySpeed on bars: needs 2 bars"));
        EXPECT_FLOAT_EQ(bars.width(0), 1);
    }
    {
        // The bars are right in number here and the images one short, which is reported in terms
        // of bars too.
        Bars<ui_energySpeed2> bars(4, 3);
        bars.app.advance(3);
        EXPECT_TRUE(bars.app.loggedError("ui_energySpeed2 on bars: needs 4 bars"));
        EXPECT_FLOAT_EQ(bars.width(0), 1);
    }
}

}  // namespace
