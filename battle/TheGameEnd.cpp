// The battle controller's end: the end of the battle with its win and loss branches, the win
// window's count-down, the pause and resume, the close and prize-reel buttons, and what leaving
// the battle page credits and uses up.

#include <algorithm>
#include <string>

#include "battle/Item_Energy.hpp"
#include "battle/SPRestartScript.hpp"
#include "battle/SoldierScript.hpp"
#include "battle/TheGame.hpp"
#include "battle/TheGameData.hpp"
#include "battle/createSoldierButtonScript.hpp"
#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/Platform.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/FrameAnimation.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/BattleCamera.hpp"
#include "screens/MoneyScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/UIController.hpp"

using engine::Tweens;
using engine::UiTweens;

namespace {

// MusicWinFade takes the music down in half the time MusicLossFade does, so it is silent before
// the victory effect at 0.3 seconds.
constexpr double MusicWinFade = 0.25;
constexpr double MusicLossFade = 0.5;
constexpr double VictorySoundDelay = 0.3;
constexpr double VictoryMusicDelay = 2;
constexpr double VictoryMusicLength = 4.4;
constexpr double VictoryMusicFade = 0.2;
constexpr double ApplauseDelay = 2.25;
constexpr float WinCameraPortrait = 3;
constexpr float WinCameraLandscape = 8;
constexpr float LossCameraPortrait = -3;
constexpr float LossCameraLandscape = 5;
constexpr double CameraEndSeconds = 1;
constexpr double ToolFadeSeconds = 0.2;
constexpr int GoldBase = 25;
constexpr int GoldPerCorrect = 2;
constexpr int GoldFromAnswersMax = 50;
constexpr double GoldShowDelay = 0.5;
constexpr double GoldShowSeconds = 0.2;
constexpr double GoldGrantDelay = 1.25;
constexpr double CloseCountStart = 1;
constexpr double CloseImageDelay = 0.3;
constexpr double CloseImageSeconds = 0.5;
constexpr float CloseImageAlpha = 0.75f;
constexpr double CloseCountStep = 1.2;
constexpr double CloseButtonDelay = 1;
constexpr double CloseButtonSeconds = 0.3;
constexpr double CloseImageOutDelay = 0.7;
constexpr double CloseImageOutSeconds = 0.3;
constexpr float MusicPausedShare = 0.07f;
constexpr float MusicPlayShare = 0.15f;
constexpr double MusicPauseFade = 0.5;
constexpr double PauseWindowOutSeconds = 0.1;
constexpr double MusicLeaveFade = 0.5;
constexpr double MusicLotteryFade = 0.2;

// The comparison is strict, so a square screen counts as landscape. The size is read at each call
// and not kept, so the win and loss branches go by the screen as it is when the battle ends.
bool portrait() {
    return engine::Platform::screenWidth() < engine::Platform::screenHeight();
}

// With no island level selected the id falls back to 0, and the battle records then carry 0 as
// their island.
int islandId() {
    return Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->id : 0;
}

// Without a SoundManager this does nothing, so callers need no check of their own.
void fadeMusic(float value, double seconds) {
    if (SoundManager::me) {
        SoundManager::me->FadeBGMvalue(value, static_cast<float>(seconds));
    }
}

// Without a DataBaseScript the value is simply not saved; totals that the caller changed in
// GameManager keep their new value in memory.
void saveUserValue(const char* key, const std::string& value) {
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(key, value);
    }
}

}  // namespace

// Searches the whole world and not just the two sides, so other running animations stop as well. A
// stop needs a resume before the next stop: the list is emptied first and components already
// disabled are not taken in, so a second stop in a row would leave the resume nothing to switch
// back on.
void TheGame::stopAnimations() {
    // Only what runs now is stopped and remembered: a unit frozen by ice stays frozen after the
    // pause, since its animation was not running when the pause came.
    pausedAnimations_.clear();
    auto& world = engine::World::instance();
    for (auto* animator : world.findAll<engine::Animator>()) {
        if (animator->enabled()) {
            animator->setEnabled(false);
            pausedAnimations_.emplace_back(animator);
        }
    }
    for (auto* animation : world.findAll<engine::FrameAnimation>()) {
        if (animation->enabled()) {
            animation->setEnabled(false);
            pausedAnimations_.emplace_back(animation);
        }
    }
}

