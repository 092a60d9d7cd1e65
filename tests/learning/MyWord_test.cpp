// The my-words page: what the statistics board makes of the learner's numbers (labels, live and
// grey list buttons, the rate and its rings), and the page opened from the hub's button on a
// learner's records, starting a lesson on a list and leaving for the hub.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "data/DBManager.hpp"
#include "data/GameManager.hpp"
#include "data/SoundManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "learning/Page_MyWord.hpp"
#include "learning/StatisticsBoard.hpp"
#include "learning/Window_LessonType.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using engine::Object;

// Checks the my-words statistics at two levels: the arithmetic and wording of StatisticsBoard on
// plain numbers, then the same results on a page opened through the hub. Rows of BoardCase feed
// one parameterised test. The page tests build HubToMyWords, write learning records and call
// open(), which starts the page manager, clicks the hub's button and hands back the page. Records
// and the GameManager totals have to be in place before open(), because the tests read the page
// without refreshing it. What a click selects is read back from static members of Page_Index and
// Window_LessonType.
struct BoardCase {
    const char* name;
    std::array<int, 5> words;
    // Wide integers, because a percentage multiplies by 100 first: 30,000,000 right answers become
    // 3,000,000,000, above the 2,147,483,647 a 32-bit int can hold.
    long long correct;
    long long answers;
    int rate;
    std::array<bool, 5> live;  // collections 1 to 3, often wrong, suggested review
};

class MyWordBoard : public ::testing::TestWithParam<BoardCase> {};

TEST_P(MyWordBoard, CountsRatesAndWhichListsCanStartALesson) {
    const BoardCase& c = GetParam();
    StatisticsBoard::Numbers numbers;
    numbers.words = c.words;
    numbers.correct = c.correct;
    numbers.answers = c.answers;
    const StatisticsBoard board(numbers);
    EXPECT_EQ(board.Rate(), c.rate);
    // The rings follow the truncated rate, not the exact quotient: 7 of 9 fills 0.77, not 0.777,
    // so ring and text agree.
    EXPECT_FLOAT_EQ(board.RingFill(), static_cast<float>(c.rate) / 100);
    EXPECT_EQ(board.PercentText(), std::to_string(c.rate) + "<size=70> %");
    for (int i = 0; i < StatisticsBoard::Collections; ++i) {
        EXPECT_EQ(board.CollectionLive(i), c.live[static_cast<size_t>(i)]) << "collection " << i;
        // The count sits inside the rich-text tags, and the label ends without closing them; the
        // comparison is exact, so a change to colour or size in the label has to be made here too.
        EXPECT_EQ(board.CollectionLabel(i), "收藏單字<color=#11D2DB><size=40> </size><size=55>(" +
                                                std::to_string(c.words[static_cast<size_t>(i)]) +
                                                ")");
    }
    EXPECT_EQ(board.WrongLive(), c.live[3]);
    EXPECT_EQ(board.SuggestLive(), c.live[4]);
}

