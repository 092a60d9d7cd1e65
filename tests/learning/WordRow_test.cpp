// The word row and its collection mark: what a row shows of a word with and without notation at
// each font size, the sign and colours of a word answered wrong in both modes, what recycling
// leaves behind, and the mark's cycle, sounds, bounce and learning record in user.db.

#include <gtest/gtest.h>

#include <string>

#include "data/GameManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "learning/Check_Multiple_Script.hpp"
#include "learning/Item_Word.hpp"
#include "resources/screens/WordParts.hpp"
#include "screens/Button_Sound.hpp"
#include "screens/Theme.hpp"
#include "tests/learning/WordFixture.hpp"

namespace {

using engine::Object;
using word_testing::makeWord;
using word_testing::WordFixture;

/// A row made from the template in a 1080-wide holder, as a list makes it.
struct Row {
    // The fixture f is built before this body runs, so its canvas exists. The mode is set before
    // the template is instantiated, so anything the row reads while it is being built already sees
    // the mode under test.
    explicit Row(bool dark = false) {
        GameManager::isDarkMode = dark;
        holder = Object::create("list", f.canvas);
        auto& rect = engine::RectTransform::of(*holder);
        // Both anchors lie on the canvas's top edge and span its width, so a size delta of 0
        // across takes the full canvas width, while the 1000 is the holder's own height.
        rect.setAnchors({0, 1}, {1, 1});
        rect.setPivot({0.5f, 1});
        rect.setSizeDelta({0, 1000});
        Object* o = engine::ResourceCatalog::instantiate(Item_Word::Template, holder);
        item = o->getComponent<Item_Word>();
    }

    float englishY() const { return item->englishTextUGUI->rectTransform().anchoredPosition().y; }
    void setEnglishY(float y) const {
        auto& rect = item->englishTextUGUI->rectTransform();
        rect.setAnchoredPosition({rect.anchoredPosition().x, y});
    }
    float padding() const { return item->Top_VerticalLG->padding.top; }
    bool wrongShown() const { return item->wrongSignGO->activeSelf(); }

    // Declared first, so it is built before the tree is and destroyed after the other members. The
    // two pointers below own nothing; they point into the object tree under its canvas.
    WordFixture f;
    Object* holder = nullptr;
    Item_Word* item = nullptr;
};

/// An anchored Y that no rule sets, to see whether a case leaves the English word where it was.
constexpr float kUntouched = -77;

struct LayoutCase {
    const char* name;
    bool openKK;
    const char* phonetic;
    int fontSize;
    float padding;
    float englishY;  // kUntouched: kept
    bool notationLine;
};

// Lets GoogleTest print a failing case by its name; without it the struct would be printed as raw
// bytes. It has to stay in the namespace of LayoutCase to be found.
std::ostream& operator<<(std::ostream& os, const LayoutCase& c) {
    return os << c.name;
}

class RowLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RowLayout, PlacesTheLabelsByNotationAndFontSize) {
    const LayoutCase c = GetParam();
    // The row exists before openKK and fontSize are set, and no frame runs before the checks, so a
    // case passes only if SetItemData itself reads both settings when it fills the row.
    Row row;
    GameManager::openKK = c.openKK;
    GameManager::fontSize = c.fontSize;
    // Set before the fill, so a rule that moves the word overwrites it: KKSmall ends at -98, while
    // KKMedium must still read -77 afterwards.
    row.setEnglishY(kUntouched);
    row.item->SetItemData(makeWord(7, "apple", c.phonetic, "蘋果；蘋果樹"), 3);

    EXPECT_FLOAT_EQ(row.padding(), c.padding);
    EXPECT_FLOAT_EQ(row.englishY(), c.englishY);
    // The notation goes in its own font and colour on a first line above the meanings. Without it
    // the text must begin at "[n.]", with no empty tags and no leading line break, also when
    // openKK is on but the phonetic is empty.
    const std::string expected = c.notationLine
                                     ? std::string("<font=kk_font><color=#000000A0>") + c.phonetic +
                                           "</color></font>\n[n.] 蘋果；蘋果樹"
                                     : "[n.] 蘋果；蘋果樹";
    EXPECT_EQ(row.item->chineseTextUGUI->text(), expected);
}

