// The answer part of the lesson page's quiz: what the screen does with each answer the quiz
// rules give back (covers, the correct-button animation, the top sign, stars, progress, the
// wrong-button shake and the assistant's motion).

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Random.hpp"
#include "engine/Sequence.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "engine/world/Animator.hpp"
#include "learning/Char_UpperQuestion.hpp"
#include "learning/LessonViewParts.hpp"
#include "learning/Page_OneLesson.hpp"
#include "learning/UI_CorrecSignTop.hpp"
#include "screens/Button1Script.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIController.hpp"

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;
using Outcome = LessonQuiz::Outcome;

namespace {

using lesson_view::DarkTextAlpha;
using lesson_view::enableButton;
using lesson_view::setAlpha;
using lesson_view::setColor;
using screen_parts::setActive;
using screen_parts::setShown;

constexpr float SpellHintRevealY = -40;
constexpr float SpellHintRevealSeconds = 0.2f;
constexpr float DimmedWrongAlpha = 0.25f;
constexpr float DimmedWantToLearnAlpha = 0.375f;
// Right answers use the short cover fade, the next button the longer one; the half second is a
// plain wait before the cover goes.
constexpr float RightCoverSeconds = 0.125f;
constexpr float NextCoverSeconds = 0.25f;
constexpr float WantToLearnCoverSeconds = 0.5f;
constexpr float ProgressSeconds = 0.125f;
// The correct-button animation.
constexpr float SweepStartAlpha = 0.2f;
constexpr float RippleScale = 15;
// The wrong-button shake.
constexpr float ShakeDelay = 0.1f;
constexpr float ShakeStepSeconds = 0.06f;
// The swings shrink and end at 0, the resting X. Seven steps of 0.06 s after the 0.1 s delay make
// the shake end about 0.52 s after the tap.
constexpr float ShakeX[] = {40, -45, 30, -30, 20, -20, 0};
// The assistant's motions after a wrong answer.
constexpr int MotionWrongA = 11;
constexpr int MotionWrongB = 12;

// Makes a cover active but fully transparent. The kill comes first, because a fade still running
// from the previous question would go on changing the alpha set here.
void showCover(const engine::Handle<engine::CanvasGroup>& cover) {
    if (cover) {
        Tweens::kill(cover.get());
        cover->alpha = 0;
        cover->object().setActive(true);
    }
}

void playEffect(const char* key) {
    PressFeedback::PlayEffect(key);
}

}  // namespace

// The quiz decides what the tap means: while a question is being asked it is the answer, and after
// a reveal the same button moves on to the next question.
void Page_OneLesson::OnCorrectButton() {
    if (quiz_) {
        ShowOutcome(quiz_->CorrectButtonDo());
    }
}

void Page_OneLesson::OnWrongButton(int button) {
    if (!quiz_) {
        return;
    }
    const Outcome outcome = quiz_->WrongButtonDo(button);
    // A tap the quiz ignores, such as one after the answer is revealed, must not shake the button.
    if (outcome != Outcome::Ignored) {
        ShakeWrongButton(button);
    }
    ShowOutcome(outcome);
}

void Page_OneLesson::OnWantToLearn() {
    if (quiz_) {
        ShowOutcome(quiz_->WantToLearnButtonDo());
    }
}

void Page_OneLesson::OnNextQuestion() {
    if (quiz_) {
        ShowOutcome(quiz_->NextQuestionButtonDo());
    }
}