// The last argument turns each row's name into the test's name. Test names may hold only letters,
// digits and underscores and must differ within the suite, so a new row needs a name without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Learners, MyWordBoard,
    ::testing::Values(
        BoardCase{"NewLearner", {0, 0, 0, 0, 0}, 0, 0, 0, {false, false, false, false, false}},
        // 77.7 is shown as 77: the rate is truncated.
        BoardCase{"SevenOfNine", {1, 0, 0, 1, 3}, 7, 9, 77, {true, false, false, true, true}},
        BoardCase{"AllRight", {0, 2, 5, 0, 4}, 12, 12, 100, {false, true, true, false, true}},
        BoardCase{"OneMarkedWordOnly", {0, 0, 1, 0, 1}, 0, 0, 0, {false, false, true, false, true}},
        // Counts too large for the hundredfold in a plain int still give the right rate.
        BoardCase{"ManyAnswers",
                  {0, 0, 0, 3, 3},
                  30'000'000,
                  40'000'000,
                  75,
                  {false, false, false, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

/// The hub on the database and player-data services, with the page manager loading pages onto a
/// canvas and windows onto a layer over it; the my-words page and the lesson-type window are the
/// real ones.
class HubToMyWords {
public:
    // The services come up before the pages that use them. memoryOnly is set while the store is
    // still detached, so the flag already holds when the object joins the scene. The closing wait
    // lets the missions load, since the constructor would otherwise hand over a hub whose mission
    // table is still empty.
    HubToMyWords() {
        f.app.setScreenSize(1080, 1920);
        f.app.setLocalTime(engine::DateTime(2024, 3, 4, 10, 0, 0));
        auto store = Object::createDetached("store");
        store->addComponent<DBManager>()->memoryOnly = true;
        Object::attach(std::move(store), nullptr);
        f.services->addComponent<SoundManager>();
        Object* state = Object::create("state");
        state->setActive(false);  // its fields only
        state->addComponent<GameManager>();
        canvas = Object::create("canvas");
        canvas->addComponent<engine::Canvas>()->setReferenceResolution({1080, 1920});
        windows = Object::create("windows", canvas);
        engine::RectTransform::of(*windows).stretchToParent();
        register_PagePrefab_Index();
        register_PagePrefab_MyWord();
        register_WindowPrefab_LessonType();
        // A constructor cannot use the ASSERT macros, which return a value-less result, so a
        // timeout here is reported but the test carries on.
        EXPECT_TRUE(f.app.runUntil([] { return !Page_Mission::missionDict.empty(); }, 600));
    }

    /// A learning record: a word's mark and its answers.
    void record(int id, int mark, int correct, int incorrect) {
        // The values are word id, mark, right answers, wrong answers and time. The time lies three
        // days before the clock set in the constructor, which keeps the result independent of the
        // day the tests run.
        data_testing::exec(f.userDb(), "INSERT INTO LearningRecord VALUES (?, ?, ?, ?, ?)",
                           {id, mark, correct, incorrect, "2024-03-01 10:00:00"});
    }

    /// Starts the page manager with the hub, then taps the hub's my-words button.
    Page_MyWord* open() {
        // The manager stays detached until its three parents are set, so it never runs without a
        // place for pages or windows. Windows and cover share one layer here.
        auto manager = Object::createDetached("manager");
        auto* ui = manager->addComponent<UIController>();
        ui->PAGE_TRANS = canvas;
        ui->WINDOW_TRANS = windows;
        ui->COVER_TRANS = windows;
        Object::attach(std::move(manager), nullptr);
        // The hub's static handle fills once the hub exists; clicking before that would go through
        // an empty handle.
        EXPECT_TRUE(f.app.runUntil([] { return static_cast<bool>(Page_Index::me); }, 120));
        Page_Index::me->openPageButton_MyWord->click();
        EXPECT_TRUE(f.app.runUntil([this] { return page() != nullptr; }, 120));
        // page() answers as soon as the page is active, so two more frames run before a test reads
        // its labels. The result is null if the page did not come up in time, which is why callers
        // assert on it first.
        f.app.step(2);
        return page();
    }

    // An object that exists but is still inactive, itself or through a parent, counts as not open,
    // so the wait in open() does not end too early.
    Page_MyWord* page() const {
        Object* o = f.app.find("canvas/PagePrefab_MyWord");
        return o != nullptr && o->activeInHierarchy() ? o->getComponent<Page_MyWord>() : nullptr;
    }

    data_testing::DataFixture f;
    Object* canvas = nullptr;
    Object* windows = nullptr;
};

// An empty handle counts as not shown. The object's own flag decides, so a hidden parent does not
// change the answer.
bool shown(const engine::Handle<Object>& o) {
    return o && o->activeSelf();
}

// The same test for a component, by way of its object. For a Handle<Object> both overloads fit and
// the plain function above wins.
template <class T>
bool shown(const engine::Handle<T>& c) {
    return c && c->object().activeSelf();
}

TEST(MyWordPage, OpensFromTheHubWithTheLearnersCountsRateAndBoard) {
    // Three records supply all the numbers: 3 and 4 right answers make 7, the two wrong ones make
    // 9 in total, and the marks 1, 3 and 0 put one word each in the first and third collections.
    HubToMyWords hub;
    hub.record(1, 1, 3, 0);
    hub.record(2, 3, 4, 2);
    hub.record(3, 0, 0, 0);
    data_testing::exec(hub.f.userDb(), "INSERT INTO EnglishBookRecord VALUES (0, 3, '3,2')");
    GameManager::totalFinishCourse = 6;
    GameManager::totalDefeats = 41;
    GameManager::totalFinishGame = 2;
    Page_MyWord* page = hub.open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(hub.f.app.logged("SAVE: Open Page myword"));

    // The second collection is empty, one word has wrong answers, and the suggested list counts
    // all three words, including the one with no mark and no answers.
    EXPECT_EQ(page->values, (std::array<int, 5>{1, 0, 1, 1, 3}));
    EXPECT_EQ(page->CheckedWordText[0]->text(),
              "收藏單字<color=#11D2DB><size=40> </size><size=55>(1)");
    const std::array<bool, 3> live{true, false, true};
    // Each list has a live and a grey button, and exactly one of the pair may show.
    for (size_t i = 0; i < live.size(); ++i) {
        EXPECT_EQ(shown(page->CheckedWordButton[i]), live[i]) << i;
        EXPECT_EQ(shown(page->CheckedWordButtonGray[i]), !live[i]) << i;
    }
    EXPECT_TRUE(shown(page->WrongWordButton));
    EXPECT_FALSE(shown(page->WrongWordButtonGray));
    EXPECT_TRUE(shown(page->SuggestedWordWordButton));

    // 7 right of 9.
    EXPECT_EQ(page->Text_Percent->text(), "77<size=70> %");
    for (const auto& ring : page->Images_Percent) {
        EXPECT_FLOAT_EQ(ring->fillAmount(), 0.77f);
    }
    // Gold and diamonds are compared with the store rather than with fixed amounts, so a change to
    // the starting funds does not break the test.
    EXPECT_EQ(page->Text_Gold->text(), std::to_string(DBManager::GetFunds("gold")));
    EXPECT_EQ(page->Text_Diamond->text(), std::to_string(DBManager::GetFunds("diamond")));
    // The stars are the sum of the list in the book record: '3,2' gives 5.
    EXPECT_EQ(page->Text_Stars->text(), "5");
    EXPECT_EQ(page->Text_CorrectNum->text(), "7");
    EXPECT_EQ(page->Text_CourseNum->text(), "6");
    EXPECT_EQ(page->Text_EnemyNum->text(), "41");
    EXPECT_EQ(page->Text_TowerNum->text(), "2");
}

TEST(MyWordPage, ANewLearnerSeesOnlyGreyButtonsAndEmptyRings) {
    HubToMyWords hub;
    Page_MyWord* page = hub.open();
    ASSERT_NE(page, nullptr);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(shown(page->CheckedWordButton[i]));
        EXPECT_TRUE(shown(page->CheckedWordButtonGray[i]));
    }
    EXPECT_TRUE(shown(page->WrongWordButtonGray));
    EXPECT_TRUE(shown(page->SuggestedWordButtonGray));
    EXPECT_FALSE(shown(page->SuggestedWordWordButton));
    // Without any answers the rate must come out as 0, although there is nothing to divide by.
    EXPECT_EQ(page->Text_Percent->text(), "0<size=70> %");
    EXPECT_FLOAT_EQ(page->Images_Percent.front()->fillAmount(), 0);
}

TEST(MyWordPage, ALiveListStartsItsLessonTypeWindowWithoutStarsAndTheCloseButtonGoesHome) {
    HubToMyWords hub;
    // Mark 2 puts the word in the second collection, whose button has index 1; it needs no answers
    // to be live.
    hub.record(5, 2, 0, 0);
    Page_MyWord* page = hub.open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(shown(page->CheckedWordButton[1]));
    page->CheckedWordButton[1]->click();
    ASSERT_TRUE(hub.f.app.runUntil(
        [&] { return hub.windows->findChild("WindowPrefab_LessonType") != nullptr; }, 120));
    // A fatal check, because the following lines dereference the optional.
    ASSERT_TRUE(Page_Index::selectedBookLevel.has_value());
    EXPECT_EQ(Page_Index::selectedBookLevel->id, 81);
    EXPECT_EQ(Page_Index::selectedBookLevel->name, "收藏單字");
    EXPECT_EQ(Window_LessonType::lessontype_text, "收藏單字");
    EXPECT_EQ(Window_LessonType::lessontype_star, 0);

    // The first window is still open, yet the click replaces both the selected level and the
    // window's text, so nothing of the collection's choice remains.
    page->SuggestedWordWordButton->click();
    EXPECT_EQ(Page_Index::selectedBookLevel->id, 91);
    EXPECT_EQ(Window_LessonType::lessontype_text, "建議複習單字");

    // The page change is logged during the click itself, so no frame has to run before the check.
    page->closeButtons.front()->click();
    EXPECT_TRUE(hub.f.app.logged("SAVE: Open Page index"));
}

}  // namespace
