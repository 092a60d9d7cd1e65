// The battle lane drawn in the real window at the default size under a virtual X display and kept
// as PNGs in the test output folder: both towers on a short lane, the five heroes against the
// five kinds of enemy and a boss, fighting for a moment so that the hit-point bars have shrunk and
// damage numbers rise (every unit must stand inside the window); and a battle on its page, half
// a minute into it, played by a learner who answers every question right.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/SoldierScript.hpp"
#include "battle/TheGame.hpp"
#include "battle/TheGameData.hpp"
#include "battle/createSoldierButtonScript.hpp"
#include "data/Data_Level.hpp"
#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/world/WorldCamera.hpp"
#include "resources/screens/UnitTemplates.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr int kWidth = 424, kHeight = 920;
constexpr float kTower = 6;
constexpr double kFightSeconds = 1.2;
constexpr long kDrawFrames = 20;
constexpr double kBattleSeconds = 30;

class WindowLane : public OnVirtualDisplay<::testing::Test> {};

SoldierScript* unit(const std::string& name, float x, float y) {
    engine::Object* o =
        engine::ResourceCatalog::instantiate(name, UIController::me->SoldierParent.get());
    o->setPosition({x, y, 0});
    return o->getComponent<SoldierScript>();
}

TEST_F(WindowLane, DrawsHeroesEnemiesAndTowersWithTheirBars) {
    LessonDriver learner(kWidth, kHeight);
    shapeWindow(kWidth, kHeight);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());
    UIController& ui = *UIController::me;
    for (auto& page : ui.prevPageGO) {
        engine::Object::destroy(page.get());
    }
    ui.prevPageGO.clear();
    // The battle page leaves the world to be seen: no page backdrop over it.
    ui.PAGE_TRANS->findChild("PageBackground")->setActive(false);
    ui.WORLD->setActive(true);
    ui.cameraTrans->setPosition({0, 1.5f, ui.cameraTrans->position().z});

    engine::Object* holder = engine::Object::create("GAME");
    holder->setActive(false);
    auto* game = holder->addComponent<TheGame>();
    TheGame::me = game;
    TheGame::GameStatus = TheGame::GameRunning;
    game->c1 = engine::Object::create("c1", holder);
    game->c8 = engine::Object::create("c8", holder);
    game->tower_positionX = kTower;
    Data_Level::selected_course = 1;

    unit("UnitPrefab_TowerMe", kTower, 0)->Init_myTower();
    unit("UnitPrefab_TowerEnemy", -kTower, 0)->Init_Tower();
    for (int hero = 0; hero < unit_templates::Heroes; ++hero) {
        unit(unit_templates::HeroName(hero), 0.6f + 0.8f * hero, 0.2f - 0.1f * hero)
            ->Init_Soldier(hero);
    }
    const std::vector<int> kinds{0, 4, 6, 9, 13};
    for (size_t i = 0; i < kinds.size(); ++i) {
        unit(unit_templates::EnemyName(0, kinds[i]), -0.4f - 0.8f * i, 0.2f - 0.1f * i)
            ->Init_Enemy(kinds[i]);
    }
    unit(unit_templates::EnemyName(0, unit_templates::BossKind), -4.5f, 0.4f)->Init_Enemy(20);
    learner.app.step();
    game->action();
    learner.app.advance(kFightSeconds);

    Picture shot = drawAndKeep("pictures_battle_lane", kDrawFrames);
    ASSERT_TRUE(shot);
    EXPECT_GT(shareOffBackdrop(*shot), 0.05);
    const auto* camera = ui.cameraTrans->getComponent<engine::WorldCamera>();
    ASSERT_NE(camera, nullptr);
    for (const auto& handle : TheGame::GO_List_me) {
        if (handle && !handle->isTower) {
            const engine::Vec2 at = camera->worldToScreen(handle->object().position());
            EXPECT_TRUE(at.x > 0 && at.x < kWidth && at.y > 0 && at.y < kHeight)
                << handle->object().name();
        }
    }
}

// The words of a battle: the learner's first lessons' words are not needed, only five to ask.
void chooseBattle() {
    auto& data = *TheGameData::me;
    data.QuestionAnswerList.clear();
    data.AllQuestionAnswerDict.clear();
    for (int id = 1; id <= 5; ++id) {
        const std::string word = "word" + std::to_string(id);
        auto w = std::make_shared<Data_EnglishContent>(
            id, std::array<std::string, Data_EnglishContent::ColumnCount - 1>{
                    word, "", "n.", "義" + std::to_string(id), "", "", "", "", "錯甲,錯乙,錯丙",
                    "錯甲,錯乙,錯丙", "clip_" + word});
        data.QuestionAnswerList.push_back(w);
        data.AllQuestionAnswerDict[id] = w;
    }
    data.Array_SelectedSoldier = {true, true, true, true, true};
    Page_Index::selectedIslandLevel = Data_Level(2, "島2", 10);
    Data_Level::selected_course = 3;
}

TEST_F(WindowLane, DrawsABattleOnItsPageHalfAMinuteIn) {
    LessonDriver learner(kWidth, kHeight);
    shapeWindow(kWidth, kHeight);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());
    chooseBattle();
    UIController::openPage("GAME", nullptr, UIController::TransitionFadeBlack);
    ASSERT_TRUE(learner.app.runUntil(
        [] { return TheGame::me && TheGame::me->object().activeInHierarchy(); }));
    TheGame& game = *TheGame::me;
    learner.app.step();
    if (game.Window_HowToPlay_GO && game.Window_HowToPlay_GO->activeInHierarchy()) {
        game.Button_HowToPlay_Start->click();
    }
    ASSERT_TRUE(learner.app.runUntil([&game] { return !game.coverGameGO->activeSelf(); }, 1200));
    for (double t = 0; t < kBattleSeconds && TheGame::GameStatus == TheGame::GameRunning;
         t += 0.25) {
        if (!game.blockGO->activeSelf()) {
            game.CorrectButton->click();
        }
        for (const auto& button : game.createSoldierButtons) {
            auto* hero = button->object().getComponent<createSoldierButtonScript>();
            if (button->object().activeSelf() && hero->isReady && hero->isEnoughEnergy) {
                button->click();
            }
        }
        learner.app.advance(0.25);
    }
    // The page layer's backdrop still lies over the world here; the lane is what this shows.
    UIController::me->PAGE_TRANS->findChild("PageBackground")->setActive(false);
    EXPECT_EQ(TheGame::GameStatus, TheGame::GameRunning);
    EXPECT_GT(TheGame::GO_List_me.size(), 2u) << "heroes on the lane";
    Picture shot = drawAndKeep("pictures_battle_page", kDrawFrames);
    ASSERT_TRUE(shot);
    EXPECT_GT(shareOffBackdrop(*shot), 0.05);
}

}  // namespace
