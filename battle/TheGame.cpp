// The battle controller's set-up: what it builds when the page is created and on its first
// frame, the intro's camera, the towers, and the start of play.

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "battle/BackGround_Script.hpp"
#include "battle/Item_Energy.hpp"
#include "battle/SPCountDownScript.hpp"
#include "battle/SPRestartScript.hpp"
#include "battle/SoldierScript.hpp"
#include "battle/SuperPowerRules.hpp"
#include "battle/TheGame.hpp"
#include "battle/TheGameData.hpp"
#include "battle/createSoldierButtonScript.hpp"
#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/Log.hpp"
#include "engine/Platform.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/BattleCamera.hpp"
#include "screens/Page_Index.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIController.hpp"

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;
using screen_parts::setActive;
using screen_parts::setShown;

namespace {

// Seconds to make one energy, before the upgrade takes off up to EnergyTimeMaxCut; it therefore
// never drops below 7 through upgrades.
constexpr float EnergyTimeBase = 12;
constexpr int EnergyTimeMaxCut = 5;
constexpr int EnergyCellsBase = 3;
constexpr float LowerPanelRestY = -200;
// Where the pause button waits during the intro; StartGame() slides it from here to x = 0.
constexpr float PauseButtonRestX = -300;
constexpr int HeroSlots = 3;
constexpr float PhoneSlots[] = {-40, -295, -550};
constexpr int HowToPlayIsland = 0;
constexpr int HowToPlayLevel = 1;
constexpr float IntroDelayNormal = 1;
constexpr float IntroDelayAfterHowToPlay = 0.2f;
constexpr float EnemyTowerY = 0.01f;

// The intro's camera, in world units and seconds.
constexpr float IntroStartShare = 0.5f;
constexpr float IntroPortraitEdge = 3;
constexpr float IntroLandscapeStart = 8;
constexpr float IntroLandscapeEnd = 5;
constexpr float IntroLandscapeEndTablet = 3;
constexpr double IntroFirstMove = 0.75;
constexpr double IntroTurnDelay = 0.2;
constexpr double IntroTurnSeconds = 1;
constexpr double IntroSecondDelay = 0.25;
constexpr double IntroSecondMove = 1.25;
constexpr float CoverGoneDelay = 1;

// Start of play.
constexpr float MusicPlayShare = 0.15f;
constexpr double ClockStep = 1;
constexpr double PauseSlideDelay = 0.125;
constexpr double PauseSlideSeconds = 0.35;
constexpr double PanelDelay = 0.375;
constexpr double PanelFadeSeconds = 0.5;
constexpr double PanelSlideSeconds = 0.35;
constexpr double AnswersDelay = 0.75;
constexpr double AnswersSeconds = 0.25;
constexpr double PowerAreaDelay = 1.125;
constexpr double PowerAreaSeconds = 0.35;
constexpr float MusicOnShare = 0.07f;
constexpr double MusicOnSeconds = 1;
constexpr double MusicOffSeconds = 0.2;

// A square screen counts as landscape.
bool portrait() {
    return engine::Platform::screenWidth() < engine::Platform::screenHeight();
}

// Without a selected island this falls back to 0, which is a valid island id and not a "none"
// mark.
int islandId() {
    return Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->id : 0;
}

/// The level's weather on the loaded background; any other code keeps the day.
void showWeather(engine::Object* background, int weather) {
    // A background that failed to load or has no script is left as it is.
    auto* script = background ? background->getComponent<BackGround_Script>() : nullptr;
    if (script == nullptr) {
        return;
    }
    switch (weather) {
        case Constants::Weather_Rain:
            script->SetRain();
            break;
        case Constants::Weather_Snow:
            script->SetSnow();
            break;
        case Constants::Weather_Cloudy:
            script->SetCloudy();
            break;
        case Constants::Weather_Night:
            script->SetNight();
            break;
        default:
            break;
    }
}

void fadeMusic(float value, float seconds) {
    if (SoundManager::me) {
        SoundManager::me->FadeBGMvalue(value, seconds);
    }
}

// Running tweens are killed first, since one still in progress would overwrite the size set here.
void setScaleAtOnce(engine::Object* o, float size) {
    if (o != nullptr) {
        Tweens::kill(o);
        o->setLocalScale({size, size, 1});
    }
}

void setLocalYAtOnce(engine::Object* o, float y) {
    auto p = o->localPosition();
    o->setLocalPosition({p.x, y, p.z});
}

/// The stored super power as an index into the five powers: one outside them is the first.
int chosenPower() {
    // Missing game data also leads to the first power. Callers that must tell "no power" apart
    // have to look at the stored value themselves, as StartGame() does.
    const int power =
        SuperPowerRules::Valid(TheGameData::me ? TheGameData::me->Selected_SuperPower : 0);
    return power == -1 ? 0 : power;
}

}  // namespace