// The top padding grows with the font size, 103, 103, 105 with a notation line and 105, 110, 115
// without. The English word is moved in just two situations: to -98 at size 0 with notation, and
// to -105 at size 1 without.
INSTANTIATE_TEST_SUITE_P(
    Row, RowLayout,
    ::testing::Values(LayoutCase{"KKSmall", true, "ˈæpḷ", 0, 103, -98, true},
                      LayoutCase{"KKMedium", true, "ˈæpḷ", 1, 103, kUntouched, true},
                      LayoutCase{"KKLarge", true, "ˈæpḷ", 2, 105, kUntouched, true},
                      LayoutCase{"NoKKSmall", false, "ˈæpḷ", 0, 105, kUntouched, false},
                      LayoutCase{"NoKKMedium", false, "ˈæpḷ", 1, 110, -105, false},
                      LayoutCase{"NoKKLarge", false, "ˈæpḷ", 2, 115, kUntouched, false},
                      // A word without notation shows as with the notation switched off.
                      LayoutCase{"KKOnWordWithout", true, "", 1, 110, -105, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The light rows use black at alpha A0, 160 of 255 or about 63 percent; the dark row uses white at
// AA, 170 of 255 or about 67 percent. The rest of the markup is the same in both modes.
TEST(Row, ANotationLineInDarkModeIsLightAndTranslucent) {
    Row row(true);
    GameManager::openKK = true;
    GameManager::fontSize = 0;
    row.item->SetItemData(makeWord(7, "apple", "ˈæpḷ", "蘋果"), 0);
    EXPECT_EQ(row.item->chineseTextUGUI->text(),
              "<font=kk_font><color=#FFFFFFAA>ˈæpḷ</color></font>\n[n.] 蘋果");
}

struct ColourCase {
    const char* name;
    bool dark;
    bool wrong;
    const char* colour;
};

std::ostream& operator<<(std::ostream& os, const ColourCase& c) {
    return os << c.name;
}

class RowColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(RowColour, TintsTheWordAndShowsTheSignOfAWrongAnswer) {
    const ColourCase c = GetParam();
    Row row(c.dark);
    // The flag has to be on the word before SetItemData, because the colour and the sign are
    // checked straight after the fill with no frame between.
    auto word = makeWord(7, "apple");
    word->is_wrong = c.wrong;
    row.item->SetItemData(word, 0);
    EXPECT_EQ(row.item->english_color, c.colour);
    // The colour tag is left open on purpose of the format: the word is the last thing in the
    // label, so the tint runs to its end, as in "<color=#C62828>apple".
    EXPECT_EQ(row.item->englishTextUGUI->text(), std::string("<color=") + c.colour + ">apple");
    EXPECT_EQ(row.wrongShown(), c.wrong);
}

// All four pairings of the two flags, since the wrong colour depends on the mode too. Only the
// plain dark colour carries an alpha, DD, which is 221 of 255 or about 87 percent.
INSTANTIATE_TEST_SUITE_P(Row, RowColour,
                         ::testing::Values(ColourCase{"Light", false, false, "#000000"},
                                           ColourCase{"LightWrong", false, true, "#C62828"},
                                           ColourCase{"Dark", true, false, "#FFFFFFDD"},
                                           ColourCase{"DarkWrong", true, true, "#E76190"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Row, AWrongWordFilledBeforeTheRowStartsKeepsItsSign) {
    // A list fills a new row in the frame that makes it, before the row's first frame.
    Row row;
    // The sign is hidden in a fresh row, so the later check can only pass through the fill.
    EXPECT_FALSE(row.wrongShown());
    auto word = makeWord(7, "apple");
    word->is_wrong = true;
    row.item->SetItemData(word, 0);
    // These frames let the row's own start-up run after the fill. A start-up step that hid the
    // sign would undo what SetItemData has just shown.
    row.f.app.step(2);
    EXPECT_TRUE(row.wrongShown());
}

TEST(Row, ARecycledRowShowsOnlyItsNewWord) {
    Row row;
    GameManager::openKK = true;
    // Size 1 is the size at which a word without notation moves the English label and a word with
    // notation leaves it alone, so this pair of fills shows what carries over.
    GameManager::fontSize = 1;
    auto wrong = makeWord(7, "apple", "");
    wrong->is_wrong = true;
    wrong->is_toggled = 2;
    row.item->SetItemData(wrong, 4);  // without notation at size 1: the word moves to -105
    ASSERT_FLOAT_EQ(row.englishY(), -105);

    // The new word differs from the old in each thing checked below: it is not wrong, has no mark,
    // has a notation and gets index 5 instead of 4. A value left from the first fill would
    // therefore show.
    row.item->SetItemData(makeWord(8, "banana", "bəˈnænə", "香蕉"), 5);
    EXPECT_FALSE(row.wrongShown());
    EXPECT_EQ(row.item->englishTextUGUI->text(), "<color=#000000>banana");
    EXPECT_EQ(row.item->check_Multiple_Script->currentNum, 0);
    EXPECT_EQ(row.item->button_Sound->soundString, "clip_banana");
    EXPECT_EQ(row.item->button_Sound->soundIndex, 5);
    // 103 is the padding for size 1 with notation; the first word had 110, so the padding is set
    // again on each of these fills.
    EXPECT_FLOAT_EQ(row.padding(), 103);
    // The one thing a row keeps from its last word: at size 1 no rule moves the word back.
    EXPECT_FLOAT_EQ(row.englishY(), -105);
}

TEST(Row, HasOneFixedHeightWhateverItsMeanings) {
    Row row;
    // Measured before any word is set, as the height that a filled row must still have.
    const float empty = engine::RectTransform::of(row.item->object()).rect().height;
    row.item->SetItemData(
        makeWord(7, "apple", "ˈæpḷ", "蘋果；蘋果樹；一種常見的水果，吃起來又脆又甜，還有很多品種"),
        0);
    // Layout gets two frames to react to the long meaning before the row is measured again.
    row.f.app.step(2);
    // Keeps the next check from passing on a row that has collapsed to nothing, where 0 would
    // equal 0.
    EXPECT_GT(empty, 200);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(row.item->object()).rect().height, empty);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(row.item->object()).rect().width, 1080);
}

TEST(Row, TheDetailButtonOpensTheDetailWindowWithoutAWord) {
    Row row;
    row.item->SetItemData(makeWord(7, "apple"), 0);
    row.f.app.step(2);
    row.f.tap(&row.item->WordDetailButton->object());
    // No page manager runs here, which says which window was asked for.
    EXPECT_TRUE(row.f.app.logged("no main screen for the window worddetail"));
}

TEST(Row, ItsSpeakerPlaysTheWordAndReportsItsIndex) {
    // Row builds its fixture without arguments, so this test sets up its own, with the clip that
    // the speaker is to play, and repeats the holder and template steps.
    WordFixture f({{"clip_apple", 0.25}});
    Object* holder = Object::create("list", f.canvas);
    engine::RectTransform::of(*holder).stretchToParent();
    auto* item = engine::ResourceCatalog::instantiate(Item_Word::Template, holder)
                     ->getComponent<Item_Word>();
    item->SetItemData(makeWord(7, "apple"), 6);
    f.app.step(2);
    f.tap(&item->button_Sound->object());
    EXPECT_EQ(f.played(), std::vector<std::string>{"clip_apple"});
    // The index is the second argument of SetItemData. It reaches the manager through the tap, so
    // whoever reads soundButtonIndex can tell which row's speaker was used.
    EXPECT_EQ(GameManager::me->soundButtonIndex, 6);
}

// ---- The collection mark ----

/// A mark alone, as the lesson's question panels place it, centred on a 1080 x 1920 canvas.
struct Mark {
    // The mark is built in a detached tree and attached once complete. Attaching hands the tree
    // over to the canvas, so the mark is then looked up again by the name it was given, and two
    // frames run before a test calls Init.
    explicit Mark(bool dark = false) {
        GameManager::isDarkMode = dark;
        auto tree = Object::createDetached("panel");
        engine::RectTransform::of(*tree).stretchToParent();
        word_parts::mark(tree.get(), "Mark", {0.5f, 0.5f}, {0, 0}, 100);
        Object* panel = Object::attach(std::move(tree), f.canvas);
        mark = panel->findChild("Mark")->getComponent<Check_Multiple_Script>();
        f.app.step(2);
    }

    // Exactly one star may be active. The check is non-fatal because a fatal one cannot be used in
    // a function that returns a value; if it fails, both on still gives 0 and both off gives 1.
    int shownStar() const {
        const bool none = mark->Stars[0]->activeSelf();
        const bool marked = mark->Stars[1]->activeSelf();
        EXPECT_NE(none, marked);
        return none ? 0 : 1;
    }
    engine::Color colour() const { return mark->TopImage_Image->color(); }
    void tap() { f.tap(&mark->object()); }

    struct Record {
        long long is_toggled, correct, incorrect;
        std::string learn_time;
    };
    // The numbers are fetched one column at a time. The time is text and comes as a list of rows,
    // so a word without a record gives an empty string instead of an index past the end.
    Record record(int id) const {
        const auto path = f.data.userDb();
        const auto q = [&](const char* column) {
            return data_testing::scalar(
                path, std::string("SELECT ") + column + " FROM LearningRecord WHERE id = ?", {id});
        };
        const auto times =
            data_testing::column(path, "SELECT learn_time FROM LearningRecord WHERE id = ?", {id});
        return {q("is_toggled"), q("correct_answer"), q("incorrect_answer"),
                times.empty() ? "" : times.front()};
    }
    // Counts the whole table, not one id, so a second row or one written under a wrong id is
    // noticed as well.
    long long records() const {
        return data_testing::scalar(f.data.userDb(), "SELECT count(*) FROM LearningRecord");
    }

    WordFixture f;
    Check_Multiple_Script* mark = nullptr;
};

// Compares all four channels, alpha included, with a small tolerance for float rounding.
void expectColour(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(Mark, ATapCyclesThroughTheThreeCollectionsAndBackWithTheirColoursAndSounds) {
    Mark m;
    auto word = makeWord(7, "apple");
    m.mark->Init(word);
    // Fatal, because the loop below indexes the colours up to 3.
    ASSERT_EQ(m.mark->Colors.size(), 4U);
    EXPECT_EQ(m.shownStar(), 0);
    EXPECT_TRUE(m.mark->lineForDarkGO->activeSelf());
    expectColour(m.colour(), m.mark->Colors[0]);

    // Four taps from 0 pass 1, 2 and 3 and wrap to 0. The mark writes each step into the shared
    // word object as well, so the list that holds the word sees it without asking the mark.
    for (int expected : {1, 2, 3, 0}) {
        m.tap();
        EXPECT_EQ(m.mark->currentNum, expected);
        EXPECT_EQ(word->is_toggled, expected);
        EXPECT_EQ(m.shownStar(), expected == 0 ? 0 : 1);
        EXPECT_EQ(m.mark->lineForDarkGO->activeSelf(), expected == 0);
        expectColour(m.colour(), m.mark->Colors[static_cast<size_t>(expected)]);
        // Frames between the taps give the bounce of the last one time to play out before the
        // finger comes down again.
        m.f.app.step(40);
    }
    // The three taps that set a mark share one sound; the last, which takes it from 3 back to 0,
    // has its own.
    EXPECT_EQ(m.f.played(), (std::vector<std::string>{"button_press", "button_press",
                                                      "button_press", "bubble_break03"}));
}

/// The picture on the star element that the mark shows now.
std::string shownPicture(const Mark& m) {
    // Marks 1, 2 and 3 share the second star element, so being active does not tell them apart;
    // only its picture does.
    const auto& star = m.mark->Stars[static_cast<size_t>(m.shownStar())];
    const auto* image = star->getComponent<engine::Image>();
    return image ? image->picture : "";
}

struct MarkLook {
    int mark;
    const char* picture;
};

// Ordered by mark number, because the test below also uses the mark as an index into this table,
// and in the order in which taps reach them.
constexpr MarkLook kMarkLooks[] = {{0, "mark_none"}, {1, "mark_1"}, {2, "mark_2"}, {3, "mark_3"}};

TEST(Mark, EachCollectionShowsItsOwnPictureAndColourWhetherTappedOrInitialised) {
    Mark m;
    auto word = makeWord(7, "apple");
    m.mark->Init(word);
    ASSERT_EQ(m.mark->Colors.size(), std::size(kMarkLooks));
    for (const auto& [mark, picture] : kMarkLooks) {
        SCOPED_TRACE(mark);
        // Mark 0 is already there after Init and needs no tap; each later entry needs one, as the
        // table follows the tap order.
        while (m.mark->currentNum != mark) {
            m.tap();
            m.f.app.step(40);
        }
        EXPECT_EQ(shownPicture(m), picture);
        expectColour(m.colour(), m.mark->Colors[static_cast<size_t>(mark)]);
        for (const auto& other : kMarkLooks) {
            if (other.mark != mark) {
                const auto& c = m.mark->Colors[static_cast<size_t>(other.mark)];
                // Alpha is left out, so two marks that differ only in transparency would count as
                // the same colour.
                EXPECT_FALSE(c.r == m.colour().r && c.g == m.colour().g && c.b == m.colour().b)
                    << "mark " << other.mark << " has the same colour";
            }
        }
    }
    // A recycled row shows another word's mark through Init alone, in either order.
    for (int mark : {3, 1, 2, 0}) {
        // The order 3, 1, 2, 0 jumps and goes backwards, so Init has to set the picture from the
        // word's value whatever was shown before.
        word->is_toggled = mark;
        m.mark->Init(word);
        EXPECT_EQ(shownPicture(m), kMarkLooks[mark].picture) << mark;
    }
}

TEST(Mark, TheFirstTapOnANeverAnsweredWordMakesItsRecordAndLaterTapsChangeOnlyTheMark) {
    Mark m;
    auto word = makeWord(7, "apple");
    m.mark->Init(word);
    m.tap();
    EXPECT_TRUE(word->is_Inserted_flag);
    auto r = m.record(7);
    // Marking is not answering: the new record holds the mark, but both counts are 0 and the time
    // is a fixed early one, not the time of the tap.
    EXPECT_EQ(r.is_toggled, 1);
    EXPECT_EQ(r.correct, 0);
    EXPECT_EQ(r.incorrect, 0);
    EXPECT_EQ(r.learn_time, "2000-01-01 00:00:00");

    // Answers come in meanwhile; the mark must leave them alone.
    data_testing::exec(m.f.data.userDb(),
                       "UPDATE LearningRecord SET correct_answer = 3, incorrect_answer = 1, "
                       "learn_time = '2024-03-04 10:00:00' WHERE id = 7");
    m.f.app.step(40);
    // The second tap moves the mark from 1 to 2. Writing the whole row from what the word object
    // knows would bring back the zeros, so the 3, the 1 and the 2024 time prove that only the mark
    // is updated.
    m.tap();
    r = m.record(7);
    EXPECT_EQ(r.is_toggled, 2);
    EXPECT_EQ(r.correct, 3);
    EXPECT_EQ(r.incorrect, 1);
    EXPECT_EQ(r.learn_time, "2024-03-04 10:00:00");
    EXPECT_EQ(m.records(), 1);
}

TEST(Mark, AWordWithARecordIsUpdatedNeverInsertedAgain) {
    Mark m;
    data_testing::exec(m.f.data.userDb(),
                       "INSERT INTO LearningRecord VALUES (9, 3, 5, 2, '2024-01-01 08:00:00')");
    auto word = makeWord(9, "cherry");
    // The word is made by hand and not read from the database, so its mark and its inserted flag
    // are set here to agree with the row just written.
    word->is_toggled = 3;
    word->is_Inserted_flag = true;
    m.mark->Init(word);
    EXPECT_EQ(m.shownStar(), 1);
    m.tap();
    const auto r = m.record(9);
    // The tap wraps 3 to 0, and the record stays with mark 0; deleting it would lose the 5 correct
    // answers.
    EXPECT_EQ(r.is_toggled, 0);
    EXPECT_EQ(r.correct, 5);
    EXPECT_EQ(r.learn_time, "2024-01-01 08:00:00");
    EXPECT_EQ(m.records(), 1);
}

TEST(Mark, WithoutAWordItCyclesButWritesNothing) {
    Mark m;
    m.mark->Init(nullptr);
    m.tap();
    EXPECT_EQ(m.mark->currentNum, 1);
    // The mark still answers taps with no word behind it, but with no id to write under the table
    // must stay empty.
    EXPECT_EQ(m.records(), 0);
}

TEST(Mark, InDarkModeMarkZeroIsClearAndTheMarkTranslucent) {
    Mark m(true);
    m.mark->Init(makeWord(7, "apple"));
    // In dark mode TransparentColor stands in for the first entry of Colors at mark 0 only; after
    // the tap the mark takes Colors[1], as in light mode. The translucency comes from the group's
    // alpha, not from these colours.
    expectColour(m.colour(), m.mark->TransparentColor);
    EXPECT_FLOAT_EQ(m.mark->CG->alpha, 0.85f);
    m.tap();
    expectColour(m.colour(), m.mark->Colors[1]);
}

TEST(Mark, AMarkOutsideTheDarkLookKeepsItsColoursInDarkMode) {
    GameManager::isDarkMode = true;
    WordFixture f;
    auto tree = Object::createDetached("panel");
    engine::RectTransform::of(*tree).stretchToParent();
    auto* mark = word_parts::mark(tree.get(), "Mark", {0.5f, 0.5f}, {0, 0}, 100);
    // Cleared while the tree is still detached, so it is in place before the mark joins the canvas
    // and before Init picks the colour.
    mark->isNormalDark = false;
    // A copy taken before attaching, so the comparison is with the colour as built even if the
    // list were changed later.
    const engine::Color none = mark->Colors[0];
    Object::attach(std::move(tree), f.canvas);
    mark->Init(makeWord(7, "apple"));
    expectColour(mark->TopImage_Image->color(), none);
    EXPECT_FLOAT_EQ(mark->CG->alpha, 1);
}

TEST(Mark, SinksUnderTheFingerAndWobblesBackOnRelease) {
    Mark m;
    m.mark->Init(makeWord(7, "apple"));
    Object* o = &m.mark->object();
    const float press = m.mark->scale;
    ASSERT_LT(press, 1);
    m.f.press(o);
    m.f.app.advance(0.15);
    EXPECT_FLOAT_EQ(o->localScale().x, press);

    // How deep the press sinks the mark, and the measure of the whole wobble. With a scale of 0.9
    // it would be 0.1, and the turning points would be 1.1, 0.95, 1.025 and 0.9875 before the mark
    // rests at 1.
    const float mm = 1 - press;
    m.f.release(o);
    std::vector<float> peaks;
    float last = o->localScale().x;
    int direction = 0;
    for (int i = 0; i < 45; ++i) {
        m.f.app.step();
        const float now = o->localScale().x;
        // Changes within 1e-6 count as standing still, so rounding noise or a flat frame is not
        // taken for a turn.
        const int d = now > last + 1e-6f ? 1 : now < last - 1e-6f ? -1 : 0;
        // A turn is where the movement reverses, and the value before the reversal is the extreme.
        // The first rise from the pressed size has no earlier direction and so adds none.
        if (d != 0 && direction != 0 && d != direction) {
            peaks.push_back(last);
        }
        if (d != 0) {
            direction = d;
        }
        last = now;
    }
    // Fatal, because the four entries are indexed next; it also rules out extra swings.
    ASSERT_EQ(peaks.size(), 4U);
    EXPECT_NEAR(peaks[0], 1 + mm, 1e-4f);
    // Each swing after the first is half as far from 1 as the one before and on the other side.
    EXPECT_NEAR(peaks[1], 1 - mm / 2, 1e-4f);
    EXPECT_NEAR(peaks[2], 1 + mm / 4, 1e-4f);
    EXPECT_NEAR(peaks[3], 1 - mm / 8, 1e-4f);
    EXPECT_FLOAT_EQ(last, 1);
}

}  // namespace
