/*
 * Turns three toggles into the bit sum in GameManager::questionType and back again. start reads
 * the title and star count that Init left in the statics, so Init has to run before it; it then
 * sets the toggles from the stored bits and binds their listeners last. From then on each toggle
 * change refreshes the start button and hints, and writes the new sum to memory and to the user's
 * saved values.
 */
#include "learning/Window_LessonType.hpp"

#include <iterator>
#include <string>

#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiTweens.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIController.hpp"

namespace {

using screen_parts::setShown;

constexpr float HintAlpha = 0.6f;
constexpr float HintDelay = 0.7f;
constexpr float HintFadeSeconds = 1;
// The hints when a type is chosen, and when none is.
constexpr float ChosenSelectHintSeconds = 0.05f;
constexpr float ChosenCourseHintSeconds = 0.2f;
constexpr float NoneSelectHintSeconds = 0.2f;
constexpr float NoneCourseHintSeconds = 0.05f;

// A missing toggle counts as off.
bool isOn(const engine::Handle<engine::Toggle>& t) {
    return t && t->isOn();
}

void fadeTo(const engine::Handle<engine::CanvasGroup>& group, float alpha, float seconds) {
    if (group) {
        // A quick second tap can come while the last fade still runs; ending that one first keeps
        // two fades from pulling at the same alpha.
        engine::Tweens::kill(group.get());
        engine::UiTweens::fade(group.get(), alpha, seconds);
    }
}

}  // namespace

void Window_LessonType::awake() {
    screen_parts::requireParts(*this, "Window_LessonType",
                               {{"Toggle_Meaning", Toggle_Meaning},
                                {"Toggle_Listening", Toggle_Listening},
                                {"Toggle_Spelling", Toggle_Spelling},
                                {"StartButton", StartButton},
                                {"StartButtonCover", StartButtonCover},
                                {"SelectHintCG", SelectHintCG},
                                {"CourseHintCG", CourseHintCG},
                                {"LessonText", LessonText},
                                {"Stars", Stars},
                                {"StarParentGO", StarParentGO},
                                {"VL", VL},
                                {"hintText", hintText}});
}

void Window_LessonType::Init(std::string_view text, int star) {
    lessontype_text = std::string(text);
    lessontype_star = star;
}

void Window_LessonType::start() {
    setShown(StartButtonCover, false);
    for (auto* group : {&SelectHintCG, &CourseHintCG}) {
        if (*group) {
            (*group)->alpha = 0;
        }
    }
    // The order has to match bits below, since index k pairs a toggle with its bit.
    const engine::Handle<engine::Toggle> toggles[] = {Toggle_Meaning, Toggle_Listening,
                                                      Toggle_Spelling};
    for (const auto& t : toggles) {
        if (t) {
            t->setIsOn(false);
        }
    }
    if (hintText) {
        hintText->setAlpha(0);
        // The hint stays invisible for 0.7 s, then rises to 0.6 by 1.7 s.
        engine::UiTweens::fade(hintText.get(), HintAlpha, HintFadeSeconds)->setDelay(HintDelay);
    }

    // The toggles are set before their listeners are bound, so nothing is saved here.
    if (GameManager::questionType <= 0) {
        // Reached when nothing is stored yet, and also after the learner switched every type off,
        // which stores 0.
        GameManager::questionType = TypeMeaning;
        if (Toggle_Meaning) {
            Toggle_Meaning->setIsOn(true);
        }
    } else {
        const int bits[] = {TypeMeaning, TypeListening, TypeSpelling};
        for (size_t k = 0; k < std::size(bits); ++k) {
            // A stored 5 is 1 + 4: meaning and spelling come on, listening stays off.
            if (toggles[k] && (GameManager::questionType & bits[k]) != 0) {
                toggles[k]->setIsOn(true);
            }
        }
    }
    for (const auto& t : toggles) {
        if (t) {
            // The new value is ignored because both checks read all three toggles afresh.
            t->onValueChanged.add(this, [this](bool) {
                CheckStartButton();
                CheckLessonType();
            });
        }
    }

    // Each star is shrunk to nothing first, since ShowStars can only bring stars up: with a count
    // of 2, a third star stays at scale 0.
    for (const auto& star : Stars) {
        if (star) {
            engine::Tweens::kill(star.get());
            star->setLocalScale({0, 0, 1});
        }
    }
    ShowStars(lessontype_star);
    if (LessonText) {
        LessonText->setText(lessontype_text);
    }

    if (StartButton) {
        StartButton->onClick.add([] {
            UIController::openPage(Constants::onelesson, nullptr,
                                   UIController::TransitionRoundMask);
        });
    }

    if (lessontype_star == 0) {
        // The callback keeps its own copies of the two handles instead of this, so it touches no
        // member of the window when the delay ends.
        ObjectInSceenInfo::getTweener(StarRowHideDelay)
            ->onComplete([layout = VL, row = StarParentGO] {
                if (layout) {
                    layout->spacing = SpacingWithoutStars;
                }
                setShown(row, false);
            });
    }
}

void Window_LessonType::ShowStars(int num) {
    // A count above the number of stars is cut to the list, and zero or less shows none.
    for (int k = 0; k < num && k < static_cast<int>(Stars.size()); ++k) {
        if (Stars[static_cast<size_t>(k)]) {
            Stars[static_cast<size_t>(k)]->setLocalScale({1, 1, 1});
        }
    }
}

bool Window_LessonType::AnyTypeOn() const {
    return isOn(Toggle_Meaning) || isOn(Toggle_Listening) || isOn(Toggle_Spelling);
}

void Window_LessonType::CheckStartButton() {
    const bool chosen = AnyTypeOn();
    setShown(StartButtonCover, !chosen);
    if (StartButton) {
        StartButton->object().setActive(chosen);
    }
    // Choosing a type fades both hints out; with none chosen the select hint comes up and the
    // start button gives way to its cover.
    if (chosen) {
        fadeTo(SelectHintCG, 0, ChosenSelectHintSeconds);
        fadeTo(CourseHintCG, 0, ChosenCourseHintSeconds);
    } else {
        fadeTo(SelectHintCG, 1, NoneSelectHintSeconds);
        fadeTo(CourseHintCG, 0, NoneCourseHintSeconds);
    }
}

void Window_LessonType::CheckLessonType() {
    // The bits do not overlap, so adding them works like OR: meaning and listening give 1 + 2 = 3.
    const int value = (isOn(Toggle_Meaning) ? TypeMeaning : 0) +
                      (isOn(Toggle_Listening) ? TypeListening : 0) +
                      (isOn(Toggle_Spelling) ? TypeSpelling : 0);
    GameManager::questionType = value;
    // The value in memory is already updated at this point, so the choice holds for this run even
    // without the database object.
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(Constants::User_questionType, std::to_string(value));
    }
}
