// The question part of the lesson page's quiz: the buttons bound to the quiz rules, and each
// question put on screen (the meaning, listening and spelling panels, the choices in their rows,
// the letters and the KK reveal).

#include <algorithm>

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Tweens.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "learning/Char_UpperQuestion.hpp"
#include "learning/Check_Multiple_Script.hpp"
#include "learning/LessonViewParts.hpp"
#include "learning/Page_OneLesson.hpp"
#include "screens/Button1Script.hpp"
#include "screens/Button_Sound.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/ShortNotice.hpp"

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;

namespace {

using lesson_view::DarkTextAlpha;
using lesson_view::enableButton;
using lesson_view::setAlpha;
using lesson_view::setColor;
using screen_parts::setActive;
using screen_parts::setShown;

constexpr float NextButtonHideDelay = 0.1f;
constexpr float AssistantSlideDelay = 0.3f;
constexpr float AssistantSlideSeconds = 0.35f;
constexpr float KKQuestionY = 35;
constexpr float KKMoveSeconds = 0.2f;
constexpr float KKFadeDelay = 0.1f;
constexpr float KKFadeSeconds = 0.2f;
// What ShowChoiceQuestion builds for a word whose KK() is empty: "| " and " |" joined with nothing
// between them, so two spaces. RevealKK compares the label with this text, so the two must change
// together.
constexpr const char* NoKK = "|  |";
constexpr float SpellHintY = 120;
constexpr int MotionAsking = 0;

void setText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (label) {
        label->setText(text);
    }
}

}  // namespace

void Page_OneLesson::BindQuizButtons() {
    const auto bind = [this](const engine::Handle<engine::Button>& button, auto action) {
        if (button) {
            button->onClick.add(this, action);
        }
    };
    bind(CorrectButton, [this] { OnCorrectButton(); });
    bind(WrongButton1, [this] { OnWrongButton(1); });
    bind(WrongButton2, [this] { OnWrongButton(2); });
    bind(WantToLearnButton, [this] { OnWantToLearn(); });
    bind(NextQuestionButton, [this] { OnNextQuestion(); });
    // This speaker button also reveals the KK. The automatic press from PressSpeakerLater goes
    // through the same button, so RevealKK depends on showkk to tell that press from the learner's
    // tap.
    if (meaningButton_Sound && meaningButton_Sound->btn) {
        bind(meaningButton_Sound->btn, [this] { RevealKK(); });
    }
    // The captured j is the button's index in Char_AnswerButton_GO, which is also its index in
    // buttonCharArray(). Shuffling the cells on screen moves the buttons but leaves this index
    // alone, so a tap still names the right letter.
    for (size_t j = 0; j < Char_AnswerButton_GO.size(); ++j) {
        auto* button = Char_AnswerButton_GO[j]
                           ? Char_AnswerButton_GO[j]->getComponent<engine::Button>()
                           : nullptr;
        if (button != nullptr) {
            button->onClick.add(this, [this, j] { SpellCharButtonDo(static_cast<int>(j)); });
        }
    }
}

// The quiz draws the question first, with its choices, letters and places; the page then only
// displays what came back. Without a quiz nothing happens.
void Page_OneLesson::SetQuestionAnswers() {
    if (quiz_) {
        ShowQuestion(quiz_->SetQuestionAnswers());
    }
}

// Clears what the previous question left behind, hides the panels, fills the pair for the new kind
// and then puts the question and KK labels back to rest. A question without a word returns before
// anything is touched, so the screen stays as it was.
void Page_OneLesson::ShowQuestion(const LessonQuiz::Question& q) {
    if (!q.word) {
        return;
    }
    if (CorrectAnimRound) {
        CorrectAnimRound->setLocalScale({0, 0, 1});
        CorrectAnimRound->setActive(false);
    }
    // The sweep of the last right answer would otherwise still colour the new correct button.
    if (CorrectAnimSweep) {
        Tweens::kill(CorrectAnimSweep.get());
        Tweens::kill(&CorrectAnimSweep->object());
        CorrectAnimSweep->setAlpha(0);
        CorrectAnimSweep->object().setLocalScale({0, 0, 1});
    }
    // The button starts each question active and is hidden 0.1 s later, provided the question is
    // still unanswered by then.
    NextQuestionButton->object().setActive(true);
    PressFeedback::TimerOn(&object(), NextButtonHideDelay)->onComplete(this, [this] {
        // An answer given meanwhile has shown the button for good.
        if (quiz_ && quiz_->isCorrectDoFlag()) {
            NextQuestionButton->object().setActive(false);
        }
    });
    SetMotion(MotionAsking);

    const float textAlpha = GameManager::isDarkMode ? DarkTextAlpha : 1.0f;
    for (const auto& text : {Text_Correct, Text_Wrong1, Text_Wrong2}) {
        if (text) {
            // A colour tween still running from the last answer would overwrite the colour set on
            // the next line.
            Tweens::kill(text.get());
            text->setColor({color_AnswerText.r, color_AnswerText.g, color_AnswerText.b, textAlpha});
        }
    }
    // All five panels go off here because the two functions below only switch panels on. Meaning
    // and listening share soundmeaningAnswerGO; spelling has an answer panel of its own.
    for (const auto& panel : {meaningQuestionGO, soundQuestionGO, spellingQuestionGO,
                              soundmeaningAnswerGO, spellingAnswerGO}) {
        setShown(panel, false);
    }

    if (q.type == LessonQuiz::Type_Spelling) {
        ShowSpellingQuestion(q);
    } else {
        ShowChoiceQuestion(q);
    }

    WantToLearnButton->object().setActive(true);
    if (AssistantTrans) {
        Tweens::moveLocalX(AssistantTrans.get(), AssistantAskingX, AssistantSlideSeconds)
            ->setDelay(AssistantSlideDelay)
            .setEase(Ease::OutBack);
    }
    if (CorrectAnimSweep) {
        Tweens::kill(CorrectAnimSweep.get());
        Tweens::kill(&CorrectAnimSweep->object());
    }
    if (CorrectAnimRound) {
        Tweens::kill(CorrectAnimRound.get());
    }
    if (Text_Question) {
        // Undoes RevealKK. Its move runs on the label's object and its fade on the label itself,
        // so each tween is killed on its own target before the value is reset; otherwise a late
        // reveal would lift the new question or show its KK.
        Tweens::kill(&Text_Question->object());
        PressFeedback::MoveLocalYAtOnce(&Text_Question->object(), 0);
    }
    if (Text_KK) {
        Tweens::kill(Text_KK.get());
        Text_KK->setAlpha(0);
    }
}