// Gathers the timer objects as plain pointers in a fixed order; the list owns nothing.
std::vector<engine::Object*> TheGame::timers() const {
    return {c1.get(), c21.get(), c22.get(), c23.get(), c31.get(), c32.get(),
            c4.get(), c5.get(),  c6.get(),  c7.get(),  c8.get()};
}

// Prepares what needs no other step of the battle: parts, level data, background, quiz. start()
// relies on the tower position, card, quiz and energy time set here.
void TheGame::awake() {
    me = this;
    // Most code below and in the later steps uses these parts without a null check, so a missing
    // one ends the set-up here.
    if (!screen_parts::requireParts(
            *this, "TheGame",
            {{"c1", c1},
             {"c21", c21},
             {"c22", c22},
             {"c23", c23},
             {"c31", c31},
             {"c32", c32},
             {"c4", c4},
             {"c5", c5},
             {"c6", c6},
             {"c7", c7},
             {"c8", c8},
             {"Window_PauseGameWindow", Window_PauseGameWindow},
             {"Window_PauseGameWindowCG", Window_PauseGameWindowCG},
             {"SureToQuitTitleText", SureToQuitTitleText},
             {"soundEffectToggle", soundEffectToggle},
             {"musicToggle", musicToggle},
             {"Button_OpenGamePauseWindow", Button_OpenGamePauseWindow},
             {"Button_ResumeGame", Button_ResumeGame},
             {"Button_CloseGame_PauseWindow", Button_CloseGame_PauseWindow},
             {"PauseGameButtonRectTrans", PauseGameButtonRectTrans},
             {"Window_GameOverWindow", Window_GameOverWindow},
             {"Button_CloseGame_GameOverWindow", Button_CloseGame_GameOverWindow},
             {"coverGameGO", coverGameGO},
             {"Window_GameWin", Window_GameWin},
             {"Button_CloseGame_GameWinWindow", Button_CloseGame_GameWinWindow},
             {"Button_CloseGame_GameWinWindow_CG", Button_CloseGame_GameWinWindow_CG},
             {"Button_Lottery", Button_Lottery},
             {"Text_GameWinTime", Text_GameWinTime},
             {"Text_GameWinGold", Text_GameWinGold},
             {"BestRecordGO", BestRecordGO},
             {"Window_HowToPlay_GO", Window_HowToPlay_GO},
             {"Button_HowToPlay_Start", Button_HowToPlay_Start},
             {"text_CountTime", text_CountTime},
             {"CloseButton_Image_GO", CloseButton_Image_GO},
             {"CloseButton_Image_CG", CloseButton_Image_CG},
             {"Text_ShowCloseButtonTime", Text_ShowCloseButtonTime},
             {"moneyScript", moneyScript},
             {"ToolGO", ToolGO},
             {"ToolCG", ToolCG},
             {"energyItemParent", energyItemParent},
             {"moneyText", moneyText},
             {"createSoldierButton_Lock", createSoldierButton_Lock},
             {"SoldierButtonIndicatorGOs", SoldierButtonIndicatorGOs},
             {"CardsInButtons", CardsInButtons},
             {"CorrectButton", CorrectButton},
             {"WrongButton1", WrongButton1},
             {"WrongButton2", WrongButton2},
             {"LearnButton", LearnButton},
             {"LearnButtonCover_GO", LearnButtonCover_GO},
             {"CorrectSign", CorrectSign},
             {"WrongSign1", WrongSign1},
             {"WrongSign2", WrongSign2},
             {"blockGO", blockGO},
             {"blockCG", blockCG},
             {"blockCorrectGO", blockCorrectGO},
             {"blockWrongGO", blockWrongGO},
             {"blockEnergyFullGO", blockEnergyFullGO},
             {"Text_blockWrongFeedBack", Text_blockWrongFeedBack},
             {"Text_blockCountDown", Text_blockCountDown},
             {"Text_Question", Text_Question},
             {"Text_Correct", Text_Correct},
             {"Text_Wrong1", Text_Wrong1},
             {"Text_Wrong2", Text_Wrong2},
             {"ButtonsEnergyCG", ButtonsEnergyCG},
             {"ButtonsEnergyTrans", ButtonsEnergyTrans},
             {"superPowerCG", superPowerCG},
             {"superPowerGO", superPowerGO},
             {"SPTexts_CG", SPTexts_CG},
             {"SPTexts_GO", SPTexts_GO},
             {"SPTexts", SPTexts},
             {"SPCountDownScript", SPCountDownScript},
             {"SPRestartScript", SPRestartScript}})) {
        return;
    }
    // The hero buttons are checked one by one because each needs its createSoldierButtonScript as
    // well; the first bad one switches the controller off.
    for (const auto& button : createSoldierButtons) {
        if (!button || button->object().getComponent<createSoldierButtonScript>() == nullptr) {
            engine::Log::error("TheGame on " + object().name() +
                               ": part createSoldierButtons is not set");
            setEnabled(false);
            return;
        }
    }

    const int island = islandId();
    const int level = Data_Level::selected_course;
    // Each upgrade level saves a second, up to five: level 3 gives 12 - 3 = 9 s, level 5 and above
    // give 7 s.
    energyCreateTime =
        EnergyTimeBase -
        static_cast<float>(std::min(EnergyTimeMaxCut, DBManager::GetPlayerData("towersp1_level")));

    // The cover stays up through the intro and is taken away a second after the camera arrives.
    coverGameGO->setActive(true);
    // The lower panel starts clear and 200 below its place; StartGame() fades it in and slides it
    // up.
    ButtonsEnergyCG->alpha = 0;
    setLocalYAtOnce(ButtonsEnergyTrans.get(), LowerPanelRestY);

    SoldierParent = UIController::me ? UIController::me->SoldierParent.get() : nullptr;
    moneyText->setText(std::to_string(energy_current));
    superPowerCG->alpha = 0;

    // The game data has to exist before this page is created; unlike the UI and sound controllers
    // it is used without a check.
    auto& data = *TheGameData::me;
    // A level without looping waves gets an empty set of rows in place of a missing value.
    enemyArray_loop = data.GetEnemyArray_loop(island, level).value_or(TheGameData::EnemyRows{});
    enemyArray_one = data.GetEnemyArray_one(island, level);

    const engine::Color outline = data.GetTimeTextBorderColor(island);
    // The last label keeps its own colour: with five labels the first four get the outline colour.
    // Writing i + 1 < size also copes with an empty list, where size - 1 would wrap round.
    for (size_t i = 0; i + 1 < text_CountTime.size(); ++i) {
        text_CountTime[i]->setColor(outline);
    }

    // The island id is used as an index into the background names, so it is checked at both ends
    // first.
    if (UIController::me && island >= 0 &&
        island < static_cast<int>(UIController::me->bg_Names.size())) {
        auto& ui = *UIController::me;
        auto mapped = ui.bgPrefabMapping.find(ui.bg_Names[static_cast<size_t>(island)]);
        if (mapped != ui.bgPrefabMapping.end()) {
            // Loaded only while this battle lives, so a page left early leaves no background.
            const std::string resource = mapped->second;
            engine::ResourceCatalog::loadAsync(
                resource,
                [this, resource, island, level](bool ok) {
                    // Loading ends at some later time, so the UI controller and its world are
                    // checked again here instead of trusting the earlier test.
                    if (ok && UIController::me && UIController::me->WORLD) {
                        TheBackground = engine::ResourceCatalog::instantiate(
                            resource, UIController::me->WORLD.get());
                        showWeather(TheBackground.get(),
                                    TheGameData::me->GetWeather(island, level));
                    }
                },
                this);
        }
    }

    // Half the distance between the towers, as they stand at plus and minus this x. createTower()
    // and ViewScene() both work from it.
    tower_positionX = data.ChangeBoundry(island, level);
    std::tie(Card_Type, Card_Level) = data.GetCardData();

    // start() asks this quiz whether there are any words at all, and that decides whether the
    // battle begins.
    quiz_ = std::make_unique<BattleQuiz>(data.QuestionAnswerList);
    question_ids = quiz_->question_ids();

    if (GameManager::TheDevice == ObjectInSceenInfo::iPhoneTall) {
        buttonX1 = PhoneSlots[0];
        buttonX2 = PhoneSlots[1];
        buttonX3 = PhoneSlots[2];
    }
}

