// The battle controller's lane: the tick over both sides, the fronts, the drawing order, the
// camera-follow lock and the two chains of enemy waves.

#include <algorithm>
#include <string_view>

#include "battle/DrawingBands.hpp"
#include "battle/EnemyWaves.hpp"
#include "battle/LaneRules.hpp"
#include "battle/SoldierScript.hpp"
#include "battle/TheGame.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Time.hpp"
#include "engine/Tweens.hpp"
#include "screens/Page_Index.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/UIController.hpp"

namespace {

// Sprites that keep their own drawing order: the shadow, the hit-point bar and the outline.
bool keepsOwnOrder(std::string_view name) {
    // The match is exact and case-sensitive. A new sprite that must keep its order has to be added
    // here, or sortDrawingOrderNow will move it.
    return name == "ss" || name == "blood_base" || name == "blood_bar" || name == "outside";
}

SoldierScript* soldierOf(LaneUnit* unit) {
    // The cast is unchecked, so each LaneUnit handed to the rules must be part of a SoldierScript;
    // any other would give undefined behaviour.
    return static_cast<SoldierScript*>(unit);
}

const SoldierScript* soldierOf(const LaneUnit* unit) {
    return static_cast<const SoldierScript*>(unit);
}

// Where the unit's object stands now, for the rules.
void readPosition(LaneUnit& unit) {
    const engine::Vec3 p = soldierOf(&unit)->object().position();
    unit.laneX = p.x;
    unit.laneY = p.y;
}

// Starts loading what a unit's turn reads first: its component's fields (the place of its object
// among them), then its object.
void fetchUnit(const LaneUnit& unit, LaneRules::Fetch what) {
    const SoldierScript* soldier = soldierOf(&unit);
    if (what == LaneRules::Fetch::Linked) {
        // Finding the object reads the component, so this step pays off only after the other fetch
        // has brought the component in.
        __builtin_prefetch(&soldier->object());
        return;
    }
    __builtin_prefetch(soldier);
    const auto* lane = reinterpret_cast<const char*>(&unit);
    // One request per cache line covers the whole LaneUnit part. With lines of 64 bytes and a
    // LaneUnit of 150, the offsets are 0, 64 and 128. A prefetch is only a hint and changes no
    // data.
    for (std::size_t at = 0; at < sizeof(LaneUnit); at += engine::CacheLineBytes) {
        __builtin_prefetch(lane + at);
    }
}

void rebuildList(std::vector<engine::Handle<SoldierScript>>& list,
                 const std::vector<LaneUnit*>& side) {
    list.clear();
    for (LaneUnit* unit : side) {
        list.emplace_back(soldierOf(unit));
    }
}

}  // namespace

TheGame::TheGame() : rules_(std::make_unique<LaneRules>()) {
    // A new battle: the lists of the last one held only its units.
    GO_List_me.clear();
    GO_List_enemy.clear();
}

// Defined here, where LaneRules is a complete type, because the unique_ptr has to delete it.
TheGame::~TheGame() = default;

LaneRules& TheGame::Rules() {
    return *rules_;
}

// Reads the positions of both sides at most once a frame, however often the fronts are asked for,
// and not at all during a tick, when those read by the sort stand. The force flag skips both
// limits. The tower distance is passed on in every case.
void TheGame::syncLane(bool force) const {
    rules_->setTowerDistance(tower_positionX);
    if (!force && (inTick_ || syncedFrame_ == engine::Time::frameCount())) {
        return;
    }
    syncedFrame_ = engine::Time::frameCount();
    for (bool isMe : {true, false}) {
        for (LaneUnit* unit : rules_->side(isMe)) {
            readPosition(*unit);
        }
    }
    // Called after both sides are read, so the rules are not told of a change while half the
    // positions are still old.
    rules_->positionsChanged();
}

