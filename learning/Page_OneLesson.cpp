/*
 * Leads one lesson through the steps held in step_: a study list, a quiz and a review list. start
 * loads the words of the selected book and decides whether a quiz can be offered; StartStep2
 * builds the quiz and slides it in, StartStep3 changes the boards and brings the list back, and
 * Complete passes the stars and the correct count to the next page. The step functions test step_
 * before acting, so a repeated tap does nothing, and leaving_ lets only the first exit through.
 * Much of the movement is delayed, so callbacks check or rely on the state as it is when they run.
 */
#include "learning/Page_OneLesson.hpp"

#include <type_traits>

#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiTweens.hpp"
#include "learning/Item_Word.hpp"
#include "learning/Page_PassCourse.hpp"
#include "learning/UI_CorrecSignTop.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/LoopListView.hpp"
#include "screens/Page_Index.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIController.hpp"

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;

namespace {

using screen_parts::setActive;
using screen_parts::setShown;

constexpr float MusicFadeSeconds = 0.5f;
constexpr float ToolBarDelay = 0.3f;
constexpr float ToolBarSeconds = 0.2f;
constexpr float ToolBarAlpha = 0.375f;
constexpr float OutlineDelay = 0.1f;
constexpr float QuestionBoardDelay = 0.4f;
constexpr float QuestionBoardSeconds = 0.5f;
// Both boards move in StartStep3. The question board travels from 0.25 to 0.85 seconds and the
// finish board from 0.6 to 1.1, so they overlap for a quarter of a second; changing one pair of
// values shifts that overlap.
constexpr float FinishBoardDelay = 0.6f;
constexpr float FinishBoardSeconds = 0.5f;
constexpr float QuestionBoardDropDelay = 0.25f;
constexpr float QuestionBoardDropSeconds = 0.6f;
constexpr float ReviewListDelay = 0.4f;
constexpr float PauseButtonDelay = 0.3f;
constexpr float PauseButtonSeconds = 0.25f;
constexpr float AssistantReviewSeconds = 0.3f;
// About 0.9, so the white text used in dark mode is slightly see-through.
constexpr float DarkAnswerTextAlpha = 230.0f / 255.0f;
// The answer buttons' rows on phones, whose screens are narrower for their height.
constexpr float PhoneButtonX[] = {300, 30, -240, -510};

// Null is accepted, so callers can pass get() of a handle without testing it first.
void setLocalX(engine::Object* o, float x) {
    if (o != nullptr) {
        PressFeedback::MoveLocalXAtOnce(o, x);
    }
}

void setLocalY(engine::Object* o, float y) {
    if (o != nullptr) {
        PressFeedback::MoveLocalYAtOnce(o, y);
    }
}

}  // namespace