// Switches on just what stopAnimations remembered and skips entries that no longer hold anything.
// The list is emptied afterwards, so a second resume changes nothing.
void TheGame::resumeAnimations() {
    for (const auto& animation : pausedAnimations_) {
        if (animation) {
            animation->setEnabled(true);
        }
    }
    pausedAnimations_.clear();
}

// PauseGame and ResumeGame call this as a pair, while EndBattle calls it with true and never
// undoes it. Empty energy cells are skipped, but heroButton must give a button for each index of
// createSoldierButtons, as its result is used unchecked.
void TheGame::pauseCellsAndButtons(bool paused) {
    for (const auto& cell : Energies) {
        if (cell) {
            paused ? cell->PauseDo() : cell->ResumeDo();
        }
    }
    for (int i = 0; i < static_cast<int>(createSoldierButtons.size()); ++i) {
        auto* button = heroButton(i);
        paused ? button->PauseDo() : button->ResumeDo();
    }
}

// The flag names the side to remove: a win passes false and clears the enemies, a loss passes true
// and clears the learner's units. Children without a SoldierScript stay.
void TheGame::removeUnits(bool learners) {
    if (!SoldierParent) {
        return;
    }
    for (const auto& child : SoldierParent->children()) {
        auto* unit = child->getComponent<SoldierScript>();
        if (unit != nullptr && unit->isMe == learners) {
            // Hidden first, because destroy frees nothing before the frame ends and the unit would
            // otherwise still be active until then.
            child->setActive(false);
            engine::Object::destroy(child.get());
        }
    }
}

// Reached from action() once GameStatus is no longer GameRunning; action() then sets no new timer,
// so the tick ends here. A status that is neither won nor lost freezes the battle without opening
// a window.
void TheGame::EndBattle() {
    // The battle's timers are killed before a branch runs, so the timers that the win window
    // starts afterwards are not caught by this loop.
    for (engine::Object* timer : timers()) {
        Tweens::pause(timer);
        Tweens::kill(timer);
    }
    // The end freezes everything for good: nothing is kept for a resume.
    stopAnimations();
    pausedAnimations_.clear();
    // While this is off, SetIfCameraCanMove leaves the camera's tween alone and cannot cut short
    // the slide that the win or loss branch starts.
    canKillCameraMotion = false;
    setCameraTouch(false);
    pauseCellsAndButtons(true);
    if (GameStatus == GameWon) {
        WinBranch();
    } else if (GameStatus == GameLost) {
        LossBranch();
    }
}