// One tick of the battle, which sets the timer for the next as its last step. If a unit's action
// ends the battle, the rest of the snapshot still gets its turn, and EndBattle follows on the next
// tick, check_frequence later.
void TheGame::action() {
    if (GameStatus != GameRunning) {
        EndBattle();
        return;
    }
    // The lane is brought up to date in the sort's own pass over the units.
    rules_->setTowerDistance(tower_positionX);
    // Marks this frame as read, so a front asked for later in the same frame does not go over both
    // sides again.
    syncedFrame_ = engine::Time::frameCount();
    rules_->setCameraFollows(camMoveCameraByScript);
    rules_->sortSides(readPosition, fetchUnit);
    // The handle lists are rebuilt only when the order has changed, which spares the work on ticks
    // where it stays the same.
    if (listedVersion_ != rules_->orderVersion()) {
        listedVersion_ = rules_->orderVersion();
        rebuildList(GO_List_me, rules_->side(true));
        rebuildList(GO_List_enemy, rules_->side(false));
    }
    // The learner's units act first. Nothing is freed before the frame ends, so the snapshot
    // holds plain pointers; a unit that left its side or is being destroyed is skipped.
    tickSnapshot_.assign(rules_->side(true).begin(), rules_->side(true).end());
    tickSnapshot_.insert(tickSnapshot_.end(), rules_->side(false).begin(),
                         rules_->side(false).end());
    // While this is set, syncLane(false) returns early, so units asking for a front during their
    // turn cause no new pass over the lane.
    inTick_ = true;
    // Units that join while others act are not in the snapshot, so they take their first turn on
    // the next tick.
    const std::size_t count = tickSnapshot_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // As in the sort: the next units are loaded while this one acts.
        LaneRules::fetchAheadOf(tickSnapshot_, i, fetchUnit);
        LaneUnit* unit = tickSnapshot_[i];
        SoldierScript* soldier = soldierOf(unit);
        if (unit->inLane && !soldier->object().isDestroying()) {
            soldier->action();
        }
    }
    inTick_ = false;
    PressFeedback::TimerOn(c1.get(), check_frequence)->onComplete(this, [this] { action(); });
}

float TheGame::MaxPosition_me() const {
    syncLane(false);
    return rules_->MaxPosition_me();
}

float TheGame::MaxPosition_enemy() const {
    syncLane(false);
    return rules_->MaxPosition_enemy();
}

// Falls back to the enemy tower when no unit leads, and gives null when there is no tower either,
// so callers must check the result.
SoldierScript* TheGame::Max_enemy() const {
    syncLane(false);
    LaneUnit* lead = rules_->Max_enemy();
    if (lead != nullptr) {
        return soldierOf(lead);
    }
    return Tower_enemy ? Tower_enemy->getComponent<SoldierScript>() : nullptr;
}

void TheGame::SortingGameObjects() {
    // A wave of units joining in one frame would otherwise sort once per unit.
    if (drawingSortPending_) {
        return;
    }
    drawingSortPending_ = true;
    ObjectInSceenInfo::getTweener(0)->onComplete(this, [this] {
        // Cleared before the sort runs, so a request made from here on books a new pass and is not
        // lost.
        drawingSortPending_ = false;
        sortDrawingOrderNow();
    });
}

void TheGame::sortDrawingOrderNow() {
    // Empty handles go first, because heights, places and units are matched by index below and
    // each unit is used unchecked.
    std::erase_if(sortingGameObjects, [](const auto& unit) { return !unit; });
    std::vector<float> heights;
    heights.reserve(sortingGameObjects.size());
    for (const auto& unit : sortingGameObjects) {
        heights.push_back(unit->object().position().y);
    }
    const std::vector<int> places = drawing_bands::PlacesByHeight(heights);
    const int count = static_cast<int>(sortingGameObjects.size());
    for (size_t i = 0; i < sortingGameObjects.size(); ++i) {
        for (const auto& sprite : sortingGameObjects[i]->sprites) {
            if (sprite && !keepsOwnOrder(sprite->name())) {
                sprite->setSortingOrder(
                    drawing_bands::OrderInBand(sprite->sortingOrder(), places[i], count));
            }
        }
    }
}