// Fills the three-choice panels for a meaning or a listening question. The buttons keep their
// roles, so CorrectButton carries the right text on each question and only its row changes.
void Page_OneLesson::ShowChoiceQuestion(const LessonQuiz::Question& q) {
    const auto& word = *q.word;
    setText(Text_Question, word.word);
    if (q.type == LessonQuiz::Type_Meaning) {
        setText(Text_KK, "| " + word.KK() + " |");
        if (check_Multiple_Script) {
            check_Multiple_Script->Init(q.word);
        }
        if (meaningButton_Sound) {
            meaningButton_Sound->SetSound(word.audio, -1);
        }
        PressSpeakerLater(meaningButton_Sound, false);
        meaningQuestionGO->setActive(true);
    } else {
        if (check_Multiple_Script_sound) {
            check_Multiple_Script_sound->Init(q.word);
        }
        if (soundButton_Sound) {
            soundButton_Sound->SetSound(word.audio, -1);
        }
        // Passing true clears the KK label just before the sound plays, so that a listening
        // question does not show how the word is read.
        PressSpeakerLater(soundButton_Sound, true);
        soundQuestionGO->setActive(true);
        TellWhenListeningIsSilent();
    }
    soundmeaningAnswerGO->setActive(true);

    setText(Text_Correct, q.correctText);
    setText(Text_Wrong1, q.wrongTexts[0]);
    setText(Text_Wrong2, q.wrongTexts[1]);
    const engine::Handle<engine::Button> buttons[] = {CorrectButton, WrongButton1, WrongButton2};
    const engine::Handle<Button1Script> looks[] = {CorrectButton_B1Script, WrongButton1_B1Script,
                                                   WrongButton2_B1Script};
    const float rowY[] = {buttonX1, buttonX2, buttonX3};
    // rows[k] is the row of button k, and buttonX1 to buttonX3 are used as heights from top to
    // bottom. With rows {2, 0, 1} the correct button goes to buttonX3, WrongButton1 to buttonX1
    // and WrongButton2 to buttonX2. Colour and enabled state are restored too, since an answer may
    // have changed them.
    for (size_t k = 0; k < 3; ++k) {
        setColor(looks[k], Button1Script::ColorNormal);
        enableButton(buttons[k], looks[k], true);
        if (buttons[k]) {
            // A move still running on the button would pull it off the row it is given next.
            Tweens::kill(&buttons[k]->object());
            buttons[k]->object().setLocalPosition({0, rowY[static_cast<size_t>(q.rows[k])], 0});
        }
    }
    for (const auto& sign : {CorrectSign, WrongSign1, WrongSign2}) {
        setShown(sign, false);
    }
}