// Sets every window, button and list to its state before play, then leaves the intro to run.
// Nothing here starts waves or the clock: that waits for StartGame(), which ViewScene() calls when
// the camera arrives.
void TheGame::start() {
    const int island = islandId();
    const int level = Data_Level::selected_course;
    const bool hasWords = !quiz_->empty();

    // The how-to-play window holds the intro back until its button is pressed. It appears on one
    // level only, and not without words, as no intro would follow then.
    if (hasWords && island == HowToPlayIsland && level == HowToPlayLevel) {
        Window_HowToPlay_GO->setActive(true);
        // Pressing twice does no harm, because ViewScene() ignores calls once the intro has begun.
        Button_HowToPlay_Start->onClick.add(this, [this] { ViewScene(IntroDelayAfterHowToPlay); });
    } else {
        Window_HowToPlay_GO->setActive(false);
        engine::Object::destroy(Window_HowToPlay_GO.get());
        if (hasWords) {
            ViewScene(IntroDelayNormal);
        }
    }

    Window_PauseGameWindow->setActive(false);
    Window_GameOverWindow->setActive(false);
    SPCountDownScript->object().setActive(false);

    isCorrectLock = isWrongLock = false;
    // Three cells plus one per upgrade level: level 2 gives 5. StartGame() builds as many cell
    // objects from this number.
    energy_num = EnergyCellsBase + DBManager::GetPlayerData("towersp2_level");
    energyBar_ = std::make_unique<EnergyBar>(energy_num, energyCreateTime);

    GO_List_me.clear();
    GO_List_enemy.clear();
    GameStatus = GameRunning;

    // Shows the block at full opacity with its messages hidden; the kill stops an earlier fade
    // from changing the alpha set after it.
    blockGO->setActive(true);
    Tweens::kill(blockCG.get());
    blockCG->alpha = 1;
    blockCorrectGO->setActive(false);
    blockWrongGO->setActive(false);
    blockEnergyFullGO->setActive(false);
    Text_blockCountDown->setText("");

    createTower();

    CorrectSign->setActive(false);
    WrongSign1->setActive(false);
    WrongSign2->setActive(false);
    // Cleared a second time after createTower(), so the lists are empty from here on even if the
    // towers' set-up put something in them.
    GO_List_me = {};
    GO_List_enemy = {};

    auto& pauseRect = engine::RectTransform::of(*PauseGameButtonRectTrans);
    pauseRect.setAnchoredPosition({PauseButtonRestX, pauseRect.anchoredPosition().y});
    // The question and answers shrink to nothing, so that StartGame() can pop them up to full
    // size.
    setScaleAtOnce(&Text_Question->object(), 0);
    for (const auto& answer : {CorrectButton, WrongButton1, WrongButton2}) {
        setScaleAtOnce(&answer->object(), 0);
    }

    const auto& selected = TheGameData::me->Array_SelectedSoldier;
    int chosen = 0;
    for (size_t i = 0; i < createSoldierButtons.size(); ++i) {
        // The selection is read by button index, so it needs at least as many entries as there are
        // hero buttons.
        createSoldierButtons[i]->object().setActive(selected[i]);
        chosen += selected[i] ? 1 : 0;
    }
    for (size_t i = 0; i < createSoldierButton_Lock.size(); ++i) {
        // Shows one lock for each hero slot left empty: with 2 chosen, 3 - 2 = 1, so lock 0 alone
        // is shown. With 3 or more chosen no lock is.
        createSoldierButton_Lock[i]->setActive(static_cast<int>(i) < HeroSlots - chosen);
    }

    SPTexts_GO->setActive(false);
    SPTexts_CG->alpha = 0;
    for (const auto& mark : CardsInButtons) {
        // A card type of -1 means no card is in play; ViewScene() tests for the same value.
        mark->setActive(Card_Type != -1);
    }
    setHints(false);

    const std::string islandName =
        Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->name : std::string();
    SureToQuitTitleText->setText(islandName + "(" + std::to_string(level) + ")");

    // The saved setting goes in silently and before the listener is added, so opening the page
    // does not count as a change by the player.
    soundEffectToggle->setIsOnWithoutNotify(GameManager::openSoundEffect);
    soundEffectToggle->onValueChanged.add(
        this, [](bool on) { GameManager::SetSoundEffectOrMusic(on, true); });
    musicToggle->setIsOnWithoutNotify(GameManager::openMusic);
    musicToggle->onValueChanged.add(this, [](bool on) {
        GameManager::SetSoundEffectOrMusic(on, false);
        // Switching music on takes 1 s to rise, switching it off 0.2 s to fall silent.
        fadeMusic(on ? MusicOnShare : 0, on ? MusicOnSeconds : MusicOffSeconds);
    });

    Window_GameWin->setActive(false);
    Text_ShowCloseButtonTime->setText(std::to_string(time_showCloseButton));

    // Comes last because it shows the pause window, which was hidden further up.
    if (!hasWords) {
        offerLeavingOnly();
    }
}