// Records the win at once, then lays out the rest on delays: sounds at 0.3, 2 and 2.25 seconds,
// the gold at 1.25 and the close button's count from 1 second on. Correct answers and defeats
// reach the missions only in onDisable.
void TheGame::WinBranch() {
    const int island = islandId();
    const int level = Data_Level::selected_course;
    Page_Mission::AddMissionValue(Constants::Mission_Daily_FinishGame, 1);
    ++GameManager::totalFinishGame;
    saveUserValue("totalFinishGame", std::to_string(GameManager::totalFinishGame));

    // Taken before the clock labels are hidden below, and used for both the record and the window.
    // text_CountTime must hold at least one label.
    const std::string clock = text_CountTime.front()->text();
    GameManager::SaveRecorod("Game WIN:" + std::to_string(island) + "|" + std::to_string(level),
                             clock);
    canKillCameraMotion = false;
    setCameraTouch(false);
    UIController::Vibrate("Success");
    fadeMusic(0, MusicWinFade);

    // The three delayed sounds look at isPlayAdsClicked when their delay ends and not when they
    // are set up. If OpenLottery sets the flag after 1 second, the effect at 0.3 has played, while
    // the music due at 2 and the applause due at 2.25 stay silent.
    ObjectInSceenInfo::getTweener(VictorySoundDelay)->onComplete(this, [this] {
        if (!isPlayAdsClicked) {
            PressFeedback::PlayEffect("victory03");
        }
    });
    ObjectInSceenInfo::getTweener(VictoryMusicDelay)->onComplete(this, [this] {
        if (isPlayAdsClicked) {
            return;
        }
        if (SoundManager::me) {
            SoundManager::me->StartBGM("victory01");
        }
        // The fade starts 4.4 seconds after the tune, about 6.4 seconds after the win. The timer
        // runs on the page's own object, whose tweens onDisable kills, so it does not reach into
        // the next page's music.
        PressFeedback::TimerOn(&object(), VictoryMusicLength)->onComplete(this, [] {
            fadeMusic(0, VictoryMusicFade);
        });
    });
    ObjectInSceenInfo::getTweener(ApplauseDelay)->onComplete(this, [this] {
        if (!isPlayAdsClicked) {
            PressFeedback::PlayEffect("applause01");
        }
    });

    removeUnits(false);

    if (UIController::me && UIController::me->cameraTrans) {
        // The enemy's end of the lane lies at -tower_positionX, and the edge is an offset from
        // there towards the learner. With tower_positionX at 10, the camera goes to 3 - 10 = -7 in
        // portrait and 8 - 10 = -2 in landscape.
        const float edge = portrait() ? WinCameraPortrait : WinCameraLandscape;
        Tweens::moveLocalX(UIController::me->cameraTrans.get(), edge - tower_positionX,
                           CameraEndSeconds);
    }
    // The tools are switched off only when the fade has ended; doing it at once would make them
    // vanish without a fade.
    UiTweens::fade(ToolCG.get(), 0, ToolFadeSeconds)->onComplete(this, [this] {
        ToolGO->setActive(false);
    });

    // Only the share from answers is capped. 10 correct answers give 25 + 20 = 45, 25 give 25 + 50
    // = 75, and 40 still give 75.
    const int gold = GoldBase + std::min(GoldFromAnswersMax, GoldPerCorrect * tmp_totalCorrect);
    Window_GameWin->setActive(true);
    Text_GameWinTime->setText(clock);
    Text_GameWinGold->setText(std::to_string(gold));
    for (const auto& text : text_CountTime) {
        text->object().setActive(false);
    }

    if (auto* goldGroup = moneyScript->object().getComponent<engine::CanvasGroup>()) {
        // An earlier fade on the money display would go on writing alpha over the 0 set here, so
        // it is killed first.
        Tweens::kill(goldGroup);
        goldGroup->alpha = 0;
        UiTweens::fade(goldGroup, 1, GoldShowSeconds)->setDelay(GoldShowDelay);
    }
    moneyScript->object().setActive(true);

    // The gold belongs to the store, not to this page: the prize-reel button may replace the
    // page before the delay ends, and the gold must arrive all the same.
    const int correct = tmp_totalCorrect;
    // Both counts are copied, as the gold is, because the callback does not capture this page and
    // may run after it has gone.
    const int defeats = tmp_totalDefeats;
    ObjectInSceenInfo::getTweener(GoldGrantDelay)
        ->onComplete(DBManager::instance.get(), [display = moneyScript, gold, correct, defeats] {
            // Just one of the two paths runs: through the money display while it still exists,
            // otherwise straight to the funds. Calling both would risk paying the gold twice.
            if (display) {
                display->AddGold(gold);
            } else {
                DBManager::IncreaseFunds(Constants::IGC_gold, gold);
            }
            GameManager::CheckAndSaveEventValue("correct_num", correct);
            GameManager::CheckAndSaveEventValue("total_defeats", defeats);
        });

    // The result decides whether the best-record sign shows. Without a selected island level there
    // is no score to update and the sign stays hidden.
    if (Page_Index::selectedIslandLevel) {
        BestRecordGO->setActive(Page_Index::selectedIslandLevel->UpdateIslandLevelScore(countTime));
    } else {
        BestRecordGO->setActive(false);
    }

    Button_CloseGame_GameWinWindow->object().setActive(false);
    Tweens::kill(CloseButton_Image_CG.get());
    CloseButton_Image_CG->alpha = 0;
    // The count starts 1 second after the win. Its image begins to fade in 0.3 seconds later and
    // reaches an alpha of 0.75 after another 0.5, which is before the first step ends at 1.2.
    PressFeedback::TimerOn(c6.get(), CloseCountStart)->onComplete(this, [this] {
        UiTweens::fade(CloseButton_Image_CG.get(), CloseImageAlpha, CloseImageSeconds)
            ->setDelay(CloseImageDelay);
        ShowGameWinCloseButton();
    });
}