// The quiz judges the letter first; the two gaps and the letter buttons are then updated from its
// outcome. A wrong letter changes nothing here, since WrongDo fills both gaps through
// RevealSpelling.
void Page_OneLesson::SpellCharButtonDo(int j) {
    if (!quiz_) {
        return;
    }
    // The reference stays on the tapped question: a letter tap can end a question but does not
    // load the following one, so the gap indexes below are still the right ones.
    const auto& q = quiz_->current();
    const Outcome outcome = quiz_->SpellCharButtonDo(j);
    if (q.spelling && (outcome == Outcome::FirstGap || outcome == Outcome::Right ||
                       outcome == Outcome::Completed)) {
        const bool first = outcome == Outcome::FirstGap;
        // FirstGap means the first gap was just filled; Right and Completed mean that the second
        // one was.
        const int filled = first ? q.spelling->question_index1() : q.spelling->question_index2();
        if (filled < static_cast<int>(char_UpperQuestion.size())) {
            if (auto& s = char_UpperQuestion[static_cast<size_t>(filled)]) {
                s->SetAnsweredText();
            }
        }
        const int next = q.spelling->question_index2();
        // After the first letter the second gap becomes the waiting one; after the second letter
        // no gap is left to mark.
        if (first && next < static_cast<int>(char_UpperQuestion.size())) {
            if (auto& s = char_UpperQuestion[static_cast<size_t>(next)]) {
                s->SetWaitingText();
            }
        }
        // A negative j turns into a huge unsigned number and fails both size checks below.
        const auto jj = static_cast<size_t>(j);
        if (jj < Char_AnswerButton_GO.size()) {
            setShown(Char_AnswerButton_GO[jj], false);
        }
        if (jj < Char_AnswerGrey_GO.size()) {
            setShown(Char_AnswerGrey_GO[jj], true);
        }
    }
    ShowOutcome(outcome);
}

// Every button handler ends here, so the quiz rules stay free of display code. FirstGap and
// Ignored need nothing more, as the letter handler has already drawn a filled gap.
void Page_OneLesson::ShowOutcome(Outcome outcome) {
    switch (outcome) {
        case Outcome::Right:
        case Outcome::Completed:
            CorrectDo(outcome == Outcome::Completed);
            break;
        case Outcome::Wrong:
        case Outcome::Failed:
            WrongDo(outcome == Outcome::Failed);
            break;
        // Asking to be shown the answer costs no star and plays no failure sound, unlike WrongDo,
        // but it reveals the same answer and also brings up the next button.
        case Outcome::Revealed:
            WantToLearnButton->object().setActive(false);
            NextQuestionButton->object().setActive(true);
            if (NextQuestionButton) {
                if (auto* look = NextQuestionButton->object().getComponent<Button1Script>()) {
                    look->DownToUp();
                }
            }
            SetAnswerTextsAlpha(DimmedWrongAlpha);
            SetWrongButtonsEnabled(false);
            RevealAnswer();
            showCover(Cover_AnswerButtons);
            // The transparent cover stays active over the answers for half a second and is then
            // switched off without a fade.
            PressFeedback::TimerOn(&object(), WantToLearnCoverSeconds)->onComplete(this, [this] {
                Cover_AnswerButtons->object().setActive(false);
            });
            RevealSpelling();
            break;
        case Outcome::Next:
            OnNextShown();
            break;
        case Outcome::FirstGap:
        case Outcome::Ignored:
            break;
    }
}

// Shows a right answer and plans what follows: step 3 after the last question, otherwise the next
// question after NextQuestionDelay. The quiz is in its waiting phase meanwhile and ignores further
// taps.
void Page_OneLesson::CorrectDo(bool completed) {
    const float r = engine::Random::range(0.0f, 3.0f);
    // The range of 3 is split unevenly: motion 1 takes a width of 1, motion 2 a width of 1.25 and
    // motion 3 the remaining 0.75.
    SetMotion(r < 1 ? 1 : r < 2.25f ? 2 : 3);
    correctSignTop->object().setActive(true);
    playEffect("correct5");

    // Both covers start transparent here, ready for NextQuestionAfterRight to fade them in.
    showCover(Cover_Question);
    showCover(Cover_AnswerButtons);
    CorrectButton_CorrectDo();
    if (Text_Correct) {
        Text_Correct->setColor({1, 1, 1, GameManager::isDarkMode ? DarkTextAlpha : 1.0f});
    }
    CorrectSign->setActive(true);
    SetAnswerTextsAlpha(DimmedWrongAlpha);
    setAlpha(Text_WantToLearn, DimmedWantToLearnAlpha);
    if (Icon_WantToLearn) {
        Icon_WantToLearn->setAlpha(DimmedWantToLearnAlpha);
    }

    if (completed) {
        // On the next frame, through a tween of the page itself, so it dies with the page.
        PressFeedback::TimerOn(&object(), 0)->onComplete(this, [this] { StartStep3(); });
    } else {
        ObjectInSceenInfo::getTweener(NextQuestionDelay)->onComplete(this, [this] {
            NextQuestionAfterRight();
        });
    }
    // The quiz counted the answer before this call, so the bar moves to the new fraction at once
    // and does not wait for the next question.
    SetProgress();
}

