// What the learner sees of the lesson page: nothing drawn over the review list's controls, the
// spelling hint kept on its card, a word to the learner whose machine cannot play the listening
// questions, and every text of every step readable and in its place on every device class and
// window shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioService.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Selectable.hpp"
#include "learning/Check_Multiple_Script.hpp"
#include "learning/Item_Word.hpp"
#include "screens/Button_Sound.hpp"
#include "screens/LoopListView.hpp"
#include "screens/ShortNotice.hpp"
#include "tests/learning/LessonFixture.hpp"
#include "tests/support/Pointer.hpp"
#include "tests/support/ScreenAudit.hpp"

namespace {

using namespace lesson_testing;
using engine::Rect;

const std::vector<std::string> EightWords{"apple", "bread", "chair", "dance",
                                          "eagle", "fairy", "grape", "house"};

Rect worldRect(const Object& o) {
    return engine::RectTransform::of(const_cast<Object&>(o)).worldRect();
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float w = std::min(a.xMax(), b.xMax()) - x;
    const float h = std::min(a.yMax(), b.yMax()) - y;
    return {x, y, std::max(w, 0.0f), std::max(h, 0.0f)};
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

struct Control {
    Object* object;
    Rect seen;  // the part the learner can see, within the list that clips it
};

/// The controls a tap can work: shown, interactable buttons and switches, and the marks, with the
/// part of each that the list view leaves in sight.
std::vector<Control> liveControls(Object& root, const Rect& listView, const Object& list) {
    std::vector<Control> controls;
    const auto add = [&](Object& o) {
        Rect r = worldRect(o);
        if (o.isDescendantOf(&list)) {
            r = intersection(r, listView);
        }
        if (r.width > 0 && r.height > 0) {
            controls.push_back({&o, r});
        }
    };
    for (auto* s : root.getComponentsInChildren<engine::Selectable>()) {
        if (s->object().activeInHierarchy() && s->isInteractable()) {
            add(s->object());
        }
    }
    for (auto* mark : root.getComponentsInChildren<Check_Multiple_Script>()) {
        if (mark->object().activeInHierarchy()) {
            add(mark->object());
        }
    }
    return controls;
}

TEST(LessonLook, TheReviewListLeavesEveryControlInSightAndATapChangesTheMarkItLandsOn) {
    Lesson lesson(EightWords, M, 0, {1080, 2340});
    Page_OneLesson* page = lesson.open();
    lesson.startQuiz();
    lesson.finishQuiz();
    lesson.f.app.advance(2);
    ASSERT_EQ(page->step(), Page_OneLesson::Step::ReviewList);

    Object& list = page->loopListView->object();
    const Rect view = worldRect(list);
    const auto controls = liveControls(page->object(), view, list);
    ASSERT_FALSE(controls.empty());
    if (shown(page->AssistantTrans)) {
        const Rect assistant = worldRect(*page->AssistantTrans);
        // Any row's mark can scroll under any point of the list.
        const Rect overList = intersection(assistant, view);
        EXPECT_LE(overList.width * overList.height, 1.0f) << "the assistant stands over the list";
        for (const Control& c : controls) {
            const Rect overlap = intersection(assistant, c.seen);
            EXPECT_LE(overlap.width * overlap.height, 1.0f)
                << "the assistant covers " << c.object->name();
        }
    }

    // The lowest mark wholly in sight: a tap on it marks its word and no other.
    Check_Multiple_Script* lowest = nullptr;
    for (auto* mark : list.getComponentsInChildren<Check_Multiple_Script>()) {
        if (mark->object().activeInHierarchy() && inside(worldRect(mark->object()), view) &&
            (lowest == nullptr || worldRect(mark->object()).y < worldRect(lowest->object()).y)) {
            lowest = mark;
        }
    }
    ASSERT_NE(lowest, nullptr);
    const WordRef tapped = lowest->data_content;
    ASSERT_TRUE(tapped);
    const engine::Vec2 at = worldRect(lowest->object()).center();
    testing_support::Pointer finger(&lesson.f.app);
    finger.tap(at.x, at.y);
    lesson.f.app.step();
    for (const WordRef& word : page->questionAnswerList) {
        EXPECT_EQ(word->is_toggled, word == tapped ? 1 : 0) << word->word;
    }
}

TEST(LessonLook, AfterAWrongLetterTheMeaningSlidesDownButStaysOnTheCard) {
    Lesson lesson({"apple", "bread", "chair", "dance", "eagle"}, S);
    Page_OneLesson* page = lesson.open();
    lesson.startQuiz();
    ASSERT_TRUE(page->quiz()->current().spelling);
    const Rect card = worldRect(*page->spellingQuestionGO->parent());
    const Rect before = worldRect(page->Text_SpellingHint->object());
    EXPECT_TRUE(inside(before, card)) << "the hint starts on the card";

    lesson.answerWrong();
    const Rect after = worldRect(page->Text_SpellingHint->object());
    EXPECT_LT(after.y, before.y) << "the hint makes room for the answer";
    EXPECT_TRUE(inside(after, card))
        << "the hint's bottom " << after.y << " is below the card's " << card.y;
}

// ---- Listening without a sound device ----

/// Starts the quiz and runs until the first question's speaker plays (false if it never does).
bool startQuizUntilTheSpeakerPlays(Lesson& lesson) {
    Page_OneLesson* page = lesson.page();
    page->StartStep2GO->getComponent<engine::Button>()->click();
    return lesson.f.app.runUntil([page] { return page->soundButton_Sound->isPlaying; }, 360);
}

class SilentMachine : public ::testing::Test {
protected:
    void TearDown() override { engine::AudioService::setHeadless(true); }
};

TEST_F(SilentMachine, TheFirstListeningQuestionSaysSoOnceAndItsSpeakerStillPlays) {
    engine::AudioService::setHeadless(true);
    Lesson lesson(EightWords, L);
    Page_OneLesson* page = lesson.open();
    EXPECT_TRUE(startQuizUntilTheSpeakerPlays(lesson)) << "the speaker plays its part";
    ASSERT_EQ(page->quiz()->current().type, LessonQuiz::Type_Listening);
    auto notice = ShortNotice::current();
    ASSERT_TRUE(notice) << "no word that the question cannot be heard";
    EXPECT_EQ(notice->text(), Page_OneLesson::NoSoundDeviceNotice);

    lesson.f.app.advance(ShortNotice::TotalSeconds);
    lesson.answerRight();
    ASSERT_EQ(page->quiz()->current().type, LessonQuiz::Type_Listening);
    EXPECT_FALSE(ShortNotice::current()) << "told once a lesson";
}

TEST_F(SilentMachine, WithADeviceTheListeningQuestionSaysNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioService::setHeadless(false);
    if (!engine::AudioService::audible()) {
        GTEST_SKIP() << "no dummy sound device here";
    }
    Lesson lesson(EightWords, L);
    Page_OneLesson* page = lesson.open();
    EXPECT_TRUE(startQuizUntilTheSpeakerPlays(lesson));
    ASSERT_EQ(page->quiz()->current().type, LessonQuiz::Type_Listening);
    EXPECT_FALSE(ShortNotice::current());
}

// ---- Every step on every device class and window shape ----

struct Shape {
    const char* name;
    ScreenSize device;
    ScreenSize window;
};

class LessonOnScreen : public ::testing::TestWithParam<Shape> {
protected:
    /// The audit's findings for the page as it is now, one line each.
    static std::string findings(Page_OneLesson& page, const Shape& shape, const char* step) {
        testing_support::AuditLimits limits;
        limits.minTextPixels =
            testing_support::minTextPixelsFor(shape.window.width, shape.window.height);
        std::ostringstream out;
        for (const auto& f : testing_support::auditTree(page.object(), limits).findings) {
            out << step << ": " << testing_support::auditKindName(f.kind) << " " << f.path << " \""
                << f.text << "\" " << f.value << " (limit " << f.limit << ") " << f.other << "\n";
        }
        return out.str();
    }
};

TEST_P(LessonOnScreen, EveryStepIsReadableAndInPlace) {
    const Shape shape = GetParam();
    // Long meanings and a phrase, the hardest rows to fit.
    Lesson lesson(
        {"bureaucracy", "commitment", "take advantage of", "persevere", "reservation", "dilemma"},
        M | L | S, 0, shape.device);
    Page_OneLesson* page = lesson.open(shape.window);
    ASSERT_NE(page, nullptr);
    std::string seen = findings(*page, shape, "study list");

    lesson.startQuiz();
    std::vector<int> kinds;
    for (int guard = 0; guard < 40 && page->quiz()->phase() != LessonQuiz::Phase::Completed;
         ++guard) {
        const auto& q = page->quiz()->current();
        if (std::find(kinds.begin(), kinds.end(), q.type) == kinds.end()) {
            kinds.push_back(q.type);
            // The notice of a silent machine passes over the page for a moment; the page is
            // measured as it stays.
            lesson.f.app.advance(ShortNotice::TotalSeconds);
            seen += findings(*page, shape, q.spelling ? "spelling" : "choice question");
            if (q.spelling) {
                lesson.answerWrong();
                seen += findings(*page, shape, "spelling after a wrong letter");
                lesson.next();
                continue;
            }
        }
        lesson.answerRight();
    }
    lesson.finishQuiz();
    lesson.f.app.advance(2);
    seen += findings(*page, shape, "review list");
    EXPECT_EQ(kinds.size(), 3U) << "every kind of question came up";
    EXPECT_EQ(seen, "");
}

INSTANTIATE_TEST_SUITE_P(LessonLook, LessonOnScreen,
                         ::testing::Values(Shape{"TabletDefault", {1536, 2048}, {424, 920}},
                                           Shape{"TabletTall", {1536, 2048}, {340, 970}},
                                           Shape{"TabletShort", {1536, 2048}, {424, 700}},
                                           Shape{"PhoneDefault", {1080, 1920}, {424, 920}},
                                           Shape{"PhoneTall", {1080, 1920}, {340, 970}},
                                           Shape{"PhoneShort", {1080, 1920}, {424, 700}},
                                           Shape{"LongPhoneDefault", {1080, 2340}, {424, 920}},
                                           Shape{"LongPhoneTall", {1080, 2340}, {340, 970}},
                                           Shape{"LongPhoneShort", {1080, 2340}, {424, 700}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
