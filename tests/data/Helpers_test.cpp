// The shared vocabulary and helpers: book kinds, the strict range-checked parsers, the shuffles
// and picks on the engine's random source, the free-standing timer and the placement setters.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

#include "data/Constants.hpp"
#include "data/ExtensionMethods.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Object.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

TEST(Constants, OnlyTheLearnersListsAreSpecialAndOnlyTheMarksAreCollections) {
    // Running from -1 to 100 also covers the neighbours of the listed kinds, such as 79, 83, 89
    // and 92, so a check written as too wide a range fails here. 90 and 91 are special without
    // being collected.
    for (int id = -1; id <= 100; ++id) {
        const bool special = id == 80 || id == 81 || id == 82 || id == 90 || id == 91;
        const bool collected = id == 80 || id == 81 || id == 82;
        EXPECT_EQ(Constants::IsSpecialBook(id), special) << id;
        EXPECT_EQ(Constants::IsCollectedBook(id), collected) << id;
    }
}

TEST(Constants, EventTypeNames) {
    EXPECT_EQ(Constants::GetEventTypeName("correct_num"), "答對數");
    EXPECT_EQ(Constants::GetEventTypeName("star_num"), "星星數");
    EXPECT_EQ(Constants::GetEventTypeName("total_defeats"), "波奇數");
    // The lookup is case-sensitive, and a name it does not know gives an empty string.
    EXPECT_EQ(Constants::GetEventTypeName("Correct_num"), "");
    EXPECT_EQ(Constants::GetEventTypeName(""), "");
}

struct IntCase {
    const char* text;
    int min, max, expected;
};

// Clamping applies only to text that reads as a number in full. "9" in 1..7 becomes 7, but "3x"
// becomes the minimum 1, not 3. "--3" has a minimum of -9, so a failed read cannot be mistaken for
// 3 or -3. "2147483648" is one past INT_MAX and gives the minimum 0, so overflow counts as
// unreadable and is not clamped to the top.
TEST(CheckValue, IntegerIsAWholeNumberClampedOrTheMinimum) {
    const IntCase cases[] = {
        {"", 1, 7, 1},
        {"12", 0, 2, 2},
        {"0", 1, 7, 1},
        {"9", 1, 7, 7},
        {"abc", 1, 7, 1},
        {"3x", 1, 7, 1},
        {"x3", 1, 7, 1},
        {" 4 ", 0, 9, 4},
        {"+3", 0, 9, 3},
        {"+-3", 0, 9, 0},
        {"--3", -9, 9, -9},
        {"-5", -1, 11, -1},
        {"-1", -1, 11, -1},
        {"1.5", 0, 9, 0},
        {"1e2", 0, 999, 0},
        {"0x10", 0, 99, 0},
        {"2147483647", 0, INT_MAX, INT_MAX},
        {"2147483648", 0, INT_MAX, 0},
        {"-2147483648", INT_MIN, 0, INT_MIN},
        {"99999999999999999999", 0, INT_MAX, 0},
        {"1 2", 0, 99, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ObjectInSceenInfo::CheckValue(c.text, c.min, c.max), c.expected)
            << '"' << c.text << "\" in " << c.min << ".." << c.max;
    }
}

struct FloatCase {
    const char* text;
    float expected;
};

// "2" is clamped to 1.0, while "inf" gives 0.0, so infinity counts as unreadable and not as a
// large number. The decimal sign is a point: "0,5" fails as a whole and is not cut to 0.
TEST(CheckValue, FloatIsAWholeDecimalClampedOrTheMinimum) {
    const FloatCase cases[] = {
        {"0.55", 0.55f}, {"2", 1.0f},    {"1", 1.0f},       {"abc", 0.0f},    {"", 0.0f},
        {".5", 0.5f},    {"1e-1", 0.1f}, {"-0.5", 0.0f},    {"nan", 0.0f},    {"inf", 0.0f},
        {"0,5", 0.0f},   {"0.5x", 0.0f}, {" 0.25 ", 0.25f}, {"+0.75", 0.75f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ObjectInSceenInfo::CheckValue(c.text, 0.0f, 1.0f), c.expected)
            << '"' << c.text << '"';
    }
}

TEST(Shuffle, SwapsEachIndexWithAUniformDrawInTurn) {
    engine::Random::seed(42);
    std::vector<int> shuffled = {10, 11, 12, 13, 14, 15};
    ObjectInSceenInfo::ShuffleArray(shuffled);

    // The same seed replays the same draws, so the lists match only if ShuffleArray makes one draw
    // over the full range for each index, in ascending order. A shuffle that draws only from the
    // items not yet placed would give another order.
    engine::Random::seed(42);
    std::vector<int> expected = {10, 11, 12, 13, 14, 15};
    for (int i = 0; i < 6; ++i) {
        std::swap(expected[static_cast<size_t>(i)],
                  expected[static_cast<size_t>(engine::Random::range(0, 6))]);
    }
    EXPECT_EQ(shuffled, expected);
}

