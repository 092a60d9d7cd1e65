#pragma once
// The lesson page on the main screen, as the lesson tests drive it: a stand-in hub, the lesson's
// word book on a small content database, stand-ins of the pages the lesson opens (so that opening
// one shows in the page manager), and the learner's answers through the page's own buttons.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/Constants.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "learning/Page_OneLesson.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/support/DataFixture.hpp"

namespace lesson_testing {

using engine::Object;

constexpr int M = Constants::Question_Meaning;
constexpr int L = Constants::Question_Listening;
constexpr int S = Constants::Question_Spelling;
constexpr int BookId = 5;
constexpr int Courses = 10;

struct ScreenSize {
    int width;
    int height;
};

inline bool shown(const engine::Handle<Object>& o) {
    return o && o->activeInHierarchy();
}

template <class T>
inline bool shown(const engine::Handle<T>& c) {
    return c && c->object().activeInHierarchy();
}

class Lesson {
public:
    explicit Lesson(const std::vector<std::string>& words, int questionType = M,
                    int storedStars = 0, ScreenSize screen = {1080, 1920}) {
        f.app.setScreenSize(screen.width, screen.height);
        f.app.setLocalTime(engine::DateTime(2024, 3, 4, 10, 0, 0));
        std::vector<data_testing::Word> rows;
        std::string ids;
        for (size_t i = 0; i < words.size(); ++i) {
            const int id = static_cast<int>(i) + 1;
            rows.push_back({id, words[i], "意思" + std::to_string(id)});
            ids += (i == 0 ? "" : ",") + std::to_string(id);
        }
        data_testing::makeContentDb(f.contentDb(), rows, BookId, {ids, ids});
        if (storedStars > 0) {
            data_testing::exec(f.userDb(), "INSERT INTO EnglishBookRecord VALUES (?, 3, ?)",
                               {BookId, std::to_string(storedStars) + ",0,0,0,0,0,0,0,0,0"});
        }
        for (const char* page : {"PagePrefab_Index", "PagePrefab_CourseList",
                                 "PagePrefab_PassCourse", "PagePrefab_MyWord"}) {
            engine::ResourceCatalog::registerBuilder(page, [page] {
                auto root = Object::createDetached(page);
                engine::RectTransform::of(*root).stretchToParent();
                return root;
            });
        }
        register_Runefray();
        register_ImagePrefab_Black();
        register_ItemPrefab_Word();
        register_PagePrefab_OneLesson();
        register_WindowPrefab_LearnSteps();
        // The services load the settings and mission records first.
        EXPECT_TRUE(f.app.runUntil([] { return !Page_Mission::missionDict.empty(); }, 600));
        // The start-up pointed the service at the package's content; the lesson reads ours.
        f.service->ContentdbPath = f.contentDb().string();
        GameManager::questionType = questionType;
        GameManager::hasShowLearnsteps = true;
        Page_Index::selectedBookLevel = Data_Level(BookId, "國小", Courses);
        f.db().SelectLevelRecord(BookId, Courses, true);
        Data_Level::selected_course = 1;
    }

    /// Builds the main screen, then opens the lesson as the lesson-type window does, and lets
    /// the list settle.
    /// With a window given, the screen takes the window's size after the device class has been
    /// set from the constructor's screen, as when the game's window is resized.
    Page_OneLesson* open(std::optional<ScreenSize> window = std::nullopt) {
        engine::ResourceCatalog::instantiate("Runefray", nullptr);
        if (window) {
            f.app.step();
            f.app.setScreenSize(window->width, window->height);
        }
        EXPECT_TRUE(f.app.runUntil(
            [] { return UIController::me && !UIController::me->prevPageGO.empty(); }, 600));
        UIController::openPage(Constants::onelesson, nullptr, UIController::TransitionRoundMask);
        EXPECT_TRUE(f.app.runUntil([this] { return page() != nullptr; }, 600));
        f.app.advance(1.5);
        return page();
    }

    Page_OneLesson* page() const {
        Object* o = UIController::me
                        ? UIController::me->PAGE_TRANS->findChild("PagePrefab_OneLesson")
                        : nullptr;
        return o != nullptr ? o->getComponent<Page_OneLesson>() : nullptr;
    }

    bool pageShown(const std::string& name) const {
        Object* o = UIController::me->PAGE_TRANS->findChild(name);
        return o != nullptr && o->activeSelf();
    }

    void startQuiz() {
        Page_OneLesson* p = page();
        p->StartStep2GO->getComponent<engine::Button>()->click();
        f.app.advance(1.5);
    }

    /// The right answer to the question on screen: the correct choice, or both letters.
    void answerRight() {
        Page_OneLesson* p = page();
        const auto& q = p->quiz()->current();
        if (q.spelling) {
            for (const int gap : {q.spelling->question_index1(), q.spelling->question_index2()}) {
                letter(q.spelling->wordArray()[static_cast<size_t>(gap)], true);
            }
        } else {
            p->CorrectButton->click();
        }
        f.app.advance(1.2);
    }

    /// A wrong choice, or a wrong first letter.
    void answerWrong() {
        Page_OneLesson* p = page();
        const auto& q = p->quiz()->current();
        if (q.spelling) {
            letter(q.spelling->wordArray()[static_cast<size_t>(q.spelling->question_index1())],
                   false);
        } else {
            p->WrongButton1->click();
        }
        f.app.advance(0.6);
    }

    /// After a wrong or don't-know answer.
    void next() {
        page()->NextQuestionButton->click();
        f.app.advance(1.2);
    }

    /// Taps a letter button that holds (or, with right false, does not hold) the letter.
    void letter(const std::string& expected, bool right) {
        Page_OneLesson* p = page();
        const auto& q = p->quiz()->current();
        for (int j = 0; j < 4; ++j) {
            const bool same = q.spelling->buttonCharArray()[static_cast<size_t>(j)] == expected;
            if (same == right && !q.spelling->isUsed(j) &&
                shown(p->Char_AnswerButton_GO[static_cast<size_t>(j)])) {
                p->Char_AnswerButton_GO[static_cast<size_t>(j)]
                    ->getComponent<engine::Button>()
                    ->click();
                return;
            }
        }
        ADD_FAILURE() << "no letter button to tap for " << expected;
    }

    void finishQuiz() {
        while (page()->quiz()->phase() != LessonQuiz::Phase::Completed) {
            answerRight();
        }
        f.app.advance(3);
    }

    int progress(int mission) const { return Page_Mission::missionDict.at(mission).lastDoNum; }

    std::vector<std::string> record(int id) const {
        return data_testing::column(
            f.userDb(),
            "SELECT correct_answer || '|' || incorrect_answer FROM LearningRecord WHERE id = ?",
            {id});
    }

    int lines(const std::string& text) const {
        return static_cast<int>(
            std::count_if(f.app.log().begin(), f.app.log().end(),
                          [&](const auto& l) { return l.text.find(text) != std::string::npos; }));
    }

    data_testing::DataFixture f;
};

}  // namespace lesson_testing