// Swaps the question behind the covers: they fade in for 0.125 s, the content changes while they
// are opaque, and they fade out for another 0.125 s.
void Page_OneLesson::NextQuestionAfterRight() {
    if (Cover_Question) {
        UiTweens::fade(Cover_Question.get(), 1, RightCoverSeconds);
    }
    CorrectSign->setActive(false);
    // Undoes what CorrectDo changed, the button colour and the dimmed want-to-learn parts, while
    // the covers still hide the jump.
    const auto bringNext = [this] {
        SetQuestionAnswers();
        setColor(CorrectButton_B1Script, Button1Script::ColorNormal);
        setAlpha(Text_WantToLearn, 1);
        if (Icon_WantToLearn) {
            Icon_WantToLearn->setAlpha(1);
        }
        for (const auto& cover : {Cover_Question, Cover_AnswerButtons}) {
            if (cover) {
                // The handle is captured by value because the list the loop walks is gone long
                // before the fade ends.
                UiTweens::fade(cover.get(), 0, RightCoverSeconds)->onComplete([cover] {
                    setShown(cover, false);
                });
            }
        }
    };
    // Without the answer cover there is no fade to wait for, so the next question has to be
    // brought directly or the quiz would stop here.
    if (!Cover_AnswerButtons) {
        bringNext();
        return;
    }
    UiTweens::fade(Cover_AnswerButtons.get(), 1, RightCoverSeconds)->onComplete(this, bringNext);
}

// Follows a reveal. The quiz has already loaded the new question, so this only displays it,
// halfway through two fades of 0.25 s; until then the old one stays visible under the growing
// covers.
void Page_OneLesson::OnNextShown() {
    showCover(Cover_Question);
    showCover(Cover_AnswerButtons);
    if (Cover_Question) {
        UiTweens::fade(Cover_Question.get(), 1, NextCoverSeconds);
    }
    CorrectSign->setActive(false);
    const auto showNext = [this] {
        ShowQuestion(quiz_->current());
        // After a reveal all three choice looks are reset, whereas the path after a right answer
        // resets the correct one alone.
        for (const auto& look :
             {CorrectButton_B1Script, WrongButton1_B1Script, WrongButton2_B1Script}) {
            setColor(look, Button1Script::ColorNormal);
        }
        WantToLearnButton->object().setActive(true);
        if (Cover_Question) {
            UiTweens::fade(Cover_Question.get(), 0, NextCoverSeconds);
        }
        // The next button gives way to the want-to-learn button while the cover is opaque,
        // reversing the exchange made at the reveal.
        NextQuestionButton->object().setActive(false);
        if (Cover_AnswerButtons) {
            UiTweens::fade(Cover_AnswerButtons.get(), 0, NextCoverSeconds)
                ->onComplete(this, [this] {
                    Cover_Question->object().setActive(false);
                    Cover_AnswerButtons->object().setActive(false);
                });
        }
    };
    if (!Cover_AnswerButtons) {
        showNext();
        return;
    }
    UiTweens::fade(Cover_AnswerButtons.get(), 1, NextCoverSeconds)->onComplete(this, showNext);
}

