// The battle lane drawn in the real window at the default size under a virtual X display and kept
// as a PNG in the test output folder: both towers on a short lane, the five heroes against the
// five kinds of enemy and a boss, fighting for a moment so that the hit-point bars have shrunk and
// damage numbers rise. Every unit must stand inside the window with its bar above it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/SoldierScript.hpp"
#include "battle/TheGame.hpp"
#include "data/Data_Level.hpp"
#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/world/WorldCamera.hpp"
#include "resources/screens/UnitTemplates.hpp"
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

}  // namespace