// Counts one step down every 1.2 seconds by calling itself until the number is 1 or less, then
// brings in the close button. If time_showCloseButton starts at 3, the steps show 2 and then 1,
// and the button is switched on after 2.4 seconds. A start of 1 or less still takes one step.
void TheGame::ShowGameWinCloseButton() {
    PressFeedback::TimerOn(c6.get(), CloseCountStep)->onComplete(this, [this] {
        --time_showCloseButton;
        Text_ShowCloseButtonTime->setText(std::to_string(time_showCloseButton));
        if (time_showCloseButton > 1) {
            ShowGameWinCloseButton();
            return;
        }
        Tweens::kill(Button_CloseGame_GameWinWindow_CG.get());
        // Set to 0 before the button is switched on below, so it does not flash at full strength
        // during the 1 second before its fade begins.
        Button_CloseGame_GameWinWindow_CG->alpha = 0;
        UiTweens::fade(Button_CloseGame_GameWinWindow_CG.get(), 1, CloseButtonSeconds)
            ->setDelay(CloseButtonDelay);
        Button_CloseGame_GameWinWindow->object().setActive(true);
        Tweens::kill(CloseButton_Image_CG.get());
        // The image starts to fade at 0.7 seconds and is gone at 1.0, just when the button's
        // fade-in begins, so the two do not overlap.
        UiTweens::fade(CloseButton_Image_CG.get(), 0, CloseImageOutSeconds)
            ->setDelay(CloseImageOutDelay)
            .onComplete(this, [this] { CloseButton_Image_GO->setActive(false); });
    });
}

// A loss grants no gold and adds nothing to the finished games. Correct answers, produced units
// and defeats still count, because onDisable credits them whatever the outcome.
void TheGame::LossBranch() {
    GameManager::SaveRecorod("Game LOST:" + std::to_string(islandId()) + "|" +
                                 std::to_string(Data_Level::selected_course),
                             text_CountTime.front()->text());
    canKillCameraMotion = false;
    setCameraTouch(false);
    Window_GameOverWindow->setActive(true);
    UIController::Vibrate("Warning");
    fadeMusic(0, MusicLossFade);
    removeUnits(true);
    if (UIController::me && UIController::me->cameraTrans) {
        // The mirror of the win's slide, measured from the learner's end of the lane. With
        // tower_positionX at 10, the camera goes to 7 in portrait and to 15 in landscape.
        const float x = tower_positionX + (portrait() ? LossCameraPortrait : LossCameraLandscape);
        Tweens::moveLocalX(UIController::me->cameraTrans.get(), x, CameraEndSeconds);
    }
}

// The flag is set before the page opens, so victory sounds still waiting are silenced from this
// press on. The gold's callback does not ask the flag.
void TheGame::OpenLottery() {
    isPlayAdsClicked = true;
    UIController::openPage("lottery", nullptr, UIController::TransitionFadeBlack);
    fadeMusic(0, MusicLotteryFade);
}

// Credits nothing itself: the totals and the used card are settled in onDisable when the page
// goes.
void TheGame::CloseGame() {
    UIController::openPage("gamemenu", nullptr, UIController::TransitionRoundMask);
    fadeMusic(0, MusicLeaveFade);
}

// May be called while the last closing fade still runs. That fade is killed before alpha is set,
// or it would go on lowering the window's alpha.
void TheGame::OpenPauseWindow() {
    // The resume faded the window's group out; it comes back whole.
    Tweens::kill(Window_PauseGameWindowCG.get());
    Window_PauseGameWindowCG->alpha = 1;
    Window_PauseGameWindow->setActive(true);
    PauseGame();
}

// The battle runs again at once, while the window is still fading for 0.1 seconds.
void TheGame::CloseGamePauseWindow() {
    ResumeGame();
    UiTweens::fade(Window_PauseGameWindowCG.get(), 0, PauseWindowOutSeconds)
        ->onComplete(this, [this] { Window_PauseGameWindow->setActive(false); });
}