void Page_OneLesson::awake() {
    // Built in awake because start binds the toggle whose handler reaches this object through
    // PlayAllContent.
    autoPlay_ = std::make_unique<WordAutoPlay>(*this, loopListView, autoPlay_toggle);
    screen_parts::requireParts(*this, "Page_OneLesson",
                               {{"titleUGUI", titleUGUI},
                                {"closeButtons", closeButtons},
                                {"SureToQuitTitleText", SureToQuitTitleText},
                                {"StartStep2GO", StartStep2GO},
                                {"StartStep2ButtonCG", StartStep2ButtonCG},
                                {"StartStep2NoGO", StartStep2NoGO},
                                {"NoClassSignGO", NoClassSignGO},
                                {"Step1GO", Step1GO},
                                {"Step2GO", Step2GO},
                                {"QuestionBoardTrans", QuestionBoardTrans},
                                {"FinishBoardTrans", FinishBoardTrans},
                                {"CompleteButton", CompleteButton},
                                {"loopListView", loopListView},
                                {"autoPlay_toggle", autoPlay_toggle},
                                {"soundEffectToggle", soundEffectToggle},
                                {"Window_PauseLessonWindow", Window_PauseLessonWindow},
                                {"Window_PauseLessonWindowCG", Window_PauseLessonWindowCG},
                                {"Button_OpenLessonPauseWindow", Button_OpenLessonPauseWindow},
                                {"PauseGameButtonRectTrans", PauseGameButtonRectTrans},
                                {"Button_ResumeLesson", Button_ResumeLesson},
                                {"Button_CloseLesson", Button_CloseLesson},
                                {"Window_OverWindow", Window_OverWindow},
                                {"Window_OverWindowCG", Window_OverWindowCG},
                                {"Button_CloseLesson3", Button_CloseLesson3},
                                {"ProgressBar1", ProgressBar1},
                                {"ProgressBar2", ProgressBar2},
                                {"ProgressRound", ProgressRound},
                                {"ProgressExplode", ProgressExplode},
                                {"stars", stars},
                                {"ToolBGImage", ToolBGImage},
                                {"ToolBGImage_outline", ToolBGImage_outline},
                                {"AssistantTrans", AssistantTrans},
                                {"anim", anim},
                                {"meaningQuestionGO", meaningQuestionGO},
                                {"Text_Question", Text_Question},
                                {"Text_KK", Text_KK},
                                {"meaningButton_Sound", meaningButton_Sound},
                                {"check_Multiple_Script", check_Multiple_Script},
                                {"soundQuestionGO", soundQuestionGO},
                                {"soundButton_Sound", soundButton_Sound},
                                {"check_Multiple_Script_sound", check_Multiple_Script_sound},
                                {"spellingQuestionGO", spellingQuestionGO},
                                {"spellingButton_Sound", spellingButton_Sound},
                                {"check_Multiple_Script_spelling", check_Multiple_Script_spelling},
                                {"Text_SpellingHint", Text_SpellingHint},
                                {"SpellHintParentTrans", SpellHintParentTrans},
                                {"char_UpperQuestion", char_UpperQuestion},
                                {"soundmeaningAnswerGO", soundmeaningAnswerGO},
                                {"CorrectButton", CorrectButton},
                                {"WrongButton1", WrongButton1},
                                {"WrongButton2", WrongButton2},
                                {"Text_Correct", Text_Correct},
                                {"Text_Wrong1", Text_Wrong1},
                                {"Text_Wrong2", Text_Wrong2},
                                {"CorrectButton_B1Script", CorrectButton_B1Script},
                                {"WrongButton1_B1Script", WrongButton1_B1Script},
                                {"WrongButton2_B1Script", WrongButton2_B1Script},
                                {"CorrectSign", CorrectSign},
                                {"WrongSign1", WrongSign1},
                                {"WrongSign2", WrongSign2},
                                {"spellingAnswerGO", spellingAnswerGO},
                                {"Char_AnswerButton_GO", Char_AnswerButton_GO},
                                {"Char_AnswerButton_Text", Char_AnswerButton_Text},
                                {"Char_AnswerGrey_GO", Char_AnswerGrey_GO},
                                {"WantToLearnButton", WantToLearnButton},
                                {"NextQuestionButton", NextQuestionButton},
                                {"Text_WantToLearn", Text_WantToLearn},
                                {"Icon_WantToLearn", Icon_WantToLearn},
                                {"Cover_Question", Cover_Question},
                                {"Cover_AnswerButtons", Cover_AnswerButtons},
                                {"CorrectAnimSweep", CorrectAnimSweep},
                                {"CorrectAnimRound", CorrectAnimRound},
                                {"CorrectAnimRoundCG", CorrectAnimRoundCG},
                                {"correctSignTop", correctSignTop}});
}

