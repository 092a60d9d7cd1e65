// The super powers on the battle page: the missile's reach and the tower's quarter, the bomb on
// the enemy tower only, the ice's seconds with the spawns held and let go, the combo's hits that
// skip an enemy fallen or gone between them, the heal, the camera lock of the press, the
// cool-down ring held by the pause, and powers whose camera trip is cut.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/SPCountDownScript.hpp"
#include "battle/SPRestartScript.hpp"
#include "battle/SoldierScript.hpp"
#include "battle/SuperPowerRules.hpp"
#include "battle/TheGame.hpp"
#include "battle/TheGameData.hpp"
#include "data/DBManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "screens/BattleCamera.hpp"
#include "screens/UIController.hpp"
#include "tests/battle/BattleFixture.hpp"

namespace {

using battle_testing::Battle;
using battle_testing::BattleSetup;
using Rules = SuperPowerRules;

constexpr float kTough = 1000;
// Long enough for any camera trip and the impact's second after it.
constexpr double kLanded = 3;

/// A battle with one power at an upgrade level, a short cool-down, and waves held back unless
/// the test gives its own, so that only the units a test places stand on the field.
class PowerBattle {
public:
    explicit PowerBattle(int power, int level = 0, std::vector<std::vector<int>> loop = {{0, 900}},
                         int storedPower = -2)
        : battle(setupFor(storedPower == -2 ? power : storedPower)), power_(power) {
        DBManager::IncreasePlayerData(Rules::LevelKey(power),
                                      level - DBManager::GetPlayerData(Rules::LevelKey(power)));
        game = battle.open();
        EXPECT_NE(game, nullptr);
        game->time_superpower_restart = 1;
        game->enemyArray_loop = std::move(loop);
        game->enemyArray_one = {};
        battle.playIntro();
    }

    /// A monster that stands still at x with that many hit points.
    SoldierScript* enemy(float x, float blood = kTough) {
        SoldierScript* unit = place("UnitPrefab_Enemy1_0", x);
        unit->Init_Enemy(0);
        return settle(unit, blood, blood);
    }
    SoldierScript* hero(float x, float blood, float total) {
        SoldierScript* unit = place("UnitPrefab_Hero0", x);
        unit->Init_Soldier(0);
        return settle(unit, blood, total);
    }
    SoldierScript* enemyTower() const { return game->Tower_enemy->getComponent<SoldierScript>(); }

    void untilReady() {
        EXPECT_TRUE(battle.app.runUntil([this] { return game->SPRestartScript->isReady(); }, 600));
    }
    /// The power's button, as a tap that reaches it.
    void press() { game->superPowerButtons[static_cast<size_t>(power_)]->click(); }
    void readyAndPress() {
        untilReady();
        press();
    }
    /// What a unit has lost.
    static float lost(const SoldierScript* unit) { return unit->blood_total - unit->blood_current; }

    Battle battle;
    TheGame* game = nullptr;

private:
    static BattleSetup setupFor(int storedPower) {
        BattleSetup setup;
        setup.power = storedPower;
        return setup;
    }
    SoldierScript* place(const std::string& resource, float x) {
        engine::Object* o =
            engine::ResourceCatalog::instantiate(resource, UIController::me->SoldierParent.get());
        o->setLocalPosition({x, 0, 0});
        return o->getComponent<SoldierScript>();
    }
    SoldierScript* settle(SoldierScript* unit, float blood, float total) {
        battle.app.step();
        unit->move_speed = 0;
        unit->blood_total = total;
        unit->blood_current = blood;
        return unit;
    }