// ResumeGame undoes each step here, so a step added to one needs its counterpart in the other. The
// timers are paused and not killed, which lets them go on with the time they had left.
void TheGame::PauseGame() {
    for (engine::Object* timer : timers()) {
        Tweens::pause(timer);
    }
    // With the music setting off the target is 0 in both the pause and the resume, so neither of
    // them makes the music heard.
    fadeMusic(GameManager::openMusic ? MusicPausedShare : 0, MusicPauseFade);
    Tweens::pause(&object());
    stopAnimations();
    canKillCameraMotion = false;
    setCameraTouch(false);
    pauseCellsAndButtons(true);
    // The power's cool-down stops too; otherwise a power could recharge behind the pause window.
    SPRestartScript->PauseCount();
}

void TheGame::ResumeGame() {
    for (engine::Object* timer : timers()) {
        Tweens::play(timer);
    }
    fadeMusic(GameManager::openMusic ? MusicPlayShare : 0, MusicPauseFade);
    Tweens::play(&object());
    resumeAnimations();
    pauseCellsAndButtons(false);
    canKillCameraMotion = true;
    setCameraTouch(true);
    SPRestartScript->ResumeCount();
}

// Settles the battle once. hasLeft_ is set before anything is credited, so a second disable
// neither adds the totals again nor uses another card. With energyBar_ empty it returns early and
// leaves the flag unset.
void TheGame::onDisable() {
    if (hasLeft_ || !energyBar_) {
        return;
    }
    hasLeft_ = true;
    for (engine::Object* timer : timers()) {
        Tweens::kill(timer);
    }
    Tweens::kill(&object());
    for (engine::Object* o :
         {blockGO.get(), PauseGameButtonRectTrans.get(), &Text_Question->object(),
          &CorrectButton->object(), &WrongButton1->object(), &WrongButton2->object(),
          ButtonsEnergyTrans.get(), superPowerGO.get(), SPTexts_GO.get(),
          Window_PauseGameWindow.get()}) {
        Tweens::killTree(o);
    }
    // Fades are started on the canvas groups and not on their objects, so they are killed on the
    // groups as well.
    Tweens::kill(blockCG.get());
    Tweens::kill(ButtonsEnergyCG.get());
    Tweens::kill(superPowerCG.get());
    Tweens::kill(SPTexts_CG.get());
    Tweens::kill(Window_PauseGameWindowCG.get());

    if (UIController::me) {
        // Unlike removeUnits, this clears every child under the UIController's three parents: both
        // sides, the hit marks and the effects.
        for (const auto& parent :
             {UIController::me->SoldierParent, UIController::me->HitBloodParent,
              UIController::me->HitEffectParent}) {
            if (!parent) {
                continue;
            }
            for (const auto& child : parent->children()) {
                child->setActive(false);
                engine::Object::destroy(child.get());
            }
        }
    }
    canKillCameraMotion = false;
    setCameraTouch(false);
    if (TheBackground) {
        TheBackground->setActive(false);
        // The background goes back through the catalog's release and not through destroy as the
        // units do.
        engine::ResourceCatalog::release(TheBackground.get());
    }

    Page_Mission::AddMissionValue(Constants::Mission_Cont_Correct, tmp_totalCorrect);
    Page_Mission::AddMissionValue(Constants::Mission_Cont_Produce, tmp_totalProduce);
    Page_Mission::AddMissionValue(Constants::Mission_Daily_Defeats, tmp_totalDefeats);
    // The mission value gets only this battle's defeats, while the total grows across battles and
    // is saved as a whole.
    GameManager::totalDefeats += tmp_totalDefeats;
    saveUserValue("totalDefeats", std::to_string(GameManager::totalDefeats));

    // A battle that never started, for want of words, uses no card.
    const int card = TheGameData::me ? TheGameData::me->Selected_Card : -1;
    // A card value of -1 means that no card is selected. It is tested first, so quiz_ is looked at
    // only when there is a card to use up.
    if (card != -1 && !quiz_->empty()) {
        const std::string key = std::to_string(card);
        // The count stops at zero: 3 becomes 2, and 0 stays 0.
        GameManager::cardJSON[key] = std::max(0, GameManager::CardCount(card) - 1);
        // The whole set of card counts is saved as one JSON text, not just the one that changed.
        saveUserValue("cardJSON", GameManager::cardJSON.dump());
    }
}