// The order matters in several places: LoadWords must fill questionAnswerList before
// LessonQuiz::IsOffered judges it, the boards' resting height must be chosen before they are
// placed, and the phone values must replace buttonX1 to buttonX4 before the two lower buttons are
// positioned.
void Page_OneLesson::start() {
    if (GameManager::isDarkMode) {
        color_AnswerText = {1, 1, 1, DarkAnswerTextAlpha};
    }
    if (SoundManager::me) {
        SoundManager::me->FadeBGMvalue(0, MusicFadeSeconds);
    }
    SaveRecorod("Step1:");
    if (GameManager::me) {
        GameManager::me->soundButtonIndex = -1;
    }

    // Both boards wait at this height until their turn. It is kept in a member because StartStep3
    // sends the question board back to the same place.
    board_init_location =
        GameManager::TheDevice == ObjectInSceenInfo::iPhoneX ? BoardRestYLongPhone : BoardRestY;
    setLocalY(QuestionBoardTrans.get(), board_init_location);
    setLocalY(FinishBoardTrans.get(), board_init_location);

    // These belong to later moments of the lesson, so they are switched off here whatever state
    // the scene was saved in.
    for (engine::Object* hidden :
         {Window_PauseLessonWindow.get(), Window_OverWindow.get(), &CorrectAnimSweep->object(),
          CorrectAnimRound.get(), &correctSignTop->object(), CorrectSign.get(), WrongSign1.get(),
          WrongSign2.get(), &CompleteButton->object(), &NextQuestionButton->object(),
          &Button_OpenLessonPauseWindow->object()}) {
        setActive(hidden, false);
    }
    for (const auto& cover : {Cover_Question, Cover_AnswerButtons}) {
        if (cover) {
            // The alpha is cleared as well as the object switched off, so a cover that is switched
            // on later starts out invisible.
            cover->alpha = 0;
            cover->object().setActive(false);
        }
    }
    // The first close button is treated apart from the rest: it is shown here, hidden when the
    // quiz starts and made unresponsive for the review list. All of them share the same quit
    // handler.
    if (!closeButtons.empty()) {
        setShown(closeButtons.front(), true);
    }
    // Both panels are switched on, even though only the list is wanted at first; SetUpPanels parks
    // the quiz panel off to the side and switches it off after a delay.
    Step1GO->setActive(true);
    Step2GO->setActive(true);

    LoadWords();
    // The list waits for the page's first layout, so its rows are measured at their real width.
    ObjectInSceenInfo::getTweener(ListSetUpDelay)->onComplete(this, [this] {
        if (loopListView) {
            // The list belongs to this page and dies with it.
            loopListView->setUp(static_cast<int>(questionAnswerList.size()),
                                [this](engine::RecyclingListView& list, int index) {
                                    return OnGetItemByIndex(list, index);
                                });
            loopListView->TovoRefreshAllShownItem();
        }
    });
    SetUpPanels();

    for (engine::Object* bar : {ProgressBar1.get(), ProgressBar2.get()}) {
        if (bar != nullptr) {
            // Only x is cleared, which empties the bar along its length and keeps the y and z
            // scale the scene gave it.
            const engine::Vec3 s = bar->localScale();
            bar->setLocalScale({0, s.y, s.z});
        }
    }
    setLocalX(ProgressRound.get(), ProgressRoundStartX);
    ProgressExplode->setActive(false);

    // The answer is remembered because StartStep2 tests it, and withdraws it if the quiz turns out
    // to hold no question.
    quizOffered_ = LessonQuiz::IsOffered(questionAnswerList, GameManager::questionType);
    if (quizOffered_) {
        StartStep2GO->setActive(true);
        StartStep2NoGO->setActive(false);
        NoClassSignGO->setActive(false);
    } else {
        ShowNoQuiz();
    }
    if (StartStep2ButtonCG) {
        StartStep2ButtonCG->alpha = 1;
    }

    BindFlowButtons();
    BindQuizButtons();
    BindToggles();

    setLocalX(AssistantTrans.get(), AssistantStartX);
    // Despite the X in their names, these values serve as heights: buttonX4 goes to setLocalY
    // below. On iPhoneTall both buttons therefore sit at y = -510, while other devices keep the
    // members' initial value.
    if (GameManager::TheDevice == ObjectInSceenInfo::iPhoneTall) {
        buttonX1 = PhoneButtonX[0];
        buttonX2 = PhoneButtonX[1];
        buttonX3 = PhoneButtonX[2];
        buttonX4 = PhoneButtonX[3];
    }
    setLocalY(&WantToLearnButton->object(), buttonX4);
    setLocalY(&NextQuestionButton->object(), buttonX4);

    SetUpLearnSteps();
}

// Without a selected book this returns early, leaving the titles and the word list as they were.
void Page_OneLesson::LoadWords() {
    const auto& book = Page_Index::selectedBookLevel;
    if (!book) {
        return;
    }
    // A special book is treated as one whole: its title is the bare name and its words are asked
    // for with course 0. For any other book, say "Animals" at course 4, the title is "Animals-4"
    // and course 4 is queried.
    const bool special = Constants::IsSpecialBook(book->id);
    const std::string title =
        special ? book->name : book->name + "-" + std::to_string(Data_Level::selected_course);
    if (titleUGUI) {
        titleUGUI->setText(title);
    }
    if (SureToQuitTitleText) {
        SureToQuitTitleText->setText(title);
    }
    if (DataBaseScript::me) {
        DataBaseScript::me->SelectEnglishContent(book->id,
                                                 special ? 0 : Data_Level::selected_course,
                                                 questionAnswerDict, questionAnswerList);
    }
}

