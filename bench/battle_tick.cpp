// The battle lane's cost as it grows: the 0.25-s tick with the two sides in contact (sort, every
// unit's turn, the strikes and the damage numbers they show), and a whole frame of a lane whose
// units walk, with the tick running on its timer. Units are the game's own templates, hardy
// enough that nobody falls during a run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <new>
#include <random>

#include "battle/LaneRules.hpp"
#include "battle/SoldierScript.hpp"
#include "battle/TheGame.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/World.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/UIController.hpp"

namespace {

// Every allocation of the program, counted, so that the tick can report how many it makes: at
// a thousand units a side the heap's churn, not the instructions, is what grows the time.
long allocationCount = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerTick = 15;
constexpr float kHardy = 1e9f;

// The battle world and a controller on an inactive object, so that only the lane runs.
TheGame* buildLane() {
    engine::World::reset();
    engine::Log::setEcho(false);
    register_UnitPrefabs();
    register_EffectPrefabs_Battle();
    register_EffectPrefabs_SuperPower();
    engine::Object* manager = engine::Object::create("Manager");
    manager->setActive(false);
    auto* ui = manager->addComponent<UIController>();
    UIController::me = ui;
    engine::Object* world = engine::Object::create("WORLD");
    ui->cameraTrans = engine::Object::create("BattleCamera", world);
    ui->SoldierParent = engine::Object::create("SoldierParent", world);
    ui->HitBloodParent = engine::Object::create("HitBloodParent", world);
    ui->HitEffectParent = engine::Object::create("HitEffectParent", world);
    ui->SoulParent = engine::Object::create("SoulParent", world);
    // The numbers, souls and hits the battle shows, as the main screen names them.
    ui->hitBloodGO = "EffectPrefab_HitBlood";
    ui->healBloodGO = "EffectPrefab_HealBlood";
    ui->Soul_Me = "EffectPrefab_Soul_Me";
    ui->Soul_Enemy = "EffectPrefab_Soul_Enemy";
    ui->SP_hitGO = {"", "EffectPrefab_SP_Hit"};
    engine::Object* holder = engine::Object::create("GAME");
    holder->setActive(false);
    auto* game = holder->addComponent<TheGame>();
    TheGame::me = game;
    TheGame::GameStatus = TheGame::GameRunning;
    for (auto* timer : {&game->c1, &game->c7, &game->c8}) {
        *timer = engine::Object::create("c", holder);
    }
    game->SoldierParent = ui->SoldierParent;
    return game;
}

// n heroes and n enemies; in contact they stand mixed around the middle, otherwise each side
// near its own end, walking towards the other.
void addUnits(int n, bool contact) {
    std::mt19937 draw(3);
    std::uniform_real_distribution<float> spread(0, 2), height(-0.25f, 0.25f);
    for (int i = 0; i < n; ++i) {
        for (bool isMe : {true, false}) {
            const char* name = isMe ? "UnitPrefab_Hero0" : "UnitPrefab_Enemy0_0";
            engine::Object* o =
                engine::ResourceCatalog::instantiate(name, UIController::me->SoldierParent.get());
            const float x = contact ? (isMe ? spread(draw) - 0.5f : 0.5f - spread(draw))
                                    : (isMe ? 12 + spread(draw) : -12 - spread(draw));
            o->setPosition({x, height(draw), 0});
            auto* unit = o->getComponent<SoldierScript>();
            unit->blood_total = kHardy;
        }
    }
    engine::World::instance().frame(kFrame);
    engine::World::instance().frame(kFrame);
}

void BM_LaneTick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TheGame* game = buildLane();
    addUnits(n, true);
    engine::Object* numbers = UIController::me->HitBloodParent.get();
    long allocations = 0, hits = 0;
    for (auto _ : state) {
        const long before = allocationCount;
        const int shown = numbers->childCount();
        game->action();
        allocations += allocationCount - before;
        hits += numbers->childCount() - shown;  // one number a hit; none leaves during the tick
        state.PauseTiming();
        // The tick's walks, flashes and numbers run their course; the next tick is this loop's.
        engine::Tweens::kill(game->c1.get());
        for (int f = 0; f < kFramesPerTick; ++f) {
            engine::World::instance().frame(kFrame);
        }
        state.ResumeTiming();
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_hit"] =
        static_cast<double>(allocations) / static_cast<double>(std::max(1L, hits));
    engine::World::reset();
}
// A small lane's tick is short, so it runs more ticks: a moment of the machine's own noise then
// weighs on it no more than on the long ticks of a large one.
BENCHMARK(BM_LaneTick)->Arg(10)->Arg(100)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaneTick)->Arg(1000)->Arg(5000)->Iterations(40)->Unit(benchmark::kMicrosecond);

// The plain rules' share of the tick: the sort and every unit's turn, nothing shown.
void BM_LaneRulesTick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 draw(3);
    std::uniform_real_distribution<float> spread(0, 2), height(-0.25f, 0.25f);
    std::deque<LaneUnit> units;
    LaneRules rules;
    for (int i = 0; i < 2 * n; ++i) {
        LaneUnit& u = units.emplace_back();
        u.isMe = i % 2 == 0;
        u.laneX = u.isMe ? spread(draw) - 0.5f : 0.5f - spread(draw);
        u.laneY = height(draw);
        u.move_speed = u.isMe ? 1.0f : -1.0f;
        u.blood_total = u.blood_current = kHardy;
        rules.join(u);
    }
    for (auto _ : state) {
        rules.positionsChanged();
        rules.sortSides();
        for (bool isMe : {true, false}) {
            for (LaneUnit* u : rules.side(isMe)) {
                rules.act(*u);
                rules.dropEventsFrom(0);  // as the units do, once they have shown them
            }
        }
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_LaneRulesTick)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// A whole frame of walking sides, the tick included on the frames its timer ends.
void BM_LaneFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TheGame* game = buildLane();
    addUnits(n, false);
    game->action();
    for (auto _ : state) {
        engine::World::instance().frame(kFrame);
    }
    state.SetComplexityN(n);
    engine::World::reset();
}
BENCHMARK(BM_LaneFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(150)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The frames of a combo power over n enemies in contact: the camera's trip, then four hits on
// every enemy a quarter second apart, each with its number and the power's hit effect.
void BM_ComboFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    constexpr int kComboFrames = 150;  // the trip and the four hits, at 60 frames a second
    TheGame* game = buildLane();
    addUnits(n, true);
    for (auto _ : state) {
        game->superPower(3);
        for (int f = 0; f < kComboFrames; ++f) {
            engine::World::instance().frame(kFrame);
        }
    }
    state.counters["frame_us"] = benchmark::Counter(
        static_cast<double>(kComboFrames),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::World::reset();
}
BENCHMARK(BM_ComboFrame)->Arg(500)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