// Stops the script's camera for t seconds, and each call starts the wait afresh: calls at 0 and 1
// second with t = 3 let the camera follow again at 4, not at 3. The rules hear of the stop at
// once, but of the return only on the next tick.
void TheGame::SetIfCameraCanMove(float t) {
    if (canKillCameraMotion && UIController::me) {
        engine::Tweens::kill(UIController::me->cameraTrans.get());
    }
    camMoveCameraByScript = false;
    rules_->setCameraFollows(false);
    engine::Tweens::kill(c8.get());
    PressFeedback::TimerOn(c8.get(), t)->onComplete(this, [this] { camMoveCameraByScript = true; });
}

// The endless chain of waves. A row holds the enemy code and then the seconds to wait before it
// appears. With 3 rows, the call after row 2 arrives with 3 and starts again at 0. An empty list,
// or a battle no longer running, ends the chain.
void TheGame::createEnemy_loop(int which) {
    if (GameStatus != GameRunning || enemyArray_loop.empty()) {
        return;
    }
    if (which >= static_cast<int>(enemyArray_loop.size())) {
        which = 0;
    }
    // Copied because the timer's callback uses it after this call has returned. Each row needs at
    // least two entries, or at() throws.
    const std::vector<int> row = enemyArray_loop[static_cast<size_t>(which)];
    PressFeedback::TimerOn(c21.get(), row.at(1))->onComplete(this, [this, which, row] {
        spawnRow(row.at(0), false);
        createEnemy_loop(which + 1);
    });
}

// The chain that goes through its rows once, without starting over. It waits on c22 while the loop
// uses c21, so the two run side by side without disturbing each other.
void TheGame::createEnemy_one(int which) {
    const int rows = static_cast<int>(enemyArray_one.size());
    if (GameStatus != GameRunning || which < 0 || which >= rows) {
        return;
    }
    const std::vector<int> row = enemyArray_one[static_cast<size_t>(which)];
    PressFeedback::TimerOn(c22.get(), row.at(1))->onComplete(this, [this, which, rows, row] {
        spawnRow(row.at(0), true);
        if (which + 1 < rows) {
            createEnemy_one(which + 1);
        }
    });
}

void TheGame::spawnRow(int code, bool onePass) {
    int kind = code;
    if (enemy_waves::RandomKinds(code)) {
        // Only kind is replaced by the draw; code stays as it was, because the boss test below
        // needs it.
        kind = enemy_waves::KindOf(code, engine::Random::range(0.0f, 2.0f));
    }
    const int island = Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->id : 0;
    // Both indexes are checked before either list is read. An unknown island or kind gives an
    // empty name, which is logged and spawns nothing, and the chain that called goes on with its
    // next row.
    const bool known =
        island >= 0 && island < static_cast<int>(Island_enemy.size()) && kind >= 0 &&
        kind < static_cast<int>(Island_enemy[static_cast<size_t>(island)].enemies.size());
    const std::string name =
        known ? Island_enemy[static_cast<size_t>(island)].enemies[static_cast<size_t>(kind)] : "";
    if (name.empty()) {
        engine::Log::error("TheGame: no enemy template for island " + std::to_string(island) +
                           " kind " + std::to_string(kind));
        return;
    }
    const float y =
        enemy_waves::IsBossRow(onePass, code)
            ? enemy_waves::BossHeight
            : engine::Random::range(-enemy_waves::SpawnHalfHeight, enemy_waves::SpawnHalfHeight);
    engine::Object* parent =
        SoldierParent ? SoldierParent.get()
                      : (UIController::me ? UIController::me->SoldierParent.get() : nullptr);
    engine::Object* enemy = engine::ResourceCatalog::instantiate(name, parent);
    if (enemy == nullptr) {
        return;
    }
    // Enemies start at their own end of the lane: with tower_positionX at 10 and an offset of,
    // say, 2, x is -8. The place is set before Init_Enemy, so the unit's set-up finds it where it
    // will stand.
    enemy->setPosition({enemy_waves::SpawnOffsetX - tower_positionX, y, 0});
    if (auto* soldier = enemy->getComponent<SoldierScript>()) {
        soldier->Init_Enemy(kind);
    }
}
