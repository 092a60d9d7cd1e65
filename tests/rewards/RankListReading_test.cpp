// The reading of a ranking reply into rows: shared places, the learner's rows and the row added
// for an unlisted learner, the reward switch, and replies of every broken shape read without
// a fault.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "data/Data_Rank.hpp"
#include "data/TextTrim.hpp"
#include "rewards/Page_Rank.hpp"

namespace {

using Json = JsonText::Json;

Json row(const std::string& dbid, const std::string& name, int num) {
    return Json::object({{"dbid", dbid}, {"name", name}, {"num", num}});
}

/// A global ranking reply whose learner "me1" is 5th by stars with 12 stars.
Json reply(Json stars) {
    // Position 0 of "profile" is the name and of "me" the id; after that both are indexed by
    // ranking. Ranking 1 has value 12 and place 5, ranking 2 has value 30 and place 9.
    return Json::object({{"status", 1},
                         {"profile", Json::array({"小安", 12, 30, 7})},
                         {"me", Json::array({"me1", 5, 9, 11})},
                         {"star_num", std::move(stars)}});
}

// Pulls out the places alone, so that a whole list can be compared in one check.
std::vector<int> places(const std::vector<Data_Rank>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) {
        out.push_back(r.rank);
    }
    return out;
}

// Values 50, 40, 40, 30 give places 1, 2, 2, 4: a tie repeats the place, and the next lower value
// takes its own position in the list, so place 3 is skipped.
TEST(RankListReading, EqualValuesShareAPlaceAndTheNextTakesItsPosition) {
    std::vector<Data_Rank> rows;
    const Json stars = Json::array(
        {row("a", "A", 50), row("b", "B", 40), row("c", "C", 40), row("me1", "小安", 30)});
    const int mine = Page_Rank::ProcessListData(reply(stars), "star_num", 1, rows);
    EXPECT_EQ(places(rows), (std::vector<int>{1, 2, 2, 4}));
    // The result is the learner's index in the list, counted from 0, and not the place: index 3
    // holds place 4. The learner is listed, so no row is added.
    EXPECT_EQ(mine, 3);
    EXPECT_TRUE(rows[3].is_me);
    EXPECT_FALSE(rows[0].is_me);
    EXPECT_EQ(rows[1].name, "B");
    EXPECT_EQ(rows[1].num, 40);
}

TEST(RankListReading, ATieAtTheTopAndRowsAfterAnEarlierReadingArePlacedOnTheirOwn) {
    // The list already holds another ranking's rows: this one still starts at place 1.
    std::vector<Data_Rank> rows{Data_Rank(7, "old", 3, false)};
    const Json stars = Json::array({row("a", "A", 9), row("b", "B", 9), row("c", "C", 8)});
    // Rows are appended and the index counts the whole list: one old row, three read rows, then
    // the added learner at index 4.
    EXPECT_EQ(Page_Rank::ProcessListData(reply(stars), "star_num", 1, rows), 4);
    // Values 9, 9, 8 become 1, 1, 3 although a row stands before them, so positions are counted
    // from the start of this reading. The final 5 is the learner's place from "me".
    EXPECT_EQ(places(rows), (std::vector<int>{7, 1, 1, 3, 5}));
}

TEST(RankListReading, AnUnlistedLearnerIsAddedLastFromMeAndProfile) {
    std::vector<Data_Rank> rows;
    const Json stars = Json::array({row("a", "A", 50), row("b", "B", 40)});
    Json r = reply(stars);
    // Both rankings get the same rows, so the different results below can only come from the
    // ranking number passed in.
    r["correct_num"] = stars;
    EXPECT_EQ(Page_Rank::ProcessListData(r, "star_num", 1, rows), 2);
    // Guards the fixed indexes below; a missing learner row ends the test here.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].rank, 5);
    EXPECT_EQ(rows[2].name, "小安");
    EXPECT_EQ(rows[2].num, 12);
    EXPECT_TRUE(rows[2].is_me);

    // The second ranking takes the second entries.
    std::vector<Data_Rank> correct;
    // The 2 selects me[2] and profile[2], which are place 9 and value 30, where the first call
    // took 5 and 12.
    EXPECT_EQ(Page_Rank::ProcessListData(r, "correct_num", 2, correct), 2);
    EXPECT_EQ(correct[2].rank, 9);
    EXPECT_EQ(correct[2].num, 30);
}