// The input's last item, 3, stands for the end of the previous round. A plain swap shuffle of
// three items puts it first in 8 of 27 equally likely draws, so 500 seeds would expose a missing
// check.
TEST(Shuffle, AndCheckNeverStartsWithTheItemThatEndedTheLastRound) {
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        engine::Random::seed(seed);
        std::vector<int> round = {1, 2, 3};
        ObjectInSceenInfo::ShuffleArrayAndCheck(round);
        EXPECT_NE(round.front(), 3) << "seed " << seed;
        // The copy is sorted to show that moving the 3 off the front neither loses nor doubles an
        // item.
        std::vector<int> sorted = round;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    }
    // An empty list has no first or last item to compare and must come back empty.
    std::vector<int> empty;
    ObjectInSceenInfo::ShuffleArrayAndCheck(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(Shuffle, RangeArrayIsAPermutationOfTheRange) {
    EXPECT_TRUE(ObjectInSceenInfo::ShuffleRangeArray(0, 0).empty());
    auto four = ObjectInSceenInfo::ShuffleRangeArray(0, 4);
    std::sort(four.begin(), four.end());
    EXPECT_EQ(four, (std::vector<int>{0, 1, 2, 3}));
    // The arguments are a start and a count, not two bounds: 5 and 3 give 5, 6, 7.
    auto shifted = ObjectInSceenInfo::ShuffleRangeArray(5, 3);
    std::sort(shifted.begin(), shifted.end());
    EXPECT_EQ(shifted, (std::vector<int>{5, 6, 7}));
}

TEST(SliceMe, TakesTheFirstItems) {
    const std::vector<int> source = {4, 5, 6, 7};
    EXPECT_EQ(ObjectInSceenInfo::SliceMe(source, 2), (std::vector<int>{4, 5}));
    EXPECT_EQ(ObjectInSceenInfo::SliceMe(source, 4), source);
    EXPECT_TRUE(ObjectInSceenInfo::SliceMe(source, 0).empty());
}

TEST(GetRandomValue, MainMeaningSevenTimesInTenAndTheOthersEvenly) {
    EXPECT_EQ(ObjectInSceenInfo::GetRandomValue({"only"}), "only");
    engine::Random::seed(7);
    std::map<std::string, int> seen;
    // With 20000 draws the standard deviation of the 0.70 share is about 0.003, so the tolerance
    // of 0.02 is wide enough for chance but not for a wrong weight. The two other meanings split
    // the remaining 0.30.
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        ++seen[ObjectInSceenInfo::GetRandomValue({"a", "b", "c"})];
    }
    EXPECT_NEAR(seen["a"] / double(draws), 0.70, 0.02);
    EXPECT_NEAR(seen["b"] / double(draws), 0.15, 0.02);
    EXPECT_NEAR(seen["c"] / double(draws), 0.15, 0.02);
}

// The timer lasts 2 seconds. One second, the frame that changes the screen and 0.9 seconds leave
// it just short of its end, and the last 0.2 seconds carry it past.
TEST(GetTweener, RunsToItsEndAfterTheScreenThatMadeItIsGone) {
    testing_support::HeadlessApp app;
    engine::Object::create("screen");
    bool fired = false;
    ObjectInSceenInfo::getTweener(2)->onComplete([&] { fired = true; });
    app.advance(1);
    engine::World::instance().loadScreen([] { engine::Object::create("next screen"); });
    app.step();
    // Unless the old screen is really gone, a timer that still runs would prove nothing.
    EXPECT_EQ(app.find("screen"), nullptr);
    app.advance(0.9);
    EXPECT_FALSE(fired);
    app.advance(0.2);
    EXPECT_TRUE(fired);
}

// All six starting numbers differ, so a setter that wrote to the wrong axis or mixed up position
// and scale would show.
TEST(ExtensionMethods, SetOneCoordinateAndKeepTheOthers) {
    testing_support::HeadlessApp app;
    auto* o = engine::Object::create("o");
    o->setLocalPosition({1, 2, 3});
    o->setLocalScale({4, 5, 6});
    ExtensionMethods::SetLocalPositionX(*o, 9);
    EXPECT_EQ(o->localPosition(), (engine::Vec3{9, 2, 3}));
    ExtensionMethods::SetLocalPositionY(*o, 8);
    EXPECT_EQ(o->localPosition(), (engine::Vec3{9, 8, 3}));
    ExtensionMethods::SetLocalScaleX(*o, 7);
    EXPECT_EQ(o->localScale(), (engine::Vec3{7, 5, 6}));
}

}  // namespace