void TheGame::offerLeavingOnly() {
    // Nothing to ask: no question, no wave, no tick. The pause window's quit button is the one
    // way on, so the learner can go back and choose words first.
    engine::Log::debug("TheGame: no battle words, the battle does not start");
    coverGameGO->setActive(false);
    Button_ResumeGame->object().setActive(false);
    // bindControls() belongs to StartGame(), which this path does not call, so the quit button
    // gets its listener here.
    Button_CloseGame_PauseWindow->onClick.add(this, [this] { CloseGame(); });
    // The window's usual opening is not used here, so its opacity is set directly.
    Window_PauseGameWindowCG->alpha = 1;
    Window_PauseGameWindow->setActive(true);
}

// Places the towers as mirror images around x = 0: with a tower position of 20 the player's stands
// at 20 and the enemy's at -20. Either may be missing afterwards if its prefab gives no object.
void TheGame::createTower() {
    engine::Object* parent = SoldierParent.get();
    const float x = tower_positionX;
    Tower_me = engine::ResourceCatalog::instantiate(Prefab_Tower_me, parent);
    if (Tower_me) {
        Tower_me->setLocalPosition({x, 0, 0});
        tower_me_soldierScript = Tower_me->getComponent<SoldierScript>();
        if (tower_me_soldierScript) {
            tower_me_soldierScript->Init_myTower();
        }
    }
    const int island = islandId();
    // Enemy towers are chosen by island id; an id outside the list leaves the enemy without a
    // tower.
    if (island >= 0 && island < static_cast<int>(Prefab_Tower_enemy.size())) {
        Tower_enemy = engine::ResourceCatalog::instantiate(
            Prefab_Tower_enemy[static_cast<size_t>(island)], parent);
    }
    if (Tower_enemy) {
        Tower_enemy->setLocalPosition({-x, EnemyTowerY, 0});
        if (auto* unit = Tower_enemy->getComponent<SoldierScript>()) {
            unit->Init_Tower();
        }
    }
}