// Both rows carry the id "me1", so both are marked and nothing is added. The returned index is
// that of the last match, 2 and not 0.
TEST(RankListReading, ALearnerListedTwiceIsTheLaterRowAndBothAreMarked) {
    std::vector<Data_Rank> rows;
    const Json stars =
        Json::array({row("me1", "小安", 50), row("b", "B", 40), row("me1", "小安", 30)});
    EXPECT_EQ(Page_Rank::ProcessListData(reply(stars), "star_num", 1, rows), 2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].is_me);
    EXPECT_FALSE(rows[1].is_me);
    EXPECT_TRUE(rows[2].is_me);
}

TEST(RankListReading, NumbersAndIdsWrittenAsTextReadTheSame) {
    std::vector<Data_Rank> rows;
    // The learner's id is the number 42 in "me" but the text "42" in the row, so the two match
    // only if ids are compared in one common form. The row's value "17" must likewise come out as
    // 17.
    Json r = Json::object(
        {{"profile", Json::array({"小安", "12"})},
         {"me", Json::array({42, "3"})},
         {"event_num",
          Json::array({Json::object({{"dbid", "42"}, {"name", "小安"}, {"num", "17"}})})}});
    // Index 0 in a list of one: the ids matched, otherwise a second row would have been added for
    // the learner.
    EXPECT_EQ(Page_Rank::ProcessListData(r, "event_num", 1, rows), 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].is_me);
    EXPECT_EQ(rows[0].num, 17);
}

// One value of the reply's reward key and the switch it should leave behind.
struct RewardedCase {
    const char* name;
    Json value;  // null: the key is absent
    bool expected;
};

// Lets the test library name the case in its messages instead of dumping the object's bytes.
std::ostream& operator<<(std::ostream& os, const RewardedCase& c) {
    return os << c.name;
}

class RankListRewarded : public ::testing::TestWithParam<RewardedCase> {};

// The switch is a static shared by all readings, so the test first sets it to the opposite of the
// expected value. A reading that left it alone would then fail, even where false is expected.
TEST_P(RankListRewarded, SetsTheSwitchFromTheReply) {
    const RewardedCase& c = GetParam();
    Json r = reply(Json::array());
    // A null value means that the key is left out, which is how the "Absent" case is made.
    if (!c.value.is_null()) {
        r["is_rewarded"] = c.value;
    }
    // A value left over from an earlier reading never survives it.
    Data_Rank::is_rewarded = !c.expected;
    std::vector<Data_Rank> rows;
    Page_Rank::ProcessListData(r, "star_num", 1, rows);
    EXPECT_EQ(Data_Rank::is_rewarded, c.expected);
}