    int power_;
};

int effectsNamed(const std::string& name) {
    int n = 0;
    for (const auto& child : UIController::me->HitEffectParent->children()) {
        n += child->name() == name && !child->isDestroying() ? 1 : 0;
    }
    return n;
}

TEST(SuperPowers, TheMissileHitsWithinFiveOfTheFrontAndTheTowerForAQuarter) {
    struct Case {
        int level;
        bool frontNearTower;
        int monster, tower;
    };
    for (const Case& c : {Case{0, true, 30, 7}, Case{0, false, 30, 0}, Case{3, true, 39, 9}}) {
        PowerBattle b(Rules::Missile, c.level);
        const float towerX = -b.game->tower_positionX;
        const float front = c.frontNearTower ? towerX + 3 : towerX + 8;
        SoldierScript* first = b.enemy(front);
        SoldierScript* inside = b.enemy(front - 4.9f);
        SoldierScript* outside = b.enemy(front - 5.1f);
        b.readyAndPress();
        b.battle.advance(kLanded);
        const std::string at = "level " + std::to_string(c.level) +
                               (c.frontNearTower ? ", front by the tower" : ", front far off");
        EXPECT_FLOAT_EQ(PowerBattle::lost(first), static_cast<float>(c.monster)) << at;
        EXPECT_FLOAT_EQ(PowerBattle::lost(inside), static_cast<float>(c.monster)) << at;
        EXPECT_FLOAT_EQ(PowerBattle::lost(outside), 0) << at;
        EXPECT_FLOAT_EQ(PowerBattle::lost(b.enemyTower()), static_cast<float>(c.tower)) << at;
    }
}

TEST(SuperPowers, TheBombHitsTheEnemyTowerOnly) {
    PowerBattle b(Rules::Bomb, 2);
    SoldierScript* monster = b.enemy(-b.game->tower_positionX + 0.5f);
    b.readyAndPress();
    EXPECT_TRUE(b.battle.app.runUntil([] { return effectsNamed("EffectPrefab_SP_Bomb") == 1; }));
    EXPECT_TRUE(b.battle.app.runUntil([&] { return PowerBattle::lost(b.enemyTower()) > 0; }, 300));
    EXPECT_EQ(effectsNamed("EffectPrefab_SP_Hit"), 1) << "the bomb's hit flashes on the tower";
    b.battle.advance(kLanded);
    EXPECT_FLOAT_EQ(PowerBattle::lost(b.enemyTower()), 40);
    EXPECT_FLOAT_EQ(PowerBattle::lost(monster), 0);
}

TEST(SuperPowers, TheIceFreezesAllButTheTowerAndHoldsTheSpawnsForItsSeconds) {
    struct Case {
        int level;
        double seconds;
    };
    for (const Case& c : {Case{0, 6}, Case{3, 7}, Case{4, 8}}) {
        // The first monster is due 3 s after the start of play: 2 s after the press, which
        // comes when the 1-s cool-down ends.
        PowerBattle b(Rules::Ice, c.level, {{0, 3}, {0, 900}});
        SoldierScript* monster = b.enemy(-2);
        b.readyAndPress();
        const size_t units = UIController::me->SoldierParent->children().size();
        const auto spawned = [&] {
            return UIController::me->SoldierParent->children().size() > units;
        };
        const std::string at = "level " + std::to_string(c.level);
        EXPECT_EQ(b.game->SPCountDownScript->theText->text(),
                  std::to_string(static_cast<int>(c.seconds)))
            << at;
        EXPECT_TRUE(monster->isIced) << at;
        EXPECT_FALSE(b.enemyTower()->isIced) << at;
        b.battle.advance(c.seconds - 0.3);
        EXPECT_TRUE(monster->isIced) << at;
        b.battle.advance(0.6);
        EXPECT_FALSE(monster->isIced) << at;
        EXPECT_EQ(b.game->SPCountDownScript->theText->text(), "0") << at;
        b.battle.advance(1.4);
        EXPECT_FALSE(spawned()) << at << ": the spawn comes the ice's seconds late";
        b.battle.advance(0.6);
        EXPECT_TRUE(spawned()) << at;
    }
}

TEST(SuperPowers, TheBattlesResumeEndsTheIcesHoldOnTheSpawnsAndTheCountDownRunsThroughThePause) {
    PowerBattle b(Rules::Ice, 0, {{0, 3}, {0, 900}});
    b.readyAndPress();
    const size_t units = UIController::me->SoldierParent->children().size();
    b.game->Button_OpenGamePauseWindow->click();
    b.battle.advance(6.2);
    EXPECT_FALSE(b.game->SPCountDownScript->object().activeSelf()) << "ran through the pause";
    b.game->Button_ResumeGame->click();
    // Due 2 s after the press: the wait left when the ice held it runs on from the resume.
    b.battle.advance(1.5);
    EXPECT_EQ(UIController::me->SoldierParent->children().size(), units);
    b.battle.advance(0.8);
    EXPECT_GT(UIController::me->SoldierParent->children().size(), units);
}

TEST(SuperPowers, TheComboHitsEveryEnemyFourTimesAndSkipsOneThatFellOrWentBetweenHits) {
    PowerBattle b(Rules::Combo, 4);
    SoldierScript* tough = b.enemy(-2);
    SoldierScript* frail = b.enemy(-3, 7);  // falls at the second hit of 5
    SoldierScript* leaving = b.enemy(-4);
    b.readyAndPress();
    // The trip ends, then four hits on each enemy 0.25 s apart; the one that leaves the field
    // goes after its first hit.
    EXPECT_TRUE(b.battle.app.runUntil([&] { return PowerBattle::lost(leaving) > 0; }, 300));
    engine::Object::destroy(&leaving->object());
    b.battle.advance(0.9);
    EXPECT_FLOAT_EQ(PowerBattle::lost(tough), 20);
    EXPECT_FLOAT_EQ(PowerBattle::lost(b.enemyTower()), 20) << "the tower too";
    // Bursts still shown: four on each of the two that stood, two on the frail one, one on the
    // one that went.
    EXPECT_EQ(effectsNamed("EffectPrefab_SP_Series"), 4 + 4 + 2 + 1);
    EXPECT_TRUE(frail == nullptr || frail->isDie || frail->blood_current <= 0);
}

TEST(SuperPowers, TheHealGivesEveryLearnersUnitItsAmountUpToFull) {
    PowerBattle b(Rules::Heal, 1);
    SoldierScript* hurt = b.hero(5, 10, 60);
    SoldierScript* nearlyWhole = b.hero(6, 50, 60);
    SoldierScript* whole = b.hero(7, 60, 60);
    SoldierScript* tower = b.game->tower_me_soldierScript.get();
    tower->blood_current = tower->blood_total - 100;
    b.readyAndPress();
    b.battle.app.step();
    EXPECT_FLOAT_EQ(hurt->blood_current, 35);
    EXPECT_FLOAT_EQ(nearlyWhole->blood_current, 60);
    EXPECT_FLOAT_EQ(whole->blood_current, 60);
    EXPECT_FLOAT_EQ(PowerBattle::lost(tower), 75);
    EXPECT_EQ(effectsNamed("EffectPrefab_SP_Heal"), 4);
}

TEST(SuperPowers, APressLocksTheCameraDragForItsTitleExceptTheHeal) {
    for (int power = 0; power < Rules::Count; ++power) {
        PowerBattle b(power);
        b.readyAndPress();
        const auto* camera = UIController::me->touchCamera.get();
        const bool locks = power != Rules::Heal;
        EXPECT_EQ(camera->touchControlEnabled, !locks) << "power " << power;
        EXPECT_EQ(b.game->canKillCameraMotion, !locks) << "power " << power;
        EXPECT_TRUE(b.game->SPTexts_GO->activeSelf()) << "power " << power;
        EXPECT_EQ(b.game->SPTexts.front()->text(), Rules::Name(power));
        b.battle.advance(2.7);
        EXPECT_EQ(camera->touchInputEnabled, !locks) << "power " << power;
        b.battle.advance(0.1);
        EXPECT_TRUE(camera->touchInputEnabled) << "power " << power;
        EXPECT_TRUE(b.game->canKillCameraMotion) << "power " << power;
        EXPECT_FALSE(b.game->SPTexts_GO->activeSelf()) << "power " << power;
    }
}

TEST(SuperPowers, ThePauseHoldsTheCoolDownAndAPressBeforeItEndsDoesNothing) {
    PowerBattle b(Rules::Bomb);
    b.game->time_superpower_restart = 8;
    b.readyAndPress();
    b.battle.advance(kLanded);
    const float once = PowerBattle::lost(b.enemyTower());
    ASSERT_GT(once, 0);
    // A tap that reaches the button while it recharges is no use.
    b.press();
    b.battle.advance(kLanded);
    EXPECT_FLOAT_EQ(PowerBattle::lost(b.enemyTower()), once);
    b.game->Button_OpenGamePauseWindow->click();
    // 2 s of the cool-down are left.
    b.battle.advance(10);
    EXPECT_FALSE(b.game->SPRestartScript->isReady()) << "held by the pause";
    b.game->Button_ResumeGame->click();
    b.battle.advance(1.8);
    EXPECT_FALSE(b.game->SPRestartScript->isReady());
    b.battle.advance(0.4);
    EXPECT_TRUE(b.game->SPRestartScript->isReady());
    b.press();
    b.battle.advance(kLanded);
    EXPECT_FLOAT_EQ(PowerBattle::lost(b.enemyTower()), 2 * once);
}

TEST(SuperPowers, APowerLandsWhenItsCameraTripIsCutByAPauseAndAFollow) {
    struct Case {
        int power;
        bool pause;
    };
    for (const Case& c : {Case{Rules::Missile, true}, Case{Rules::Missile, false},
                          Case{Rules::Bomb, true}, Case{Rules::Combo, false}}) {
        PowerBattle b(c.power);
        SoldierScript* monster = b.enemy(-b.game->tower_positionX + 2);
        // A long trip: the camera starts at the learner's end.
        auto* camera = UIController::me->cameraTrans.get();
        b.untilReady();
        camera->setLocalPosition({b.game->tower_positionX, camera->localPosition().y, 0});
        b.press();
        b.battle.app.step();
        if (c.pause) {
            b.game->Button_OpenGamePauseWindow->click();
            b.battle.app.step();
            b.game->Button_ResumeGame->click();
        }
        // A unit's camera follow stops the camera where it is.
        b.game->SetIfCameraCanMove(7);
        engine::Tweens::kill(camera);
        b.battle.advance(kLanded);
        EXPECT_GT(PowerBattle::lost(b.enemyTower()), 0)
            << "power " << c.power << (c.pause ? " after a pause" : "");
        if (c.power != Rules::Bomb) {
            EXPECT_GT(PowerBattle::lost(monster), 0) << "power " << c.power;
        }
    }
}

TEST(SuperPowers, APressAfterTheBattleHasEndedDoesNothing) {
    PowerBattle b(Rules::Bomb);
    b.untilReady();
    TheGame::GameStatus = TheGame::GameLost;
    EXPECT_TRUE(
        b.battle.app.runUntil([&] { return b.game->Window_GameOverWindow->activeSelf(); }, 60));
    b.press();
    b.battle.advance(kLanded);
    EXPECT_FLOAT_EQ(PowerBattle::lost(b.enemyTower()), 0);
    EXPECT_FALSE(b.game->SPTexts_GO->activeSelf());
    EXPECT_FALSE(UIController::me->touchCamera->touchInputEnabled) << "the end keeps it off";
}

TEST(SuperPowers, AStoredPowerBeyondTheFiveShowsAndUsesTheFirst) {
    PowerBattle b(Rules::Missile, 0, {{0, 900}}, 7);
    EXPECT_TRUE(b.game->superPowerButtons[0]->object().activeSelf());
    EXPECT_EQ(b.game->SPTexts.front()->text(), "幻象飛彈");
    SoldierScript* monster = b.enemy(-2);
    b.readyAndPress();
    b.battle.advance(kLanded);
    EXPECT_FLOAT_EQ(PowerBattle::lost(monster), 30);
}

}  // namespace