// Pans the camera from the enemy tower to the player's after the given delay, then starts play.
// Both screen shapes use two moves in a chain, each scheduled when the one before ends, with
// different stopping points.
void TheGame::ViewScene(float delaytime) {
    // Without a camera this returns before the flag is set, so a later call can still run the
    // intro.
    if (introStarted_ || !UIController::me || !UIController::me->cameraTrans) {
        return;
    }
    introStarted_ = true;
    engine::Object* camera = UIController::me->cameraTrans.get();
    const float T = tower_positionX;
    Tweens::kill(camera);
    auto p = camera->localPosition();
    // Starts between the middle and the enemy side: with the tower at 20, x = 3 - 10 = -7.
    camera->setLocalPosition({IntroPortraitEdge - IntroStartShare * T, p.y, p.z});

    if (portrait()) {
        // In portrait the camera stops 3 short of each tower: with the tower at 20 it goes to -17
        // first and then to 17.
        Tweens::moveLocalX(camera, IntroPortraitEdge - T, IntroFirstMove)
            ->setDelay(delaytime)
            .onComplete(this, [this, camera, T] {
                // Turning by the negative of the current angle brings the rotation to 0, whatever
                // it was. It runs alongside the second move.
                Tweens::rotateZBy(camera, -camera->localRotationZ(), IntroTurnSeconds)
                    ->setDelay(IntroTurnDelay)
                    .onComplete(this, [this] {
                        // The turn ends after 0.2 + 1 = 1.2 s and the move after 0.25 + 1.25 = 1.5
                        // s, so the card goes into the tower shortly before play starts.
                        if (Card_Type != -1 && tower_me_soldierScript) {
                            tower_me_soldierScript->TowerInsertCard();
                        }
                    });
                Tweens::moveLocalX(camera, T - IntroPortraitEdge, IntroSecondMove)
                    ->setDelay(IntroSecondDelay)
                    .onComplete(this, [this] {
                        // A timer of zero seconds starts play from its own callback and not inside
                        // the move's. The cover's timer is set at the same moment, so its second
                        // does not depend on StartGame().
                        ObjectInSceenInfo::getTweener(0)->onComplete(this, [this] { StartGame(); });
                        ObjectInSceenInfo::getTweener(CoverGoneDelay)->onComplete(this, [this] {
                            coverGameGO->setActive(false);
                        });
                    });
            });
        return;
    }
    // Landscape passes beyond the player's tower: with the tower at 20 the camera goes to -12 and
    // then to 25, or to 23 on a tablet.
    const float end = GameManager::TheDevice == ObjectInSceenInfo::iPad ? IntroLandscapeEndTablet
                                                                        : IntroLandscapeEnd;
    Tweens::moveLocalX(camera, IntroLandscapeStart - T, IntroFirstMove)
        ->setDelay(delaytime)
        .onComplete(this, [this, camera, T, end] {
            Tweens::moveLocalX(camera, T + end, IntroSecondMove)
                ->setDelay(IntroSecondDelay)
                .onComplete(this, [this] {
                    StartGame();
                    ObjectInSceenInfo::getTweener(CoverGoneDelay)->onComplete(this, [this] {
                        coverGameGO->setActive(false);
                    });
                });
        });
}