// Shows a wrong answer and leaves the page on the revealed solution until the learner moves on.
// The quiz has already recorded the answer, put the word back in the queue and taken the star.
void Page_OneLesson::WrongDo(bool failed) {
    // Half of the range goes to each of the two motions.
    SetMotion(engine::Random::range(0.0f, 2.0f) < 1 ? MotionWrongA : MotionWrongB);
    playEffect("wrong5");
    UIController::Vibrate("Failure");

    WantToLearnButton->object().setActive(false);
    NextQuestionButton->object().setActive(true);
    SetAnswerTextsAlpha(DimmedWrongAlpha);
    RevealAnswer();
    SetWrongButtonsEnabled(false);
    // A wrong letter has no wrong choice of its own to show.
    const int tapped = quiz_->theWrongButton();
    if (tapped == 1 || tapped == 2) {
        setShown(tapped == 1 ? WrongSign1 : WrongSign2, true);
        setShown(tapped == 1 ? WrongButton1 : WrongButton2, true);
    }
    DecreaseStar();
    // The answer is already revealed when the window opens, and the spelling is still completed
    // after it.
    if (failed) {
        OpenFailureWindow();
    }
    RevealSpelling();
}

// Shared by a wrong answer and a want-to-learn request; it marks the correct choice but leaves the
// wrong buttons to the caller.
void Page_OneLesson::RevealAnswer() {
    CorrectButton_CorrectDo();
    if (CorrectButton_B1Script) {
        CorrectButton_B1Script->NoticeEffect();
    }
    if (Text_Correct) {
        Text_Correct->setColor({1, 1, 1, GameManager::isDarkMode ? DarkTextAlpha : 1.0f});
    }
    CorrectSign->setActive(true);
}

// Completes both gaps, whichever of them the learner had reached, and clears the letters. A
// question without spelling leaves at once.
void Page_OneLesson::RevealSpelling() {
    const auto& q = quiz_->current();
    if (!q.spelling) {
        return;
    }
    // The current question is still the one just asked, because the quiz loads another only when
    // the learner moves on.
    for (const int gap : {q.spelling->question_index1(), q.spelling->question_index2()}) {
        if (gap < static_cast<int>(char_UpperQuestion.size())) {
            if (auto& s = char_UpperQuestion[static_cast<size_t>(gap)]) {
                s->SetAnsweredText();
            }
        }
    }
    for (const auto& button : Char_AnswerButton_GO) {
        setShown(button, false);
    }
    for (const auto& grey : Char_AnswerGrey_GO) {
        setShown(grey, false);
    }
    if (SpellHintParentTrans) {
        Tweens::moveLocalY(SpellHintParentTrans.get(), SpellHintRevealY, SpellHintRevealSeconds);
    }
}

void Page_OneLesson::DecreaseStar() {
    // The quiz has taken the star: the last one still shown goes.
    const int left = quiz_->num_star();
    if (left >= 0 && left < static_cast<int>(stars.size())) {
        setShown(stars[static_cast<size_t>(left)], false);
    }
}

// Moves the bars and the round marker to the share of questions answered right. A repeated
// question changes nothing, because wrong answers leave the count as it was.
void Page_OneLesson::SetProgress() {
    const float fraction = quiz_->Progress();
    for (const auto& bar : {ProgressBar1, ProgressBar2}) {
        if (bar) {
            Tweens::scaleX(bar.get(), fraction, ProgressSeconds)->setEase(Ease::Linear);
        }
    }
    if (ProgressRound) {
        // The marker travels the canvas width in step with the bars: at a fraction of 0.5 it
        // stands at half the width.
        Tweens::moveLocalX(ProgressRound.get(), canvasWidth() * fraction, ProgressSeconds)
            ->setEase(Ease::Linear);
    }
    // Shown again, the explosion replays.
    ProgressExplode->setActive(false);
    // The last right answer has already set the completed phase, so the explosion stays hidden
    // then.
    if (quiz_->phase() != LessonQuiz::Phase::Completed) {
        ProgressExplode->setActive(true);
    }
}