// Parks the quiz panel one canvas width to the right, the place from which SlideToQuiz brings it
// to 0. It stays active for PanelHideDelay before it is switched off.
void Page_OneLesson::SetUpPanels() {
    setLocalX(Step1GO.get(), 0);
    setLocalX(Step2GO.get(), canvasWidth());
    ObjectInSceenInfo::getTweener(PanelHideDelay)->onComplete(this, [this] {
        // A quiz started within the delay keeps its panel.
        if (step_ == Step::StudyList) {
            Step2GO->setActive(false);
        }
    });
}

// Used both at the start and when StartStep2 finds its quiz empty, so the two cases look the same
// to the learner.
void Page_OneLesson::ShowNoQuiz() {
    StartStep2GO->setActive(false);
    StartStep2NoGO->setActive(true);
    NoClassSignGO->setActive(true);
}

void Page_OneLesson::BindFlowButtons() {
    // Every way of quitting ends in Quit; the Exit value only chooses the transition and the
    // record that is written.
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [this] { Quit(Exit::CloseButton); });
    }
    CompleteButton->onClick.add(this, [this] { Complete(); });
    // The Button is looked up on StartStep2GO itself; if that object carries none, no start
    // handler is bound.
    if (auto* start = StartStep2GO ? StartStep2GO->getComponent<engine::Button>() : nullptr) {
        start->onClick.add(this, [this] { StartStep2(); });
    }
    Button_OpenLessonPauseWindow->onClick.add(this, [this] { OpenPauseWindow(); });
    Button_ResumeLesson->onClick.add(this, [this] { ResumeLesson(); });
    Button_CloseLesson->onClick.add(this, [this] { Quit(Exit::PauseClose); });
    Button_CloseLesson3->onClick.add(this, [this] { Quit(Exit::FailureClose); });
}

void Page_OneLesson::BindToggles() {
    if (soundEffectToggle) {
        // The stored setting is shown without notifying, and before the handler is added, so
        // opening the page does not set the same value again through SetSoundEffectOrMusic.
        soundEffectToggle->setIsOnWithoutNotify(GameManager::openSoundEffect);
        soundEffectToggle->onValueChanged.add(
            [](bool isOn) { GameManager::SetSoundEffectOrMusic(isOn, true); });
    }
    if (autoPlay_toggle) {
        autoPlay_toggle->onValueChanged.add(this, [this](bool on) {
            // The auto-play scrolls the list itself; a finger would fight it.
            if (loopListView && loopListView->scroll) {
                loopListView->scroll->vertical = !on;
            }
            // Runs for both directions: switching on locks the finger scrolling and starts the
            // playback, switching off undoes both.
            PlayAllContent(on);
        });
    }
}

void Page_OneLesson::SetUpLearnSteps() {
    if (GameManager::hasShowLearnsteps) {
        return;
    }
    // A learner who leaves within the delay sees the window at the next lesson instead.
    ObjectInSceenInfo::getTweener(LearnStepsDelay)->onComplete(this, [this] {
        if (leaving_ || GameManager::hasShowLearnsteps) {
            return;
        }
        // The flag keeps the window from opening again during this run, and the stored value
        // records the same fact in the database. The flag is set even when there is no database.
        GameManager::hasShowLearnsteps = true;
        UIController::OpenWindow(Constants::learnsteps);
        if (DataBaseScript::me) {
            DataBaseScript::me->SaveUserValue(Constants::User_hasShowLearnsteps, "1");
        }
    });
}

void Page_OneLesson::PlayAllContent(bool isOn) {
    if (autoPlay_) {
        autoPlay_->PlayAllContent(isOn);
    }
}

void Page_OneLesson::StopPlayAllContent() {
    if (autoPlay_) {
        autoPlay_->StopPlayAllContent();
    }
}

