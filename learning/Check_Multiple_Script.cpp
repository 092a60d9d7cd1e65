/*
 * Keeps the number of a word's mark in currentNum and mirrors it in the picture, the colour and
 * the stored record. Init loads the number from the word, a click advances it, and both end in
 * showMark, which redraws from currentNum alone. Pressing and releasing only animate scaleTrans
 * and leave the mark untouched. A click updates the word in memory first and the database after
 * it, when there is one.
 */
#include "learning/Check_Multiple_Script.hpp"

#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "engine/Tweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

namespace {

constexpr double kPressSeconds = 0.1;
constexpr float kDarkGroupAlpha = 0.85f;
/// The learning time of a record made by a mark alone: the word has never been answered.
constexpr const char* kNeverLearned = "2000-01-01 00:00:00";
constexpr const char* kClearSound = "bubble_break03";

}  // namespace

void Check_Multiple_Script::awake() {
    if (!screen_parts::requireParts(
            *this, "Check_Multiple_Script",
            {{"TopImage_Image", TopImage_Image}, {"Stars", Stars}, {"CG", CG}})) {
        return;
    }
    // Done before the first Init, which a list makes before the mark starts.
    if (GameManager::isDarkMode && isNormalDark && !Colors.empty()) {
        Colors[0] = TransparentColor;
    }
}

void Check_Multiple_Script::start() {
    if (!scaleTrans) {
        scaleTrans = &object();
    }
    // How far the press shrinks the mark, for the release wobble: a pressed scale of 0.9 gives
    // 0.1.
    scale_minus = 1 - scale;
}

void Check_Multiple_Script::onDestroy() {
    // scaleTrans can be a different object from this one, so its tween is stopped here explicitly.
    if (scaleTrans) {
        engine::Tweens::kill(scaleTrans.get());
    }
}

void Check_Multiple_Script::Init(const WordRef& data) {
    if (GameManager::isDarkMode && isNormalDark && CG) {
        CG->alpha = kDarkGroupAlpha;
    }
    data_content = data;
    // Without a word the mark shows as 0.
    currentNum = data ? data->is_toggled : 0;
    showMark();
}

void Check_Multiple_Script::showMark() {
    // Marks 1 to 3 share star element 1 and differ only in picture and colour.
    const bool none = currentNum == 0;
    if (!Stars.empty() && Stars[0]) {
        Stars[0]->setActive(none);
    }
    if (Stars.size() > 1 && Stars[1]) {
        Stars[1]->setActive(!none);
    }
    if (lineForDarkGO) {
        lineForDarkGO->setActive(none);
    }
    showPicture(none ? 0 : 1);
    // A mark with no colour in the list leaves the previous colour in place.
    if (TopImage_Image && currentNum >= 0 && currentNum < static_cast<int>(Colors.size())) {
        TopImage_Image->setColor(Colors[static_cast<size_t>(currentNum)]);
    }
}

void Check_Multiple_Script::showPicture(size_t star) {
    const auto mark = static_cast<size_t>(currentNum);
    // The negative test comes first because a negative currentNum has already become a huge index
    // in the cast above.
    if (currentNum < 0 || mark >= Pictures.size() || Pictures[mark].empty() ||
        star >= Stars.size() || !Stars[star]) {
        return;
    }
    if (auto* image = Stars[star]->getComponent<engine::Image>()) {
        image->picture = Pictures[mark];
    }
}

void Check_Multiple_Script::onPointerDown(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled() || !scaleTrans) {
        return;
    }
    // The running tween is stopped first so that a quick second press does not leave two tweens
    // changing the same scale.
    engine::Tweens::kill(scaleTrans.get());
    engine::Tweens::scale(scaleTrans.get(), scale, kPressSeconds);
}

void Check_Multiple_Script::onPointerUp(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled() || !scaleTrans) {
        return;
    }
    engine::Tweens::kill(scaleTrans.get());
    PressFeedback::ReleaseWobble(scaleTrans.get(), scale_minus);
}

void Check_Multiple_Script::onPointerClick(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled()) {
        return;
    }
    // The length of Colors sets the cycle: with four colours, 3 goes to 4 and wraps to 0. With an
    // empty list the mark stays at 0.
    ++currentNum;
    if (currentNum >= static_cast<int>(Colors.size())) {
        currentNum = 0;
    }
    PressFeedback::PlayEffect(currentNum != 0 ? PressFeedback::kPressSound : kClearSound);
    showMark();
    // With no word attached the look still changes, but nothing is stored.
    if (!data_content) {
        return;
    }
    data_content->is_toggled = currentNum;
    if (!DataBaseScript::me) {
        return;
    }
    // A word with a record gets an update; one without gets a new record. The flag is then set so
    // that the next click updates that record instead of inserting another.
    if (data_content->is_Inserted_flag) {
        DataBaseScript::me->UpdateLearningRecord(data_content->id, currentNum, false, false,
                                                 std::nullopt);
    } else {
        DataBaseScript::me->InsertLearningRecord(data_content->id, currentNum, 0, 0, kNeverLearned);
        data_content->is_Inserted_flag = true;
    }
}
