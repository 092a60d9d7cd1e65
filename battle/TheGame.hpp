#pragma once
// The battle controller, one per battle page: it builds the battle (background, towers, hero
// buttons, energy cells, clock), plays the intro, runs the 0.25-s tick over both sides' units,
// the enemy waves, the word quiz that earns energy, hero production, the pause, and the end of
// the battle with its records, gold and missions. The lane rules live in LaneRules; this
// controller turns them into timers, tweens and windows.
//
// Its timers are do-nothing motions of the empty children c1 to c8: the pause pauses them, the
// end of the battle and leaving the page cancel them. Other delays are free-standing.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleQuiz.hpp"
#include "battle/EnergyBar.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class Toggle;
}  // namespace engine
class Button1Script;
class Item_Energy;
class LaneRules;
struct LaneUnit;
class MoneyScript;
class SPCountDownScript;
class SPRestartScript;
class SoldierScript;
class createSoldierButtonScript;

class TheGame : public engine::Component {
public:
    /// The enemy templates of one island, by enemy kind code (0 to 14 and 20).
    struct GameObjectArray {
        std::vector<std::string> enemies;
    };

    static constexpr float check_frequence = 0.25f;
    static constexpr int GameRunning = 0;
    static constexpr int GameWon = 1;
    static constexpr int GameLost = 2;

    TheGame();
    ~TheGame() override;

    /// The running controller; set when it is created and never cleared.
    static inline engine::Handle<TheGame> me;
    /// The units of each side, front unit first, both towers included.
    static inline std::vector<engine::Handle<SoldierScript>> GO_List_me;
    static inline std::vector<engine::Handle<SoldierScript>> GO_List_enemy;
    /// 0 while a battle runs, 1 when the enemy tower has fallen, 2 when the learner's has.
    static inline int GameStatus = GameRunning;

    /// The lane rules of this battle: units, fronts, strikes, heals, deaths, towers.
    LaneRules& Rules();

    // ---- Templates (resource names) ----
    std::vector<GameObjectArray> Island_enemy;  // by island id
    std::array<std::string, 5> Prefab_me;       // heroes by hero index
    std::string Prefab_Tower_me;
    std::vector<std::string> Prefab_Tower_enemy;  // by island id
    std::string PrefabItem_Energy;

    // ---- Units ----
    engine::Handle<engine::Object> SoldierParent;
    engine::Handle<SoldierScript> tower_me_soldierScript;
    engine::Handle<engine::Object> Tower_me, Tower_enemy;
    /// Every unit whose drawing order the controller keeps.
    std::vector<engine::Handle<SoldierScript>> sortingGameObjects;
    float tower_positionX = 15;
    std::vector<std::vector<int>> enemyArray_loop, enemyArray_one;
    engine::Handle<engine::Object> TheBackground;

    // ---- Timers: empty children of the controller ----
    engine::Handle<engine::Object> c1, c21, c22, c23, c31, c32, c4, c5, c6, c7, c8;

    // ---- Energy and hero production ----
    int energy_current = 0;
    float energy_float = 0;
    float energyCreateTime = 10;
    int energy_num = 5;
    std::vector<engine::Handle<Item_Energy>> Energies;
    engine::Handle<engine::Object> energyItemParent;
    engine::Handle<engine::Object> theProgress;
    engine::Handle<engine::Label> moneyText;
    std::array<engine::Handle<engine::Button>, 5> createSoldierButtons;
    std::vector<engine::Handle<engine::Object>> createSoldierButton_Lock;
    std::array<int, 5> soldierEnergy{1, 1, 2, 2, 3};
    std::vector<engine::Handle<engine::Object>> SoldierButtonIndicatorGOs;
    std::vector<engine::Handle<engine::Object>> CardsInButtons;
    int whichHero = 0;
    int Card_Type = -1;
    int Card_Level = 0;