// The list view calls this with the index of the row it needs. The row is made from
// questionAnswerList as it is at that moment, so replacing that list calls for a new count and a
// refresh, as in ShowReviewList.
engine::ListViewRow* Page_OneLesson::OnGetItemByIndex(engine::RecyclingListView& listView,
                                                      int index) {
    return Item_Word::RowFor(listView, questionAnswerList, index);
}

void Page_OneLesson::StartStep2() {
    // A second tap finds step_ already at Quiz and is dropped. The book must be present because
    // its id is read just below.
    if (step_ != Step::StudyList || leaving_ || !quizOffered_ || !Page_Index::selectedBookLevel) {
        return;
    }
    // The quiz is built before step_ changes, so an empty one can be thrown away with the page
    // still in StudyList and nothing to slide back.
    quiz_.emplace(questionAnswerList, GameManager::questionType, Page_Index::selectedBookLevel->id,
                  activity());
    if (quiz_->empty()) {
        // No question came out of the chosen kinds: the lesson stays a study list.
        quiz_.reset();
        quizOffered_ = false;
        ShowNoQuiz();
        return;
    }
    // Once this is set, the delayed hiding in SetUpPanels leaves the quiz panel alone, even if the
    // learner was quicker than that delay.
    step_ = Step::Quiz;
    SaveRecorod("Step2:");
    if (autoPlay_toggle) {
        // This goes through the toggle's handler, unlike setIsOnWithoutNotify, so a running
        // auto-play stops and the list can be scrolled by finger again. ShowReviewList brings the
        // toggle back.
        autoPlay_toggle->setIsOn(false);
        autoPlay_toggle->object().setActive(false);
    }
    SlideToQuiz();
    SetQuestionAnswers();
    Button_OpenLessonPauseWindow->object().setActive(true);
    if (!closeButtons.empty()) {
        setShown(closeButtons.front(), false);
    }
    // The outline fades from 0.1 to 0.3 seconds, and the bar starts to change colour just as it is
    // gone, finishing at 0.5.
    if (ToolBGImage) {
        UiTweens::color(ToolBGImage.get(), {0, 0, 0, ToolBarAlpha}, ToolBarSeconds)
            ->setDelay(ToolBarDelay);
    }
    if (ToolBGImage_outline) {
        UiTweens::fade(ToolBGImage_outline.get(), 0, ToolBarSeconds)->setDelay(OutlineDelay);
    }
}

// With a canvas 1000 wide, the list slides from 0 to -1000 while the quiz slides from 1000 to 0.
// The list is then switched off and moved to 1000, so that its return in ShowReviewList also comes
// from the right. The quiz panel is switched on first because SetUpPanels has usually hidden it by
// now.
void Page_OneLesson::SlideToQuiz() {
    const float w = canvasWidth();
    Step2GO->setActive(true);
    if (Step1GO) {
        // The width is captured by value, so the parking place matches the slide even if the
        // canvas changes size meanwhile.
        Tweens::moveLocalX(Step1GO.get(), -w, PanelSlideSeconds)->onComplete(this, [this, w] {
            Step1GO->setActive(false);
            setLocalX(Step1GO.get(), w);
        });
    }
    if (Step2GO) {
        Tweens::moveLocalX(Step2GO.get(), 0, PanelSlideSeconds);
    }
    if (QuestionBoardTrans) {
        // The board waits 0.4 seconds so that it arrives after the panel has begun to move, and
        // OutBack carries it slightly past its place before it settles.
        Tweens::moveLocalY(QuestionBoardTrans.get(), 0, QuestionBoardSeconds)
            ->setDelay(QuestionBoardDelay)
            .setEase(Ease::OutBack);
    }
}

