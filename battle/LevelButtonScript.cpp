/*
 * Fills a level button from a level number, a best time and two picture names, and keeps its check
 * mark in step with its toggle. Init writes the content and stores the level, which OnToggle later
 * copies to the page and to Data_Level as the chosen one. start sets the check mark from the
 * toggle's present state and binds OnToggle after that, so a choice made earlier appears without
 * animation or sound.
 */
#include "battle/LevelButtonScript.hpp"

#include "battle/GameMenuRules.hpp"
#include "battle/Page_GameMenu.hpp"
#include "data/Data_Level.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

namespace {

void showPicture(engine::Image& image, const std::string& picture) {
    image.picture = picture;
    image.setNativeSize();
}

}  // namespace

void LevelButtonScript::awake() {
    screen_parts::requireParts(*this, "LevelButtonScript",
                               {{"num_level", num_level},
                                {"num_level_lock", num_level_lock},
                                {"num_time", num_time},
                                {"boss_image", boss_image},
                                {"boss_gray_image", boss_gray_image},
                                {"toggle", toggle},
                                {"lockGO", lockGO},
                                {"PassNewGO", PassNewGO},
                                {"PassOldGO", PassOldGO},
                                {"checkMarkTrans", checkMarkTrans}});
}

void LevelButtonScript::Init(int _level, int score, const std::string& sprite,
                             const std::string& gray_sprite) {
    // A disabled button keeps its former number and pictures.
    if (!enabled()) {
        return;
    }
    level = _level;
    num_level->setText(std::to_string(level));
    num_level_lock->setText(std::to_string(level));
    // The number gives way to the boss picture: it shows when sprite is empty.
    num_level->object().setActive(sprite.empty());
    num_time->setText(game_menu::TimeText(score));
    showPicture(*boss_image, sprite);
    // A level equal to course_passed is open: with course_passed 3, level 3 is open and level 4
    // locked.
    if (Data_Level::course_passed < level) {
        boss_image->object().setActive(false);
        lockGO->setActive(true);
    } else {
        boss_image->object().setActive(!sprite.empty());
        lockGO->setActive(false);
    }
    // Set whatever the lock state, so a locked boss level still shows its gray picture.
    showPicture(*boss_gray_image, gray_sprite);
    boss_gray_image->object().setActive(!gray_sprite.empty());
}

void LevelButtonScript::start() {
    PassNewGO->setActive(false);
    PassOldGO->setActive(false);
    const bool on = toggle->isOn();
    checkMarkTrans->setActive(on);
    checkMarkTrans->setLocalScale({on ? 1.0f : 0.0f, on ? 1.0f : 0.0f, 1});
    toggle->onValueChanged.add(this, [this](bool isOn) { OnToggle(isOn); });
}

void LevelButtonScript::OnToggle(bool on) {
    engine::Object* mark = checkMarkTrans.get();
    // Switching off during the pop-in would otherwise leave the tween scaling the mark up again.
    engine::Tweens::kill(mark);
    if (on) {
        Page_GameMenu::last_selected_course = level;
        Data_Level::selected_course = level;
        mark->setActive(true);
        engine::Tweens::scale(mark, 1, CheckMarkSeconds)
            ->setDelay(CheckMarkDelay)
            .setEase(engine::Ease::OutBack);
        PressFeedback::PlayEffect("button_press03");
    } else {
        mark->setActive(false);
        // Back to zero, so that the next pop-in grows from nothing.
        mark->setLocalScale({0, 0, 1});
    }
}

void LevelButtonScript::Pass_NewAnimation() {
    if (PassNewGO) {
        PassNewGO->setActive(true);
    }
}

void LevelButtonScript::Pass_OldAnimation() {
    if (PassOldGO) {
        PassOldGO->setActive(true);
    }
}

void LevelButtonScript::onDestroy() {
    if (checkMarkTrans) {
        engine::Tweens::kill(checkMarkTrans.get());
    }
}