// Lays out the word with its two gaps and the letter buttons. It reads q.spelling without a check,
// so it may be called only for a question of Type_Spelling, which carries one.
void Page_OneLesson::ShowSpellingQuestion(const LessonQuiz::Question& q) {
    const auto& spelling = *q.spelling;
    if (SpellHintParentTrans) {
        Tweens::kill(SpellHintParentTrans.get());
        PressFeedback::MoveLocalYAtOnce(SpellHintParentTrans.get(), SpellHintY);
    }
    if (check_Multiple_Script_spelling) {
        check_Multiple_Script_spelling->Init(q.word);
    }
    if (spellingButton_Sound) {
        spellingButton_Sound->SetSound(q.word->audio, -1);
    }
    PressSpeakerLater(spellingButton_Sound, false);
    spellingQuestionGO->setActive(true);
    spellingAnswerGO->setActive(true);
    setText(Text_SpellingHint, q.spellingHint);

    const auto& letters = spelling.wordArray();
    float width = 0;
    // Slots beyond the word's length are switched off: six letters on ten slots use slots 0 to 5.
    // Only filled slots add to width, which decides the scaling below.
    for (size_t k = 0; k < char_UpperQuestion.size(); ++k) {
        const auto& slot = char_UpperQuestion[k];
        if (!slot) {
            continue;
        }
        const bool used = k < letters.size();
        slot->object().setActive(used);
        if (used) {
            slot->SetNormalText(letters[k]);
            width += Char_UpperQuestion::SlotWidth(letters[k]);
        }
    }
    const auto slot = [this](int k) -> Char_UpperQuestion* {
        return k < static_cast<int>(char_UpperQuestion.size())
                   ? char_UpperQuestion[static_cast<size_t>(k)].get()
                   : nullptr;
    };
    // The first gap waits for its letter while the second is marked as not yet answered. This has
    // to follow the loop above, which gives each used slot its normal text.
    if (auto* s = slot(spelling.question_index1())) {
        s->SetWaitingText();
    }
    if (auto* s = slot(spelling.question_index2())) {
        s->SetUnAnsweredText();
    }
    // A long phrase shrinks to the width of its row rather than running off the screen.
    if (!char_UpperQuestion.empty() && char_UpperQuestion.front()) {
        if (engine::Object* row = char_UpperQuestion.front()->object().parent()) {
            const float room = engine::RectTransform::of(*row).rect().width;
            // A word 800 wide in a row of 600 is scaled by 0.75, and one that fits gets 1. Setting
            // the scale on each question also undoes the shrinking left by an earlier long phrase.
            const float s = width > room && width > 0 ? room / width : 1.0f;
            row->setLocalScale({s, s, 1});
        }
    }

    const auto& order = spelling.cellOrder();
    for (size_t j = 0; j < Char_AnswerButton_GO.size(); ++j) {
        const auto& button = Char_AnswerButton_GO[j];
        if (!button) {
            continue;
        }
        Tweens::killTree(button.get());
        button->setActive(true);
        if (j < Char_AnswerGrey_GO.size()) {
            setShown(Char_AnswerGrey_GO[j], false);
        }
        if (j < Char_AnswerButton_Text.size()) {
            setText(Char_AnswerButton_Text[j], spelling.buttonCharArray()[j]);
        }
    }
    // The cells keep the layout order the quiz drew: order[p] is the button at place p.
    for (size_t p = 0; p < order.size(); ++p) {
        const auto b = static_cast<size_t>(order[p]);
        if (b < Char_AnswerButton_GO.size() && Char_AnswerButton_GO[b]) {
            if (engine::Object* cell = Char_AnswerButton_GO[b]->parent()) {
                cell->setSiblingIndex(static_cast<int>(p));
            }
        }
    }
}

// Plays the word by clicking its speaker after a delay, so the automatic play takes the same path
// as a tap. The speaker is held by handle and checked again when the timer ends, as it may be gone
// by then.
void Page_OneLesson::PressSpeakerLater(engine::Handle<Button_Sound> speaker, bool hideKK) {
    ObjectInSceenInfo::getTweener(SpeakerPressDelay)->onComplete(this, [this, speaker, hideKK] {
        // The question may have changed kind meanwhile; a hidden speaker stays silent.
        if (!speaker || !speaker->btn || !speaker->object().activeInHierarchy()) {
            return;
        }
        if (hideKK && Text_KK) {
            Text_KK->setAlpha(0);
        }
        // Lowered just for the length of the click, so that RevealKK, bound to the meaning
        // speaker, ignores this press. It must be raised again afterwards or the learner's own
        // taps would reveal nothing.
        showkk = false;
        speaker->btn->click();
        showkk = true;
    });
}

// Lifts the question to make room and fades the KK in beneath it. A word without KK keeps its
// question in place, and the automatic press is turned away by showkk.
void Page_OneLesson::RevealKK() {
    if (!showkk || !Text_KK || !Text_Question || Text_KK->text() == NoKK) {
        return;
    }
    Tweens::moveLocalY(&Text_Question->object(), KKQuestionY, KKMoveSeconds);
    // A KK that is already at least half visible is left alone, so repeated taps do not make it
    // flicker; below that the fade starts again from 0.
    if (Text_KK->alpha() < 0.5f) {
        Text_KK->setAlpha(0);
        UiTweens::fade(Text_KK.get(), 1, KKFadeSeconds)->setDelay(KKFadeDelay);
    }
}

void Page_OneLesson::TellWhenListeningIsSilent() {
    // Without a device the question is a guess; the speaker still plays its part.
    if (noDeviceNoticeShown_ || engine::AudioService::audible()) {
        return;
    }
    // Set only when the notice is really shown. While sound is available the flag stays down, so a
    // device lost later in the quiz is still reported, once.
    noDeviceNoticeShown_ = true;
    ShortNotice::show(NoSoundDeviceNotice);
}
