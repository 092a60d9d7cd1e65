// The screens that show the game's pictures, drawn in the real window at the default size under a
// virtual X display and kept as PNGs in the test output folder: the title with its logo mid-way
// through its entrance, the hub's main, learning and battle views, the course list (again with a
// newly-passed course's padlock springing open), the study list with words in the three
// collections, the three kinds of question and the pass page. The game is played headless up to
// each screen, at night, by a learner who has passed two courses, so that the battle view is
// open; the window then draws a few frames of it. The names on the hub's views must read on the
// night sky.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/DataBaseScript.hpp"
#include "engine/LocalClock.hpp"
#include "engine/Object.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "learning/Check_Multiple_Script.hpp"
#include "learning/Item_Word.hpp"
#include "learning/LessonQuiz.hpp"
#include "learning/Page_CourseList.hpp"
#include "learning/Page_OneLesson.hpp"
#include "screens/Page_FrontPage.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"
#include "tests/support/DataFixture.hpp"
#include "tests/support/ScreenAudit.hpp"

namespace {

using namespace e2e_testing;

struct WindowSize {
    int width;
    int height;
    /// Ends the screenshots' names: none at the default window.
    const char* suffix;
};
constexpr WindowSize kDefaultWindow{424, 920, ""};
constexpr WindowSize kTallWindow{340, 970, "_tall"};
// Enough frames for the window to take its size and draw the settled screen.
constexpr long kDrawFrames = 20;
// The logo is half-way through its entrance; the window's few frames add a little to it.
constexpr double kTitleLogoSeconds = 1.4;
constexpr long kTitleFrames = 12;
// The logo and the name alone on the title's backdrop.
constexpr double kTitleDrawnShare = 0.02;
// A carousel view slides in within a second.
constexpr double kViewSeconds = 1;
// The course list's cover fades and the newly-passed padlock has sprung open by then.
constexpr double kPadlockOpenSeconds = 2.1;
constexpr long kPadlockFrames = 6;
constexpr int kNightHour = 22;
constexpr double kMarkBounceSeconds = 0.6;

/// test-output/pictures_<name><suffix>.png.
std::string shotName(const std::string& name, const WindowSize& window) {
    return "pictures_" + name + window.suffix;
}

class WindowPictures : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    /// Draws the game into its screenshot; more than drawnShare of it is off the backdrop's
    /// colour.
    void shoot(const std::string& name, long frames = kDrawFrames, double drawnShare = 0.05) {
        const WindowSize& window = GetParam();
        Picture shot = drawAndKeep(shotName(name, window), frames);
        ASSERT_TRUE(shot) << "no screenshot of " << name;
        EXPECT_EQ(shot->w, window.width) << name;
        EXPECT_EQ(shot->h, window.height) << name;
        EXPECT_GT(shareOffBackdrop(*shot), drawnShare) << name << " is drawn";
    }
};

