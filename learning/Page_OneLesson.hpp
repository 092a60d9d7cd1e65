#pragma once
// The lesson page: the study list of a course's words with its auto-play, the quiz on them with
// its panels sliding in, and the review list with the Complete button that hands the result to
// the progress rules, the event scores and the pass page. The quiz rules live in LessonQuiz;
// this page shows them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Data_EnglishContent.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "learning/LessonQuiz.hpp"
#include "learning/WordAutoPlay.hpp"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Label;
class ListViewRow;
class RecyclingListView;
class RectTransform;
class Toggle;
}  // namespace engine
class Button1Script;
class Button_Sound;
class Char_UpperQuestion;
class Check_Multiple_Script;
class LoopListView;
class UI_CorrecSignTop;

class Page_OneLesson : public engine::Component {
public:
    /// The steps of a visit.
    enum class Step { StudyList = 1, Quiz = 2, ReviewList = 3 };

    // Timings of the flow.
    static constexpr float ListSetUpDelay = 0.35f;
    static constexpr float PanelHideDelay = 0.25f;
    static constexpr float LearnStepsDelay = 0.5f;
    static constexpr float SpeakerPressDelay = 0.5f;
    static constexpr float PanelSlideSeconds = 0.35f;
    static constexpr float ResumeFadeSeconds = 0.1f;
    static constexpr float FailureFadeSeconds = 0.3f;
    /// After a right answer, before the next question comes up.
    static constexpr float NextQuestionDelay = 0.5f;

    // Resting places.
    static constexpr float BoardRestY = -610;
    static constexpr float BoardRestYLongPhone = -500;
    static constexpr float AssistantStartX = 300;
    static constexpr float AssistantAskingX = -25;
    static constexpr float AssistantReviewY = 300;
    static constexpr float ProgressRoundStartX = -30;
    static constexpr float PauseButtonHiddenX = -300;

    /// Shown at the first listening question when no sound device is open.
    static constexpr const char* NoSoundDeviceNotice = "沒有聲音裝置，聽不到單字發音";

    /// The animation integer of the assistant.
    static constexpr const char* MotionParameter = "mymotion";

    // ---- Lesson state ----
    WordList questionAnswerList;
    WordDict questionAnswerDict;
    float board_init_location = BoardRestY;
    float buttonX1 = 240, buttonX2 = 0, buttonX3 = -240, buttonX4 = -480;
    /// Colour of the three answer texts; the resource sets it, dark mode makes it white.
    engine::Color color_AnswerText{0, 0, 0, 1};
    /// Off while code presses the meaning speaker, so the notation stays hidden.
    bool showkk = true;

    // ---- Tool bar, panels and boards ----
    engine::Handle<engine::Label> titleUGUI;
    /// The first one sits on the tool bar.
    std::vector<engine::Handle<engine::Button>> closeButtons;
    engine::Handle<engine::Label> SureToQuitTitleText;
    engine::Handle<engine::Object> StartStep2GO;  // carries the start-quiz button
    engine::Handle<engine::CanvasGroup> StartStep2ButtonCG;
    engine::Handle<engine::Object> StartStep2NoGO;
    engine::Handle<engine::Object> NoClassSignGO;
    /// The list panel and the quiz panel, moved sideways by the canvas width.
    engine::Handle<engine::Object> Step1GO, Step2GO;
    engine::Handle<engine::Object> QuestionBoardTrans, FinishBoardTrans;
    engine::Handle<engine::Button> CompleteButton;
    engine::Handle<LoopListView> loopListView;
    engine::Handle<engine::Toggle> autoPlay_toggle, soundEffectToggle;
    engine::Handle<engine::Object> Window_PauseLessonWindow;
    engine::Handle<engine::CanvasGroup> Window_PauseLessonWindowCG;
    engine::Handle<engine::Button> Button_OpenLessonPauseWindow;
    engine::Handle<engine::RectTransform> PauseGameButtonRectTrans;
    engine::Handle<engine::Button> Button_ResumeLesson, Button_CloseLesson;
    engine::Handle<engine::Object> Window_OverWindow;
    engine::Handle<engine::CanvasGroup> Window_OverWindowCG;
    engine::Handle<engine::Button> Button_CloseLesson3;
    engine::Handle<engine::Object> ProgressBar1, ProgressBar2, ProgressRound, ProgressExplode;
    std::vector<engine::Handle<engine::Object>> stars;
    engine::Handle<engine::Image> ToolBGImage, ToolBGImage_outline;
    engine::Handle<engine::Object> AssistantTrans;
    engine::Handle<engine::Animator> anim;

