/*
 * Builds a small battle world by hand so that units can be placed and run on a virtual clock
 * without the real screens. The constructor registers the templates, fills in the page manager and
 * the controller, and publishes both through their static pointers, where battle code can find
 * them. Tests then add units under the shared soldier parent and step the app. The controller's
 * unit lists are static too, so the destructor empties them.
 */
#include "tests/battle/LaneStage.hpp"

#include "engine/ResourceCatalog.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/UnitTemplates.hpp"

namespace lane_testing {

LaneStage::LaneStage() {
    register_UnitPrefabs();
    register_EffectPrefabs_Battle();
    engine::Object* uiHolder = engine::Object::create("Manager");
    // Switched off before the component is added, since an active holder could let it set itself
    // up.
    uiHolder->setActive(false);
    ui = uiHolder->addComponent<UIController>();
    UIController::me = ui;
    world = engine::Object::create("WORLD");
    ui->cameraTrans = engine::Object::create("BattleCamera", world);
    ui->SoldierParent = engine::Object::create("SoldierParent", world);
    ui->HitBloodParent = engine::Object::create("HitBloodParent", world);
    ui->HitEffectParent = engine::Object::create("HitEffectParent", world);
    ui->SoulParent = engine::Object::create("SoulParent", world);
    ui->hitBloodGO = "EffectPrefab_HitBlood";
    ui->healBloodGO = "EffectPrefab_HealBlood";
    ui->Soul_Me = "EffectPrefab_Soul_Me";
    ui->Soul_Enemy = "EffectPrefab_Soul_Enemy";

    engine::Object* gameHolder = engine::Object::create("GAME");
    gameHolder->setActive(false);
    game = gameHolder->addComponent<TheGame>();
    TheGame::me = game;
    // The status is static, so a value left by an earlier battle would otherwise carry over.
    TheGame::GameStatus = TheGame::GameRunning;
    for (auto* timer : {&game->c1, &game->c21, &game->c22, &game->c23, &game->c31, &game->c32,
                        &game->c4, &game->c5, &game->c6, &game->c7, &game->c8}) {
        *timer = engine::Object::create("c", gameHolder);
    }
    game->SoldierParent = ui->SoldierParent;
    game->tower_positionX = 15;
    game->Island_enemy.resize(unit_templates::Islands);
    for (int island = 0; island < unit_templates::Islands; ++island) {
        auto& names = game->Island_enemy[static_cast<size_t>(island)].enemies;
        // Names are looked up by kind, so the list needs BossKind + 1 entries for the boss to have
        // a valid index.
        names.resize(unit_templates::BossKind + 1);
        for (int kind : unit_templates::EnemyKinds()) {
            names[static_cast<size_t>(kind)] = unit_templates::EnemyName(island, kind);
        }
    }
}

LaneStage::~LaneStage() {
    // This body runs before the app member is destroyed, so the lists are empty by the time the
    // app goes.
    TheGame::GO_List_me.clear();
    TheGame::GO_List_enemy.clear();
}

SoldierScript* LaneStage::place(const std::string& resource, float x, float y) {
    engine::Object* unit = engine::ResourceCatalog::instantiate(resource, ui->SoldierParent.get());
    unit->setPosition({x, y, 0});
    return unit->getComponent<SoldierScript>();
}

SoldierScript* LaneStage::spawn(const std::string& resource, float x, float y) {
    SoldierScript* unit = place(resource, x, y);
    // Steps the whole app one frame, so units already on the stage advance as well.
    app.step();
    return unit;
}

int LaneStage::unitsShown() const {
    int n = 0;
    for (const auto& child : ui->SoldierParent->children()) {
        // A unit marked for destruction can still be among the children, so it is left out
        // explicitly.
        n += child->activeSelf() && !child->isDestroying() ? 1 : 0;
    }
    return n;
}

int LaneStage::souls() const {
    return ui->SoulParent->childCount();
}

}  // namespace lane_testing