    // ---- Quiz ----
    bool isCorrectLock = false;
    bool isWrongLock = false;
    engine::Handle<engine::Button> CorrectButton, WrongButton1, WrongButton2;
    engine::Handle<Button1Script> CorrectButton_B1Script, WrongButton1_B1Script,
        WrongButton2_B1Script;
    engine::Handle<engine::Button> LearnButton;
    engine::Handle<engine::Object> LearnButtonCover_GO;
    engine::Handle<engine::Object> CorrectSign, WrongSign1, WrongSign2;
    engine::Color color_AnswerText{0, 0, 0, 1};
    float buttonX1 = -50, buttonX2 = -275, buttonX3 = -500;
    engine::Handle<engine::Object> blockGO;
    engine::Handle<engine::CanvasGroup> blockCG;
    engine::Handle<engine::Object> blockCorrectGO, blockWrongGO, blockEnergyFullGO,
        blockGameStartGO;
    engine::Handle<engine::Label> Text_blockWrongFeedBack, Text_blockCountDown;
    float correctWaitTime = 0.5f;
    float wrongLockTime = 3;
    engine::Handle<engine::Label> Text_Question, Text_Correct, Text_Wrong1, Text_Wrong2;
    engine::Handle<engine::CanvasGroup> ButtonsEnergyCG;
    engine::Handle<engine::Object> ButtonsEnergyTrans;
    int currentQuestion = 0;
    int lastQuestionID = 0;
    std::vector<int> question_ids;
    int tmp_totalCorrect = 0;

    // ---- Super powers ----
    std::array<engine::Handle<engine::Button>, 5> superPowerButtons;
    std::array<engine::Handle<engine::Object>, 5> SP_Greys;
    engine::Handle<engine::CanvasGroup> superPowerCG;
    engine::Handle<engine::Object> superPowerGO;
    engine::Handle<::SPCountDownScript> SPCountDownScript;
    engine::Handle<::SPRestartScript> SPRestartScript;
    engine::Handle<engine::CanvasGroup> SPTexts_CG;
    engine::Handle<engine::Object> SPTexts_GO;
    std::vector<engine::Handle<engine::Label>> SPTexts;
    int time_superpower_restart = 50;

    // ---- Windows, tool bar and clock ----
    engine::Handle<engine::Object> Window_PauseGameWindow;
    engine::Handle<engine::CanvasGroup> Window_PauseGameWindowCG;
    engine::Handle<engine::Label> SureToQuitTitleText;
    engine::Handle<engine::Toggle> soundEffectToggle, musicToggle;
    engine::Handle<engine::Button> Button_OpenGamePauseWindow, Button_ResumeGame,
        Button_CloseGame_PauseWindow;
    engine::Handle<engine::Object> PauseGameButtonRectTrans;
    engine::Handle<engine::Object> Window_GameOverWindow;
    engine::Handle<engine::Button> Button_CloseGame_GameOverWindow;
    engine::Handle<engine::Object> coverGameGO;
    engine::Handle<engine::Object> Window_GameWin;
    engine::Handle<engine::Button> Button_CloseGame_GameWinWindow;
    engine::Handle<engine::CanvasGroup> Button_CloseGame_GameWinWindow_CG;
    engine::Handle<engine::Button> Button_Lottery;
    engine::Handle<engine::Label> Text_GameWinTime, Text_GameWinGold;
    engine::Handle<engine::Object> BestRecordGO;
    engine::Handle<engine::Object> Window_HowToPlay_GO;
    engine::Handle<engine::Button> Button_HowToPlay_Start;
    int countTime = 0;
    std::vector<engine::Handle<engine::Label>> text_CountTime;
    engine::Handle<engine::Object> CloseButton_Image_GO;
    engine::Handle<engine::CanvasGroup> CloseButton_Image_CG;
    engine::Handle<engine::Label> Text_ShowCloseButtonTime;
    int time_showCloseButton = 3;
    engine::Handle<MoneyScript> moneyScript;
    engine::Handle<engine::Object> ToolGO;
    engine::Handle<engine::CanvasGroup> ToolCG;

    // ---- Counts of this battle ----
    int tmp_totalDefeats = 0;
    int tmp_totalProduce = 0;

    // ---- Camera ----
    bool camMoveCameraByScript = false;
    bool canKillCameraMotion = false;
    bool isPlayAdsClicked = false;

