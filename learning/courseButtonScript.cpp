/*
 * Turns a course number into an open or a locked button and answers its taps. Init picks the look
 * by comparing the number with the learner's progress, then reads the stars from Data_Level. A tap
 * either opens the notice window or stores the chosen course and opens the lesson-type window, so
 * Init has to run before the first tap for number, lock and stars to be right.
 */
#include "learning/courseButtonScript.hpp"

#include <string>

#include "data/Constants.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "engine/Log.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "learning/Window_LessonType.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void courseButtonScript::awake() {
    screen_parts::requireParts(*this, "courseButtonScript",
                               {{"text", text},
                                {"text_lock", text_lock},
                                {"button", button},
                                {"starImages", starImages},
                                {"lockGO", lockGO},
                                {"unlockGO", unlockGO},
                                {"img", img}});
}

void courseButtonScript::Init(int n, int course_passed) {
    course_number = n;
    const std::string number = std::to_string(n);
    if (text) {
        text->setText(number);
    }
    if (text_lock) {
        text_lock->setText(number);
    }
    // With course_passed 5, course 4 gets the passed look, 5 the highest unlocked one and 6 the
    // locked one.
    if (n < course_passed) {
        Passed();
    } else if (n == course_passed) {
        theMax();
    } else {
        shouldLock = true;
        if (unlockGO) {
            unlockGO->setActive(false);
            engine::Object::destroy(unlockGO.get());
        }
    }

    const auto& scores = Data_Level::scores;
    const auto index = static_cast<size_t>(n - 1);
    // Scores start at index 0 for course 1. For n = 0 the cast index wraps to a huge value, so n
    // >= 1 is tested first; a course without a score gets 0 stars.
    starNum = n >= 1 && index < scores.size() ? scores[index] : 0;
    const engine::Color earned = GameManager::isDarkMode ? StarEarnedDark : StarEarned;
    for (size_t k = 0; k < starImages.size(); ++k) {
        if (starImages[k]) {
            starImages[k]->setColor(static_cast<int>(k) < starNum ? earned : StarMissing);
        }
    }
}

void courseButtonScript::Passed() {
    if (lockGO) {
        lockGO->setActive(false);
        engine::Object::destroy(lockGO.get());
    }
    if (unlockGO) {
        unlockGO->setActive(true);
    }
}

void courseButtonScript::theMax() {
    // The lock is only hidden here, whereas Passed destroys it.
    if (lockGO) {
        lockGO->setActive(false);
    }
    if (unlockGO) {
        unlockGO->setActive(true);
    }
}

void courseButtonScript::Pass_NewAnimation() {
    engine::Object* self = &object();
    engine::Tweens::kill(self);
    // Scale 0 holds through the delay, so the button is back at full size 2.8 + 0.4 = 3.2 s after
    // the call.
    PressFeedback::ScaleAtOnce(self, 0);
    engine::Tweens::scale(self, 1, PopInSeconds)
        ->setDelay(PopInDelay)
        .setEase(engine::Ease::OutBack);
}

void courseButtonScript::start() {
    if (button) {
        button->onClick.add(this, [this] { OnTap(); });
    }
}

void courseButtonScript::OnTap() {
    if (shouldLock) {
        engine::Log::debug("shouldLock");
        UIController::OpenWindow(Constants::needtopass);
        return;
    }
    // The locked case has already returned, so a tap on a locked course leaves the selected one as
    // it was.
    Data_Level::selected_course = course_number;
    Window_LessonType::Init("第" + std::to_string(course_number) + "課", starNum);
    UIController::OpenWindow(Constants::lessontype);
}

void courseButtonScript::onDestroy() {
    // No tween may go on working on an object that is being destroyed.
    engine::Tweens::kill(&object());
    if (img) {
        engine::Tweens::kill(img.get());
    }
}