// True counts both as a boolean and as the text "true". An absent key, an empty text and a value
// of the wrong type all turn the switch off.
INSTANTIATE_TEST_SUITE_P(RankListReading, RankListRewarded,
                         ::testing::Values(RewardedCase{"Absent", Json(), false},
                                           RewardedCase{"False", Json(false), false},
                                           RewardedCase{"True", Json(true), true},
                                           RewardedCase{"TrueAsText", Json("true"), true},
                                           RewardedCase{"Empty", Json(""), false},
                                           RewardedCase{"NotASwitch", Json::array({1}), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A damaged reply and the complete list it should produce.
struct BrokenCase {
    const char* name;
    Json reply;
    /// The rows read, as (place, name, value, is_me); the learner's row is always last.
    std::vector<std::tuple<int, std::string, int, bool>> rows;
};

std::ostream& operator<<(std::ostream& os, const BrokenCase& c) {
    return os << c.name;
}

class RankListBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(RankListBroken, ReadsWhatItCanAndAddsTheLearner) {
    const BrokenCase& c = GetParam();
    std::vector<Data_Rank> rows;
    const int mine = Page_Rank::ProcessListData(c.reply, "star_num", 1, rows);
    // The loop below indexes the expected rows by the number read, so a difference in length has
    // to end the test first.
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [rank, name, num, isMe] = c.rows[i];
        EXPECT_EQ(rows[i].rank, rank) << i;
        EXPECT_EQ(rows[i].name, name) << i;
        EXPECT_EQ(rows[i].num, num) << i;
        EXPECT_EQ(rows[i].is_me, isMe) << i;
    }
    // In these cases the learner is the last row, whether listed or added, so the index must be
    // one less than the size.
    EXPECT_EQ(mine, static_cast<int>(rows.size()) - 1);
}

// Takes the base by value and returns the changed copy, so the caller's object stays as it was.
Json withStars(Json base, Json stars) {
    base["star_num"] = std::move(stars);
    return base;
}

// Holds the id and one place, as kProfile holds the name and one value: just enough for ranking 1,
// the only one these cases read.
const Json kMe = Json::array({"me1", 5});
const Json kProfile = Json::array({"小安", 12});

// Missing parts of the learner's row fall back to place 0, an empty name or value 0, each on its
// own. In "RowsOfEveryShape" the first four entries are no objects and the next two lack a usable
// number, so all six are skipped and take no place. What remains has values 9, 8, 8 and places 1,
// 2, 2. The last of these is the learner, listed with an unusable name that reads as empty.
INSTANTIATE_TEST_SUITE_P(
    RankListReading, RankListBroken,
    ::testing::Values(
        BrokenCase{"NotAnObject", Json::array({1, 2}), {{0, "", 0, true}}},
        BrokenCase{"Empty", Json::object(), {{0, "", 0, true}}},
        BrokenCase{"NoProfile",
                   Json::object({{"me", kMe}, {"star_num", Json::array()}}),
                   {{5, "", 0, true}}},
        BrokenCase{"ShortProfile",
                   Json::object({{"me", kMe},
                                 {"profile", Json::array({"小安"})},
                                 {"star_num", Json::array()}}),
                   {{5, "小安", 0, true}}},
        BrokenCase{"ProfileNotAnArray",
                   Json::object({{"me", kMe}, {"profile", "小安"}, {"star_num", Json::array()}}),
                   {{5, "", 0, true}}},
        BrokenCase{"NoMe",
                   Json::object({{"profile", kProfile}, {"star_num", Json::array()}}),
                   {{0, "小安", 12, true}}},
        BrokenCase{"ShortMe",
                   Json::object({{"me", Json::array({"me1"})},
                                 {"profile", kProfile},
                                 {"star_num", Json::array()}}),
                   {{0, "小安", 12, true}}},
        // Without the learner's id no row is the learner's, not even one without an id.
        BrokenCase{
            "NoIdAnywhere",
            Json::object({{"profile", kProfile},
                          {"star_num", Json::array({Json::object({{"name", "A"}, {"num", 3}})})}}),
            {{1, "A", 3, false}, {0, "小安", 12, true}}},
        BrokenCase{"RankingNotAnArray",
                   withStars(Json::object({{"me", kMe}, {"profile", kProfile}}), "rows"),
                   {{5, "小安", 12, true}}},
        BrokenCase{"RowsOfEveryShape",
                   withStars(Json::object({{"me", kMe}, {"profile", kProfile}}),
                             Json::array({7, nullptr, "row", Json::array({1}),
                                          Json::object({{"dbid", "a"}, {"name", "A"}}),
                                          Json::object({{"dbid", "b"}, {"num", "many"}}),
                                          Json::object({{"num", 9}}),
                                          Json::object({{"dbid", "c"}, {"num", 8}}),
                                          Json::object({{"dbid", "me1"},
                                                        {"name", Json::array({1})},
                                                        {"num", 8}})})),
                   {{1, "", 9, false}, {2, "", 8, false}, {2, "", 8, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A text and what should be left once the blanks at both ends are cut.
struct TrimCase {
    const char* name;
    std::string text;
    std::string expected;
};

std::ostream& operator<<(std::ostream& os, const TrimCase& c) {
    return os << c.name;
}

class UnicodeTrim : public ::testing::TestWithParam<TrimCase> {};

// Compares whole strings, so a blank cut only in part would fail through its leftover bytes.
TEST_P(UnicodeTrim, CutsEveryWhiteSpaceAroundTheText) {
    EXPECT_EQ(trimmedUnicode(GetParam().text), GetParam().expected);
}

// Several blanks take more than one byte and have to be matched as whole characters. The text in
// "LookAlikeBytes" starts with the same two bytes as blanks cut in "NoBreakAndThin", yet must
// survive. Some literals are split before "Ann" because A is a hex digit: written together, it
// would be read as part of the escape in front of it. Blanks inside a text stay, and a text of
// blanks alone becomes empty.
INSTANTIATE_TEST_SUITE_P(
    RankNames, UnicodeTrim,
    ::testing::Values(TrimCase{"Ascii", " \t小安\n ", "小安"},
                      TrimCase{"FullWidth", "\xE3\x80\x80小安\xE3\x80\x80", "小安"},
                      TrimCase{"NoBreakAndThin",
                               "\xC2\xA0\xE2\x80\x89"
                               "Ann\xE2\x80\xAF",
                               "Ann"},
                      TrimCase{"ByteOrderMark",
                               "\xEF\xBB\xBF"
                               "Ann",
                               "Ann"},
                      TrimCase{"OnlyBlanks", " \xE3\x80\x80\xC2\xA0\t", ""},
                      TrimCase{"InnerSpacesKept", "小\xE3\x80\x80安 A", "小\xE3\x80\x80安 A"},
                      // A character whose last byte looks like a trailing blank's is kept.
                      TrimCase{"LookAlikeBytes", "\xE2\x80\x8B", "\xE2\x80\x8B"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