    // ---- The lane: tick, fronts, drawing order, camera lock, waves ----
    /// One tick: sort both sides, let every unit act, re-arm c1; or end the battle.
    void action();
    /// The least x of the learner's units; tower_positionX when there are none.
    float MaxPosition_me() const;
    /// The greatest x of the enemy units; -tower_positionX when there are none.
    float MaxPosition_enemy() const;
    /// The enemy unit furthest ahead; the enemy tower when there are none.
    SoldierScript* Max_enemy() const;
    /// Gives every kept unit its band of drawing orders, lower on the screen in front: at the next
    /// tween step, once however many units joined or left in this frame.
    void SortingGameObjects();
    /// Leaves the camera to the learner's drags for t seconds.
    void SetIfCameraCanMove(float t);
    void createEnemy_loop(int which);
    void createEnemy_one(int which);

    // ---- Set-up, intro and play ----
    void ViewScene(float delaytime);
    void createTower();
    void StartGame();
    void PauseGame();
    void ResumeGame();
    /// The end of the battle, run by the first tick after a tower has fallen.
    void EndBattle();

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    std::unique_ptr<LaneRules> rules_;

    // ---- lane internals ----
    /// The units' positions into the rules, once a frame at most (the tick always reads them).
    void syncLane(bool force) const;
    /// Creates the enemy of one wave row.
    void spawnRow(int code, bool onePass);
    mutable long syncedFrame_ = -1;
    bool inTick_ = false;
    std::vector<LaneUnit*> tickSnapshot_;
    /// The rules' order that GO_List_me and GO_List_enemy show.
    long listedVersion_ = -1;
    void sortDrawingOrderNow();
    bool drawingSortPending_ = false;

    // ---- controller internals ----
    /// The timers c1 to c8, as the pause and the end of the battle control them.
    std::vector<engine::Object*> timers() const;
    /// Puts the intro's or the battle's start into motion once, however often its button is hit.
    bool introStarted_ = false;
    bool gameStarted_ = false;
    /// Leaving ran: a page disabled again on its way out credits nothing twice.
    bool hasLeft_ = false;
    std::unique_ptr<BattleQuiz> quiz_;
    std::unique_ptr<EnergyBar> energyBar_;
    /// The animators and frame animations the pause stopped, and only those, for the resume.
    std::vector<engine::Handle<engine::Component>> pausedAnimations_;

    void SetQuestionAnswers();
    void CorrectDo();
    void WrongDo();
    void AddLearningRecord(bool isCorrect);
    void wrongCoutDown(float time);
    void LearnButtonDo();
    void handleEnergy(int num);
    void SetEnergy(bool isNormalCount);
    void applyRefill(const EnergyBar::Refill& refill);
    void SetSoldierButtonStatus();
    void createSoldier(int j);
    void showEnergyFullCover();
    void setHints(bool shown);
    void syncEnergy();
    createSoldierButtonScript* heroButton(int i) const;

    void bindControls();
    void ShowGameWinCloseButton();
    void WinBranch();
    void LossBranch();
    void CloseGame();
    void OpenLottery();
    void OpenPauseWindow();
    void CloseGamePauseWindow();
    void stopAnimations();
    void resumeAnimations();
    void setCameraTouch(bool on);
    void pauseCellsAndButtons(bool paused);
    /// Hides and destroys the units of one side under SoldierParent.
    void removeUnits(bool learners);
    /// Leaves the battle with no words: the pause window's quit button alone.
    void offerLeavingOnly();

    // ---- super powers ----
public:
    /// The power itself: 0 missile, 1 bomb, 2 ice, 3 combo, 4 heal; any other does nothing.
    void superPower(int type);

private:
    /// The press of the chosen power's button: used only when the power is ready.
    void pressSuperPower(int power);
    void showPowerTitle();
    /// Moves the camera to x over the trip's time and lands the power when that time is up,
    /// whether or not a camera follow or the end of the battle cut the camera's motion.
    void cameraTrip(float x, float seconds, std::function<void()> landed);
    void cameraTrip(float x, std::function<void()> landed);
    void missileImpact(int level);
    void bombImpact(engine::Handle<SoldierScript> tower, int level);
    void comboHits(int level);
    /// Creates a power's effect under the hit-effect parent at a world position.
    void powerEffect(const std::string& resource, engine::Vec3 at);
};
