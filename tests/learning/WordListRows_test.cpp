// The word list's arithmetic without a screen: rows counted across course headers, the course a
// slider value stands for, where the pinned header stands for rows on screen, and the auto-play's
// next row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learning/WordListRows.hpp"

namespace {

using Kind = WordListRows::PlayStep::Kind;

// A small book: a course with words, one without, and a short last one.
const WordListRows kThreeCourses({5, 0, 2});

WordListRows book(int courses, int words) {
    return WordListRows(std::vector<int>(static_cast<size_t>(courses), words));
}

const WordListRows kForty = book(40, 12);
const WordListRows k320 = book(320, 11);

struct RowCase {
    const char* name;
    const WordListRows* rows;
    int row;
    int course;
    int word;  // -1: the course's header
};

class WordListRowPlace : public ::testing::TestWithParam<RowCase> {};

TEST_P(WordListRowPlace, FindsTheCourseAndWordOfARowAndBack) {
    const RowCase& c = GetParam();
    const WordListRows::Place place = c.rows->placeOf(c.row);
    EXPECT_EQ(place.course, c.course);
    EXPECT_EQ(place.word, c.word);
    if (c.course < 0) {
        EXPECT_FALSE(place.inList());
        return;
    }
    EXPECT_EQ(c.word < 0 ? c.rows->headerRow(c.course) : c.rows->wordRow(c.course, c.word), c.row);
}

INSTANTIATE_TEST_SUITE_P(Books, WordListRowPlace,
                         ::testing::Values(RowCase{"FirstHeader", &kThreeCourses, 0, 0, -1},
                                           RowCase{"FirstWord", &kThreeCourses, 1, 0, 0},
                                           RowCase{"LastWordOfCourse1", &kThreeCourses, 5, 0, 4},
                                           RowCase{"EmptyCourseHeader", &kThreeCourses, 6, 1, -1},
                                           RowCase{"HeaderAfterEmptyCourse", &kThreeCourses, 7, 2,
                                                   -1},
                                           RowCase{"LastRow", &kThreeCourses, 9, 2, 1},
                                           RowCase{"PastTheEnd", &kThreeCourses, 10, -1, -1},
                                           RowCase{"BeforeTheStart", &kThreeCourses, -1, -1, -1},
                                           RowCase{"BigBookCourse2Header", &k320, 12, 1, -1},
                                           RowCase{"BigBookLastHeader", &k320, 319 * 12, 319, -1},
                                           RowCase{"BigBookLastRow", &k320, 320 * 12 - 1, 319, 10},
                                           RowCase{"BigBookPastTheEnd", &k320, 320 * 12, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WordListRows, CountsEveryHeaderAndWordAndRefusesRowsOutsideACourse) {
    EXPECT_EQ(kThreeCourses.totalRows(), 10);
    EXPECT_EQ(k320.totalRows(), 320 * 12);
    EXPECT_EQ(kThreeCourses.wordRow(1, 0), -1);  // the empty course has no word 0
    EXPECT_EQ(kThreeCourses.wordRow(0, 5), -1);
    EXPECT_EQ(kThreeCourses.headerRow(3), -1);
    EXPECT_EQ(WordListRows().totalRows(), 0);
}

struct SliderCase {
    const char* name;
    const WordListRows* rows;
    float value;
    int course;
};

class WordListSlider : public ::testing::TestWithParam<SliderCase> {};

TEST_P(WordListSlider, AValueStandsForItsWholeCourseWithinTheBook) {
    const SliderCase& c = GetParam();
    EXPECT_EQ(c.rows->courseAtSliderValue(c.value), c.course);
}

const WordListRows k45 = book(45, 3);

INSTANTIATE_TEST_SUITE_P(Books, WordListSlider,
                         ::testing::Values(SliderCase{"Start", &kThreeCourses, 0, 0},
                                           SliderCase{"BetweenCourses", &kThreeCourses, 1.7f, 1},
                                           SliderCase{"End", &kThreeCourses, 2, 2},
                                           SliderCase{"FortyFiveNearTheEnd", &k45, 44.7f, 44},
                                           SliderCase{"FortyEnd", &kForty, 39, 39},
                                           SliderCase{"BigBookJustUnderTheEnd", &k320, 318.999f,
                                                      318},
                                           SliderCase{"BigBookEnd", &k320, 319, 319},
                                           SliderCase{"PastTheEnd", &k320, 400, 319},
                                           SliderCase{"BelowTheStart", &k320, -0.5f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WordListSlider, RunsFromTheFirstCourseToTheLastAndNeverBelowZero) {
    EXPECT_EQ(kThreeCourses.sliderMax(), 2);
    EXPECT_EQ(k45.sliderMax(), 44);
    EXPECT_EQ(k320.sliderMax(), 319);
    EXPECT_EQ(book(1, 4).sliderMax(), 0);
    EXPECT_EQ(WordListRows().sliderMax(), 0);
}

// Rows laid out as the page lays them: headers 100 high, words 200, 10 between rows; offset is
// how far the list has scrolled. Every row that reaches into the view is shown.
constexpr float kHeader = 100;
constexpr float kWord = 200;
constexpr float kGap = 10;
constexpr float kView = 1000;

std::vector<WordListRows::ShownRow> shownAt(const WordListRows& rows, float offset) {
    std::vector<WordListRows::ShownRow> shown;
    float top = 0;
    for (int r = 0; r < rows.totalRows() && top < offset + kView; ++r) {
        const float size = rows.placeOf(r).isHeader() ? kHeader : kWord;
        if (top + size > offset) {
            shown.push_back({r, offset - top, size, kGap});
        }
        top += size + kGap;
    }
    return shown;
}

/// The top of a row in the content, as shownAt lays the rows out.
float topOf(const WordListRows& rows, int row) {
    float top = 0;
    for (int r = 0; r < row; ++r) {
        top += (rows.placeOf(r).isHeader() ? kHeader : kWord) + kGap;
    }
    return top;
}

struct PinCase {
    const char* name;
    const WordListRows* rows;
    int row;     // the row whose top ...
    float past;  // ... has scrolled this far above the view's top edge
    int course;  // -1: nothing pinned, not even the slider's course
    bool shown;
    float push;
};

class WordListPin : public ::testing::TestWithParam<PinCase> {};

TEST_P(WordListPin, PinsTheTopCourseAndLetsTheNextHeaderPushIt) {
    const PinCase& c = GetParam();
    const float offset = topOf(*c.rows, c.row) + c.past;
    const WordListRows::Pin pin = c.rows->pinFor(shownAt(*c.rows, offset), kHeader);
    EXPECT_EQ(pin.course, c.course);
    EXPECT_EQ(pin.shown, c.shown);
    EXPECT_FLOAT_EQ(pin.push, c.push);
    EXPECT_GE(pin.push, 0);
    EXPECT_LE(pin.push, kHeader);
}

INSTANTIATE_TEST_SUITE_P(
    Books, WordListPin,
    ::testing::Values(
        // At the very top the list's own header is in view.
        PinCase{"AtTheTop", &kThreeCourses, 0, 0, -1, false, 0},
        PinCase{"InTheFirstHeader", &kThreeCourses, 0, 50, 0, true, 0},
        PinCase{"MidCourse", &kThreeCourses, 2, 20, 0, true, 0},
        // The last word's bottom 50 under the top: the next header is 60 under it.
        PinCase{"LastWordUnderTheTop", &kThreeCourses, 5, 150, 0, true, 50},
        // The top edge in the space under the last word: no row crosses it, the next header
        // stands just under it.
        PinCase{"InTheGapAfterTheLastWord", &kThreeCourses, 5, 205, -1, false, 0},
        // A course without words keeps its own header; only the slider follows.
        PinCase{"EmptyCourse", &kThreeCourses, 6, 40, 1, false, 0},
        PinCase{"HeaderAfterAnEmptyCourse", &kThreeCourses, 7, 30, 2, true, 0},
        PinCase{"FortyMidBook", &kForty, kForty.wordRow(20, 6), 100, 20, true, 0},
        PinCase{"FortyLastWordOfACourse", &kForty, kForty.wordRow(20, 11), 180, 20, true, 80},
        PinCase{"BigBookLastCourse", &k320, k320.wordRow(319, 3), 10, 319, true, 0},
        // Pulled past the end: nothing follows the last row, so it pushes the header too.
        PinCase{"BigBookPulledPastTheEnd", &k320, k320.totalRows() - 1, 180, 319, true, 80}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordListPin, ARowWhollyAboveTheTopIsPassedOverForTheOneCrossingIt) {
    // A list that keeps a row above the view: the row under it is the one at the top.
    const std::vector<WordListRows::ShownRow> shown = {
        {1, 360, kWord, kGap}, {2, 150, kWord, kGap}, {3, -60, kWord, kGap}};
    const WordListRows::Pin pin = kThreeCourses.pinFor(shown, kHeader);
    EXPECT_EQ(pin.course, 0);
    EXPECT_TRUE(pin.shown);
    EXPECT_FLOAT_EQ(pin.push, 0);
    EXPECT_EQ(kThreeCourses.pinFor({}, kHeader).course, -1);
}

TEST(WordListPin, AKeptRowWhollyAboveTheTopPushesTheHeaderNoFurtherThanItsHeight) {
    // The last word of course 1 kept on screen though it lies above the top edge, the next
    // course's header just under the edge.
    const std::vector<WordListRows::ShownRow> shown = {{5, 205, kWord, kGap},
                                                       {6, -5, kHeader, kGap}};
    const WordListRows::Pin pin = kThreeCourses.pinFor(shown, kHeader);
    EXPECT_EQ(pin.course, 0);
    EXPECT_FLOAT_EQ(pin.push, kHeader);
}

struct PlayCase {
    const char* name;
    const WordListRows* rows;
    int last;
    Kind kind;
    int row;
    bool followed;
};

class WordListPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(WordListPlay, SkipsHeadersAndFollowsAllButTheFirstAndLastWords) {
    const PlayCase& c = GetParam();
    const WordListRows::PlayStep step = c.rows->nextToPlay(c.last);
    EXPECT_EQ(step.kind, c.kind);
    if (c.kind != Kind::Finish) {
        EXPECT_EQ(step.row, c.row);
        EXPECT_EQ(step.followed, c.followed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Books, WordListPlay,
    ::testing::Values(PlayCase{"FirstHeader", &kThreeCourses, -1, Kind::SkipHeader, 0, false},
                      PlayCase{"FirstWordNotFollowed", &kThreeCourses, 0, Kind::Speak, 1, false},
                      PlayCase{"SecondWordFollowed", &kThreeCourses, 1, Kind::Speak, 2, true},
                      PlayCase{"EmptyCourseHeader", &kThreeCourses, 5, Kind::SkipHeader, 6, false},
                      PlayCase{"NextHeader", &kThreeCourses, 6, Kind::SkipHeader, 7, false},
                      PlayCase{"NearTheEndNotFollowed", &kThreeCourses, 7, Kind::Speak, 8, false},
                      PlayCase{"LastRowSpoken", &kThreeCourses, 9, Kind::Finish, -1, false},
                      PlayCase{"MovedBeforeTheStart", &kThreeCourses, -2, Kind::Finish, -1, false},
                      PlayCase{"BigBookCourseHeader", &k320, 11, Kind::SkipHeader, 12, false},
                      PlayCase{"BigBookMid", &k320, 12, Kind::Speak, 13, true},
                      PlayCase{"BigBookLastWord", &k320, 320 * 12 - 2, Kind::Speak, 320 * 12 - 1,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