void Page_OneLesson::StartStep3() {
    if (step_ != Step::Quiz) {
        return;
    }
    step_ = Step::ReviewList;
    SaveRecorod("Step3:");
    if (FinishBoardTrans) {
        FinishBoardTrans->setActive(true);
        Tweens::moveLocalY(FinishBoardTrans.get(), 0, FinishBoardSeconds)
            ->setDelay(FinishBoardDelay)
            .setEase(Ease::OutBack)
            .onComplete(this, [this] {
                PressFeedback::TimerOn(&object(), ReviewListDelay)->onComplete(this, [this] {
                    ShowReviewList();
                });
            });
    } else {
        // Without a finish board there is no movement to wait for, so the list is shown
        // immediately.
        ShowReviewList();
    }
    if (QuestionBoardTrans) {
        // The question board goes back to the resting height chosen in start.
        Tweens::moveLocalY(QuestionBoardTrans.get(), board_init_location, QuestionBoardDropSeconds)
            ->setDelay(QuestionBoardDropDelay)
            .setEase(Ease::OutBack);
    }
}

// Brings the list panel back for the last step and leaves Complete as the way forward. It relies
// on SlideToQuiz having parked the list one canvas width to the right.
void Page_OneLesson::ShowReviewList() {
    const auto& book = Page_Index::selectedBookLevel;
    // For a collected book the quiz supplies the list to review; for other books the study list is
    // shown again unchanged.
    if (quiz_ && book && Constants::IsCollectedBook(book->id)) {
        questionAnswerList = quiz_->questionAnswerList_Step3();
    }
    if (loopListView) {
        // The count comes first because the list may have changed length, then the jump to the
        // top, then the refresh that redraws rows still holding the earlier words.
        loopListView->setCount(static_cast<int>(questionAnswerList.size()));
        loopListView->jumpTo(0);
        loopListView->TovoRefreshAllShownItem();
    }
    autoPlay_toggle->object().setActive(true);
    CompleteButton->object().setActive(true);
    // The button that starts the quiz goes away for good; StartStep2 would also refuse, since
    // step_ is no longer StudyList.
    StartStep2GO->setActive(false);
    Step1GO->setActive(true);
    Step2GO->setActive(true);
    const float w = canvasWidth();
    if (Step1GO) {
        Tweens::moveLocalX(Step1GO.get(), 0, PanelSlideSeconds);
    }
    if (Step2GO) {
        // Mirrors SlideToQuiz: the quiz leaves to the left, and once out of view it is switched
        // off and parked on the right.
        Tweens::moveLocalX(Step2GO.get(), -w, PanelSlideSeconds)->onComplete(this, [this, w] {
            Step2GO->setActive(false);
            setLocalX(Step2GO.get(), w);
        });
    }
    // From here the only way on is Complete.
    if (Button_OpenLessonPauseWindow) {
        Button_OpenLessonPauseWindow->interactable = false;
    }
    if (!closeButtons.empty() && closeButtons.front()) {
        closeButtons.front()->interactable = false;
    }
    if (PauseGameButtonRectTrans) {
        // The pause button slides away between 0.3 and 0.55 seconds; it has already stopped
        // responding, so a tap during the slide opens nothing.
        UiTweens::anchorPosX(PauseGameButtonRectTrans.get(), PauseButtonHiddenX, PauseButtonSeconds)
            ->setDelay(PauseButtonDelay)
            .setEase(Ease::InBack);
    }
    if (AssistantTrans) {
        // Up over the list it would hide the rows' marks while taps went through to them; it
        // rises and goes, and the review list is the learner's alone.
        Tweens::moveLocalY(AssistantTrans.get(), AssistantReviewY, AssistantReviewSeconds)
            ->onComplete(this, [this] { AssistantTrans->setActive(false); });
    }
}

// Closes a finished lesson. leaving_ is set before anything is saved, so a double tap cannot count
// the score and the event values twice.
void Page_OneLesson::Complete() {
    if (step_ != Step::ReviewList || leaving_) {
        return;
    }
    leaving_ = true;
    // This local hides the member of the same name for the rest of the function; the value is the
    // number of stars earned, not the star widgets.
    const int stars = num_star();
    const int correct = tmp_totalCorrect();
    if (Page_Index::selectedBookLevel) {
        Page_Index::selectedBookLevel->UpdateBookLevelScore(stars);
    }
    // These static fields carry the result to the next page, so they are filled before it is
    // opened.
    Page_PassCourse::star_num = stars;
    Page_PassCourse::correct_num = correct;
    GameManager::CheckAndSaveEventValue(Constants::EventType_correct_num, correct);
    GameManager::CheckAndSaveEventValue(Constants::EventType_star_num, stars);
    UIController::openPage(Constants::passcourse, &object(), UIController::TransitionFadeBlack);
}