    // ---- Question display ----
    engine::Handle<engine::Object> meaningQuestionGO;
    engine::Handle<engine::Label> Text_Question, Text_KK;
    engine::Handle<Button_Sound> meaningButton_Sound;
    engine::Handle<Check_Multiple_Script> check_Multiple_Script;
    engine::Handle<engine::Object> soundQuestionGO;
    engine::Handle<Button_Sound> soundButton_Sound;
    engine::Handle<Check_Multiple_Script> check_Multiple_Script_sound;
    engine::Handle<engine::Object> spellingQuestionGO;
    engine::Handle<Button_Sound> spellingButton_Sound;
    engine::Handle<Check_Multiple_Script> check_Multiple_Script_spelling;
    engine::Handle<engine::Label> Text_SpellingHint;
    engine::Handle<engine::Object> SpellHintParentTrans;
    /// Enough slots for the longest word of the content.
    std::vector<engine::Handle<Char_UpperQuestion>> char_UpperQuestion;
    engine::Handle<engine::Object> soundmeaningAnswerGO;
    engine::Handle<engine::Button> CorrectButton, WrongButton1, WrongButton2;
    engine::Handle<engine::Label> Text_Correct, Text_Wrong1, Text_Wrong2;
    engine::Handle<Button1Script> CorrectButton_B1Script, WrongButton1_B1Script,
        WrongButton2_B1Script;
    engine::Handle<engine::Object> CorrectSign, WrongSign1, WrongSign2;
    engine::Handle<engine::Object> spellingAnswerGO;
    /// Four letter buttons, each in its own cell of a layout, and their grey looks.
    std::vector<engine::Handle<engine::Object>> Char_AnswerButton_GO;
    std::vector<engine::Handle<engine::Label>> Char_AnswerButton_Text;
    std::vector<engine::Handle<engine::Object>> Char_AnswerGrey_GO;
    engine::Handle<engine::Button> WantToLearnButton, NextQuestionButton;
    engine::Handle<engine::Label> Text_WantToLearn;
    engine::Handle<engine::Image> Icon_WantToLearn;

    // ---- Answer view ----
    /// Covers over the question and over the answer buttons: they block taps between questions.
    engine::Handle<engine::CanvasGroup> Cover_Question, Cover_AnswerButtons;
    /// The correct-button animation: a sweep over the button and a round ripple.
    engine::Handle<engine::Image> CorrectAnimSweep;
    engine::Handle<engine::Object> CorrectAnimRound;
    engine::Handle<engine::CanvasGroup> CorrectAnimRoundCG;
    engine::Handle<UI_CorrecSignTop> correctSignTop;

    // ---- Interfaces ----
    /// The start-quiz button: builds the quiz and slides it in. Only once a visit.
    void StartStep2();
    /// The quiz is done: the review list comes back with the Complete button.
    void StartStep3();
    void PlayAllContent(bool isOn);
    void StopPlayAllContent();
    /// The list view's row callback.
    engine::ListViewRow* OnGetItemByIndex(engine::RecyclingListView& listView, int index);
    /// Shows question 0 of the queue.
    void SetQuestionAnswers();
    /// A tap on letter button j.
    void SpellCharButtonDo(int j);

    Step step() const { return step_; }
    /// The quiz of this visit, once it is built.
    const LessonQuiz* quiz() const { return quiz_ ? &*quiz_ : nullptr; }
    int num_star() const { return quiz_ ? quiz_->num_star() : LessonQuiz::StartingStars; }
    int tmp_totalCorrect() const { return quiz_ ? quiz_->tmp_totalCorrect() : 0; }
    /// Whether a quiz is offered: enough words, and questions of the chosen kinds.
    bool quizOffered() const { return quizOffered_; }

protected:
    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    enum class Exit { CloseButton, PauseClose, FailureClose };

    // Flow (Page_OneLesson.cpp).
    void LoadWords();
    void SetUpPanels();
    void ShowNoQuiz();
    void BindFlowButtons();
    void BindToggles();
    void SetUpLearnSteps();
    void Quit(Exit how);
    void Complete();
    void OpenPauseWindow();
    void ResumeLesson();
    void OpenFailureWindow();
    void SlideToQuiz();
    void ShowReviewList();
    float canvasWidth() const;
    std::string activity() const;
    void SaveRecorod(const std::string& prefix) const;

    // Question view (LessonQuizView.cpp).
    void BindQuizButtons();
    void ShowQuestion(const LessonQuiz::Question& q);
    void ShowChoiceQuestion(const LessonQuiz::Question& q);
    void ShowSpellingQuestion(const LessonQuiz::Question& q);
    void PressSpeakerLater(engine::Handle<Button_Sound> speaker, bool hideKK);
    void RevealKK();
    void TellWhenListeningIsSilent();

    // Answer view (LessonAnswerView.cpp).
    void OnCorrectButton();
    void OnWrongButton(int button);
    void OnWantToLearn();
    void OnNextQuestion();
    void OnNextShown();
    void ShowOutcome(LessonQuiz::Outcome outcome);
    void CorrectDo(bool completed);
    void WrongDo(bool failed);
    void RevealAnswer();
    void RevealSpelling();
    void DecreaseStar();
    void SetProgress();
    void NextQuestionAfterRight();
    void CorrectButton_CorrectDo();
    void ShakeWrongButton(int button);
    void SetMotion(int motion);
    void SetAnswerTextsAlpha(float wrongAlpha);
    void SetWrongButtonsEnabled(bool enabled);
    void KillQuizTweens();

    std::optional<LessonQuiz> quiz_;
    std::unique_ptr<WordAutoPlay> autoPlay_;
    Step step_ = Step::StudyList;
    bool quizOffered_ = false;
    /// A quit or Complete has begun: every later quit or Complete tap does nothing.
    bool leaving_ = false;
    bool mission10Credited_ = false;
    /// Told once a visit that the listening questions cannot be heard on this machine.
    bool noDeviceNoticeShown_ = false;
};