/// The colour most of the label's box shows in the shot: what its text stands on.
engine::Color groundOf(const SDL_Surface& shot, const engine::Rect& box) {
    std::map<std::uint32_t, int> counts;
    const int top = shot.h - static_cast<int>(std::lround(box.yMax()));
    const int bottom = shot.h - static_cast<int>(std::lround(box.y));
    for (int y = top; y < bottom; ++y) {
        for (int x = static_cast<int>(std::lround(box.x)); x < std::lround(box.xMax()); ++x) {
            ++counts[rgbAt(shot, x, y)];
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    const std::uint32_t rgb = most == counts.end() ? 0 : most->first;
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255,
            static_cast<float>((rgb >> 8) & 0xFF) / 255, static_cast<float>(rgb & 0xFF) / 255, 1};
}

/// Whether an opaque shape drawn after the label hides all of it (a locked card over its name).
bool hidden(const engine::Label& label, const engine::Rect& box) {
    const auto order = engine::DrawOrder::graphics();
    const auto own = std::find(order.begin(), order.end(), &label);
    return std::any_of(own, order.end(), [&](const engine::Graphic* g) {
        const auto* image = dynamic_cast<const engine::Image*>(g);
        if (image == nullptr ||
            image->color().a * engine::CanvasGroup::effectiveAlpha(image->object()) < 1) {
            return false;
        }
        const engine::Rect over = engine::RectTransform::of(image->object()).worldRect();
        return over.x <= box.x && over.y <= box.y && over.xMax() >= box.xMax() &&
               over.yMax() >= box.yMax();
    });
}

/// Every label shown whole and opaque under the objects reads at 4.5 to 1 against what the
/// window drew around it: the hub's sky is dark at night, and its names must read on it.
void expectReadable(const std::string& name, const WindowSize& window,
                    const std::vector<engine::Object*>& parts) {
    Picture shot = loadPicture(testOutputDir() / (shotName(name, window) + ".png"));
    ASSERT_TRUE(shot) << name;
    int checked = 0;
    for (const engine::Object* part : parts) {
        ASSERT_NE(part, nullptr) << name;
        for (auto* label : part->getComponentsInChildren<engine::Label>()) {
            const engine::Rect box = engine::RectTransform::of(label->object()).worldRect();
            if (label->text().empty() || label->color().a < 1 ||
                engine::CanvasGroup::effectiveAlpha(label->object()) < 1 || box.x < 0 ||
                box.y < 0 || box.xMax() > window.width || box.yMax() > window.height ||
                hidden(*label, box)) {
                continue;
            }
            ++checked;
            const double ratio =
                testing_support::contrastRatio(label->color(), groundOf(*shot, box));
            EXPECT_GE(ratio, 4.5) << name << ": \"" << label->text() << "\"";
        }
    }
    EXPECT_GT(checked, 0) << name << " has no label to check";
}

/// The first book's first two courses passed, with three and two stars.
void passTwoCourses() {
    ASSERT_NE(DataBaseScript::me, nullptr);
    data_testing::exec(DataBaseScript::me->UserdbPath,
                       "INSERT OR REPLACE INTO EnglishBookRecord VALUES (?, 3, '3,2')",
                       {Page_Index::BookList().front().id});
}

TEST_P(WindowPictures, DrawsEveryScreenThatShowsPictures) {
    const WindowSize& window = GetParam();
    LessonDriver learner(window.width, window.height);
    // Night: the darkest sky, under the hub's names.
    learner.app.setLocalTime(engine::DateTime(2024, 3, 4, kNightHour, 0, 0));
    shapeWindow(window.width, window.height);
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_FrontPage>() != nullptr; }));
    learner.app.advance(kTitleLogoSeconds);
    shoot("title", kTitleFrames, kTitleDrawnShare);
    passTwoCourses();

    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());
    shoot("hub_main");
    learner.tap(Page_Index::me->openSelectionButton_Learn.get());
    learner.app.advance(kViewSeconds);
    shoot("hub_learn");
    expectReadable("hub_learn", window,
                   {Page_Index::me->learnView.get(), Page_Index::me->learnToolBar.get()});
    learner.tap(Page_Index::me->openSelectionButton_Index2.get());
    learner.app.advance(kViewSeconds);
    learner.tap(Page_Index::me->openSelectionButton_Play.get());
    learner.app.advance(kViewSeconds);
    shoot("hub_play");
    expectReadable("hub_play", window,
                   {Page_Index::me->playView.get(), Page_Index::me->playToolBar.get()});
    learner.tap(Page_Index::me->openSelectionButton_Index1.get());
    learner.app.advance(kViewSeconds);

    learner.tap(Page_Index::me->openSelectionButton_Learn.get());
    learner.app.advance(kViewSeconds);
    learner.tap(Page_Index::me->openPageButton_CourseList.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_CourseList>() != nullptr; }));
    learner.app.advance(kViewSeconds);
    shoot("course_list");

    Page_OneLesson* lesson = learner.openFirstLesson(true, true, true);
    ASSERT_NE(lesson, nullptr);
    // The first three words marked into the three collections, each in its own look.
    std::vector<Item_Word*> rows = lesson->object().getComponentsInChildren<Item_Word>();
    std::sort(rows.begin(), rows.end(), [](const Item_Word* a, const Item_Word* b) {
        return a->object().position().y > b->object().position().y;
    });
    ASSERT_GE(rows.size(), 3U);
    for (int mark = 1; mark <= 3; ++mark) {
        Check_Multiple_Script& check = *rows[static_cast<size_t>(mark - 1)]->check_Multiple_Script;
        for (int tap = 0; tap < mark; ++tap) {
            learner.tap(&check.object());
            learner.app.advance(kMarkBounceSeconds);
        }
        EXPECT_EQ(check.currentNum, mark);
    }
    shoot("study_list");
    learner.startQuiz(*lesson);
    ASSERT_EQ(lesson->step(), Page_OneLesson::Step::Quiz);
    const std::vector<std::pair<int, std::string>> kinds{{LessonQuiz::Type_Meaning, "meaning"},
                                                         {LessonQuiz::Type_Listening, "listening"},
                                                         {LessonQuiz::Type_Spelling, "spelling"}};
    for (const auto& [kind, name] : kinds) {
        for (int guard = 0; lesson->quiz()->current().type != kind && guard < 40; ++guard) {
            learner.answerRight(*lesson);
            ASSERT_EQ(lesson->step(), Page_OneLesson::Step::Quiz) << "no " << name << " question";
        }
        shoot(name + "_question");
    }

    learner.openPassPage();
    ASSERT_FALSE(HasFatalFailure());
    shoot("pass_page");

    // Back on the course list, the second course just passed springs its padlock open.
    Page_CourseList::last_passed_course = 2;
    Page_CourseList::is_new_passed = true;
    UIController::openPage("courselist", nullptr, UIController::TransitionFadeBlack);
    ASSERT_TRUE(learner.app.runUntil([] { return first<Page_CourseList>() != nullptr; }));
    learner.app.advance(kPadlockOpenSeconds);
    shoot("course_list_padlock_opening", kPadlockFrames);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowPictures, ::testing::Values(kDefaultWindow, kTallWindow),
                         [](const auto& info) {
                             return info.param.width == kDefaultWindow.width ? "Default" : "Tall";
                         });

}  // namespace
