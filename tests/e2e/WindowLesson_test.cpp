// A lesson drawn in the real window under a virtual X display: the course list it starts from,
// then a meaning, a listening and a spelling question, each saved as a PNG in the test output
// folder. The lesson is played headless up to each question; the window then draws a few frames
// of it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/WindowLoop.hpp"
#include "engine/audio/AudioService.hpp"
#include "learning/LessonQuiz.hpp"
#include "learning/Page_OneLesson.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/support/VirtualDisplay.hpp"

namespace {

using namespace e2e_testing;

// Enough frames for the window to open and draw the settled question.
constexpr long kDrawFrames = 20;

class WindowLesson : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing_support::onPath("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        ASSERT_TRUE(display_.start()) << "Xvfb did not start";
        setenv("DISPLAY", display_.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void TearDown() override {
        unsetenv("QUILLMERE_SCREENSHOT");
        engine::AudioService::setHeadless(true);
    }

    testing_support::VirtualDisplay display_;
};

TEST_F(WindowLesson, DrawsTheCourseListThenAMeaningAListeningAndASpellingQuestion) {
    LessonDriver learner;
    learner.openCourseList();
    ASSERT_FALSE(HasFatalFailure());
    const auto folder = testOutputDir();
    const auto courseListPath = folder / "course_list.png";
    std::filesystem::remove(courseListPath);
    setenv("QUILLMERE_SCREENSHOT", courseListPath.c_str(), 1);
    ASSERT_EQ(engine::WindowLoop::run(kDrawFrames), 0);
    Picture courseList = loadPicture(courseListPath);
    ASSERT_TRUE(courseList) << "no screenshot of the course list";
    EXPECT_GT(shareOffBackdrop(*courseList), 0.05) << "the course list is drawn";

    Page_OneLesson* lesson = learner.openFirstLesson(true, true, true);
    ASSERT_NE(lesson, nullptr);
    const auto studyListPath = folder / "lesson_study_list.png";
    std::filesystem::remove(studyListPath);
    setenv("QUILLMERE_SCREENSHOT", studyListPath.c_str(), 1);
    ASSERT_EQ(engine::WindowLoop::run(kDrawFrames), 0);
    Picture studyList = loadPicture(studyListPath);
    ASSERT_TRUE(studyList) << "no screenshot of the study list";
    EXPECT_GT(shareOffBackdrop(*studyList), 0.05) << "the study list is drawn";
    learner.startQuiz(*lesson);
    ASSERT_EQ(lesson->step(), Page_OneLesson::Step::Quiz);

    std::vector<std::pair<int, std::string>> wanted{{LessonQuiz::Type_Meaning, "meaning"},
                                                    {LessonQuiz::Type_Listening, "listening"},
                                                    {LessonQuiz::Type_Spelling, "spelling"}};
    std::vector<Picture> shots;
    for (const auto& [kind, name] : wanted) {
        for (int guard = 0; lesson->quiz()->current().type != kind && guard < 40; ++guard) {
            learner.answerRight(*lesson);
            ASSERT_EQ(lesson->step(), Page_OneLesson::Step::Quiz) << "no " << name << " question";
        }
        const auto path = folder / ("lesson_" + name + "_question.png");
        std::filesystem::remove(path);
        setenv("QUILLMERE_SCREENSHOT", path.c_str(), 1);
        ASSERT_EQ(engine::WindowLoop::run(kDrawFrames), 0);
        Picture shot = loadPicture(path);
        ASSERT_TRUE(shot) << "no screenshot of the " << name << " question";
        EXPECT_GT(shareOffBackdrop(*shot), 0.05) << "the " << name << " question is drawn";
        shots.push_back(std::move(shot));
    }
    for (size_t i = 1; i < shots.size(); ++i) {
        if (shots[i]->w == shots[0]->w && shots[i]->h == shots[0]->h) {
            EXPECT_GT(shareDiffering(*shots[0], *shots[i]), 0.01)
                << wanted[i].second << " looks like " << wanted[0].second;
        }
    }
}

}  // namespace