// Plays the sweep and the ripple on the correct button from the beginning. It needs both parts;
// without either one nothing is animated and the button does not take its correct colour here.
void Page_OneLesson::CorrectButton_CorrectDo() {
    if (!CorrectAnimSweep || !CorrectAnimRound) {
        return;
    }
    engine::Image* sweep = CorrectAnimSweep.get();
    engine::Object* sweepObject = &sweep->object();
    engine::Object* ripple = CorrectAnimRound.get();
    // Image, object, ripple and canvas group each carry their own tweens, so each is killed before
    // its start values are written; a leftover tween would overwrite them.
    Tweens::kill(sweep);
    Tweens::kill(sweepObject);
    Tweens::kill(ripple);
    if (CorrectAnimRoundCG) {
        Tweens::kill(CorrectAnimRoundCG.get());
        CorrectAnimRoundCG->alpha = 1;
    }
    sweep->setAlpha(0);
    ripple->setActive(true);
    ripple->setLocalScale({0, 0, 1});
    sweepObject->setLocalScale({0, 0, 1});

    // Here b is the basic duration and a an extra time in dark mode, which lengthens the sweep's
    // growth and delays the ripple's fade.
    const float b = GameManager::TheDevice == ObjectInSceenInfo::iPhoneX ? 0.3f : 0.25f;
    const float a = GameManager::isDarkMode ? 0.3f : 0.0f;
    const auto turnCorrect = [this] {
        setColor(CorrectButton_B1Script, Button1Script::ColorCorrect);
    };

    sweepObject->setActive(true);
    sweep->setAlpha(SweepStartAlpha);
    // In light mode with b at 0.25 the fade takes 0.125 s. In dark mode a is 0.3, so the result is
    // zero or negative, no duration for a tween, and the sweep becomes opaque at once.
    const float fade = 0.5f * (b - a);
    if (fade > 0) {
        UiTweens::fade(sweep, 1, fade)->setDelay(0.33 * b);
    } else {
        sweep->setAlpha(1);
    }
    // The colour changes when this move ends, at 0.2 s for b of 0.25. The scale tween below sets
    // it again at a + b, which repeats the same value.
    Tweens::moveLocalX(sweepObject, 1, b - 0.05f)->onComplete(this, turnCorrect);
    if (CorrectAnimRoundCG) {
        // In light mode with b at 0.25 the fade runs from 0.075 s to about 0.39 s, so the ripple
        // is invisible before its growth ends at 0.575 s and switches it off.
        UiTweens::fade(CorrectAnimRoundCG.get(), 0, 1.25 * b)->setDelay(a + 0.3 * b);
    }
    Tweens::scale(ripple, RippleScale, 2 * b)->setDelay(0.3 * b).onComplete(ripple, [ripple] {
        ripple->setActive(false);
    });
    Tweens::scaleTo(sweepObject, {1, 1, 1}, a + b)->onComplete(this, turnCorrect);
}

void Page_OneLesson::ShakeWrongButton(int button) {
    // The quiz accepts no button but 1 and 2, so whatever is not 1 here is the second.
    const auto& target = button == 1 ? WrongButton1 : WrongButton2;
    if (!target) {
        return;
    }
    engine::Object* o = &target->object();
    // The steps are appended to one sequence, so each swing starts where the previous one ended
    // instead of all competing for the same X.
    auto shake = Tweens::sequence(o);
    shake->appendInterval(ShakeDelay);
    for (const float x : ShakeX) {
        shake->append(Tweens::moveLocalX(o, x, ShakeStepSeconds));
    }
}

void Page_OneLesson::SetMotion(int motion) {
    if (anim) {
        anim->setInteger(MotionParameter, motion);
    }
}

void Page_OneLesson::SetAnswerTextsAlpha(float wrongAlpha) {
    setAlpha(Text_Wrong1, wrongAlpha);
    setAlpha(Text_Wrong2, wrongAlpha);
}

void Page_OneLesson::SetWrongButtonsEnabled(bool enabled) {
    enableButton(WrongButton1, WrongButton1_B1Script, enabled);
    enableButton(WrongButton2, WrongButton2_B1Script, enabled);
}

void Page_OneLesson::KillQuizTweens() {
    // The page object is the root of the tree, so timers set on it, such as the pending step to
    // StartStep3, stop as well.
    Tweens::killTree(&object());
}