// Leaves without saving a score. A special book returns to the myword page; an ordinary one, or no
// book at all, returns to the course list. leaving_ also keeps the delayed learn-steps window from
// opening over the transition.
void Page_OneLesson::Quit(Exit how) {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    const auto& book = Page_Index::selectedBookLevel;
    const bool special = book && Constants::IsSpecialBook(book->id);
    const char* target = special ? Constants::myword : Constants::courselist;
    UIController::openPage(target, &object(),
                           how == Exit::CloseButton ? UIController::TransitionRoundMask
                                                    : UIController::TransitionFadeBlack);
    // Closing after a failure is recorded as plain "Quit Lesson", without book or course; the
    // other exits add them, as in "Quit:Animals4".
    if (how == Exit::FailureClose) {
        GameManager::SaveRecorod("Quit Lesson", "");
    } else {
        SaveRecorod("Quit:");
    }
}

void Page_OneLesson::OpenPauseWindow() {
    if (!Window_PauseLessonWindow) {
        return;
    }
    // Resuming leaves the group faded out; every opening brings it back to full view.
    if (Window_PauseLessonWindowCG) {
        // A fade begun by ResumeLesson may still be running. Left alive, it would go on lowering
        // the alpha and then switch off the window just opened, so it is killed before the alpha
        // is restored.
        Tweens::kill(Window_PauseLessonWindowCG.get());
        Window_PauseLessonWindowCG->alpha = 1;
    }
    Window_PauseLessonWindow->setActive(true);
}

// The window stays active until the fade has ended, since switching it off at once would cut the
// fade short. Without a group there is nothing to fade and it closes immediately.
void Page_OneLesson::ResumeLesson() {
    if (!Window_PauseLessonWindowCG) {
        Window_PauseLessonWindow->setActive(false);
        return;
    }
    UiTweens::fade(Window_PauseLessonWindowCG.get(), 0, ResumeFadeSeconds)
        ->onComplete(this, [this] { Window_PauseLessonWindow->setActive(false); });
}

void Page_OneLesson::OpenFailureWindow() {
    if (!Window_OverWindow) {
        return;
    }
    if (Window_OverWindowCG) {
        // The alpha is cleared before the window is switched on, so it fades in from nothing
        // instead of flashing at full strength first.
        Window_OverWindowCG->alpha = 0;
        UiTweens::fade(Window_OverWindowCG.get(), 1, FailureFadeSeconds);
    }
    Window_OverWindow->setActive(true);
}

// Quiz tweens are killed first, so none of them can change the alpha after it is put back to 1.
void Page_OneLesson::onDisable() {
    KillQuizTweens();
    if (CorrectAnimRoundCG) {
        CorrectAnimRoundCG->alpha = 1;
    }
    // Every way out passes here; the right answers of the visit count once.
    if (!mission10Credited_) {
        // The flag is needed because a component can be disabled more than once in its life, and
        // each further time would add the same answers to the mission again.
        mission10Credited_ = true;
        Page_Mission::AddMissionValue(Constants::Mission_Cont_Correct, tmp_totalCorrect());
    }
}

// StopPlayAllContent tests autoPlay_ itself, so this also holds if awake never ran.
void Page_OneLesson::onDestroy() {
    StopPlayAllContent();
}

// The panels slide by this distance, so it should span the whole screen; the page's own width
// stands in when there is no controller or canvas.
float Page_OneLesson::canvasWidth() const {
    if (UIController::me && UIController::me->CANVAS) {
        return UIController::me->CANVAS->size().x;
    }
    return engine::RectTransform::of(object()).rect().width;
}

// Joins name and course without a separator: "Animals" and 4 give "Animals4", and with no book
// selected only "4" remains. The course is added for special books too, unlike in the title.
std::string Page_OneLesson::activity() const {
    const auto& book = Page_Index::selectedBookLevel;
    return (book ? book->name : std::string()) + std::to_string(Data_Level::selected_course);
}

// Puts the step in front of the activity, so the records of one lesson read "Step1:Animals4",
// "Step2:Animals4" and so on.
void Page_OneLesson::SaveRecorod(const std::string& prefix) const {
    GameManager::SaveRecorod(prefix + activity(), "");
}