// Turns the prepared page into a running battle: clock, cool-down, energy cells, first question,
// first waves, then the controls. Listeners are added here and not in start(), so the controls do
// nothing during the intro.
void TheGame::StartGame() {
    // A second run would add every listener and the clock again, and one press would then count
    // twice.
    if (gameStarted_) {
        return;
    }
    gameStarted_ = true;

    canKillCameraMotion = true;
    if (SoundManager::me) {
        SoundManager::me->StartBGM("battle_01");
    }
    // The volume is set after the track starts, with no fade, so the battle's music plays at its
    // own level.
    fadeMusic(MusicPlayShare, 0);
    camMoveCameraByScript = true;
    setCameraTouch(true);

    // Repeats without end, counting one second per step; the timer sits on c5, so whatever stops
    // that object's tweens stops the clock.
    PressFeedback::TimerOn(c5.get(), ClockStep)->setLoops(-1).onStepComplete(this, [this] {
        ++countTime;
        char face[16];
        // Minutes are padded to two digits but not cut: 75 s reads 01:15 and 6000 s reads 100:00.
        std::snprintf(face, sizeof face, "%02d:%02d", countTime / 60, countTime % 60);
        for (const auto& text : text_CountTime) {
            text->setText(face);
        }
    });

    // The cool-down runs with or without a chosen power.
    SPRestartScript->StartCountDown(static_cast<float>(time_superpower_restart));

    Energies.clear();
    for (int i = 0; i < energy_num; ++i) {
        engine::Object* cell =
            engine::ResourceCatalog::instantiate(PrefabItem_Energy, energyItemParent.get());
        if (cell == nullptr) {
            // A cell that cannot be built is skipped, so Energies may be shorter than energy_num.
            continue;
        }
        setScaleAtOnce(cell, 1);
        Energies.emplace_back(cell->getComponent<Item_Energy>());
    }

    // The first question is filled in now, while its labels are still at zero size; they pop up
    // 0.75 s later.
    SetQuestionAnswers();
    createEnemy_loop(0);
    createEnemy_one(0);

    auto& pauseRect = engine::RectTransform::of(*PauseGameButtonRectTrans);
    // The delays bring the controls in one after another: pause button at 0.125 s, lower panel at
    // 0.375 s, question and answers at 0.75 s, power area at 1.125 s.
    UiTweens::anchorPosX(&pauseRect, 0, PauseSlideSeconds)
        ->setDelay(PauseSlideDelay)
        .setEase(Ease::OutBack);
    UiTweens::fade(ButtonsEnergyCG.get(), 1, PanelFadeSeconds)->setDelay(PanelDelay);
    Tweens::moveLocalY(ButtonsEnergyTrans.get(), 0, PanelSlideSeconds)
        ->setDelay(PanelDelay)
        .setEase(Ease::OutBack);
    for (engine::Object* o : {&Text_Question->object(), &CorrectButton->object(),
                              &WrongButton1->object(), &WrongButton2->object()}) {
        Tweens::scale(o, 1, AnswersSeconds)->setDelay(AnswersDelay).setEase(Ease::OutBack);
    }

    CorrectButton->onClick.add(this, [this] { CorrectDo(); });
    // Both wrong buttons lead to the same handler, which is not told which of them was pressed.
    WrongButton1->onClick.add(this, [this] { WrongDo(); });
    WrongButton2->onClick.add(this, [this] { WrongDo(); });

    // The raw value is kept beside the corrected one because only -1 means that no power was
    // taken. A stored 7 still shows the area, with the first power in it.
    const int stored = TheGameData::me->Selected_SuperPower;
    const int power = chosenPower();
    if (stored != -1) {
        superPowerGO->setActive(true);
        UiTweens::fade(superPowerCG.get(), 1, PowerAreaSeconds)->setDelay(PowerAreaDelay);
        // Hides every power first and then shows the chosen one. Buttons and greys share an index,
        // so SP_Greys needs at least as many entries as there are buttons.
        for (size_t i = 0; i < superPowerButtons.size(); ++i) {
            setShown(superPowerButtons[i], false);
            setActive(SP_Greys[i].get(), false);
        }
        if (const auto& button = superPowerButtons[static_cast<size_t>(power)]) {
            // The power is copied into the listener, so a later change of the stored choice does
            // not alter what this button does.
            button->onClick.add(this, [this, power] { pressSuperPower(power); });
        }
        setShown(superPowerButtons[static_cast<size_t>(power)], true);
        setActive(SP_Greys[static_cast<size_t>(power)].get(), true);
        for (const auto& text : SPTexts) {
            text->setText(SuperPowerRules::Name(power));
        }
    }

    bindControls();

    for (size_t i = 0; i < createSoldierButtons.size(); ++i) {
        // The index is copied for each button; a reference to the loop counter would be dead by
        // the time of a press.
        createSoldierButtons[i]->onClick.add(this,
                                             [this, i] { createSoldier(static_cast<int>(i)); });
    }

    // Taken after the cells are built, and null when there are none.
    theProgress = Energies.empty() ? nullptr : Energies.front()->progressTrans.get();
    SetEnergy(false);
    SetSoldierButtonStatus();
    action();
    LearnButton->onClick.add(this, [this] { LearnButtonDo(); });
}

// Connects the buttons of the pause, game-over and win windows. The three close buttons share one
// way out, CloseGame().
void TheGame::bindControls() {
    Button_OpenGamePauseWindow->onClick.add(this, [this] { OpenPauseWindow(); });
    Button_ResumeGame->onClick.add(this, [this] { CloseGamePauseWindow(); });
    for (const auto& close : {Button_CloseGame_PauseWindow, Button_CloseGame_GameOverWindow,
                              Button_CloseGame_GameWinWindow}) {
        close->onClick.add(this, [this] { CloseGame(); });
    }
    Button_Lottery->object().setActive(true);
    Button_Lottery->onClick.add(this, [this] { OpenLottery(); });
}

// Switches both touch flags together, so the camera is not left half under the player's control.
// Without a touch camera it does nothing.
void TheGame::setCameraTouch(bool on) {
    if (UIController::me && UIController::me->touchCamera) {
        UIController::me->touchCamera->touchControlEnabled = on;
        UIController::me->touchCamera->touchInputEnabled = on;
    }
}
