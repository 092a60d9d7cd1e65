// Cost of a battle-sized scene's frame and drawing order, and how they grow with the units.
// A unit is eight objects (a root that marches, seven parts, four of them sprites), three
// running tweens and one routine; a small layout-driven HUD sits beside the lane.

#include <benchmark/benchmark.h>

#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldRenderer.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kNeverEnds = 1e6;  // seconds: no tween finishes during a run
constexpr int kParts = 7;

class March : public engine::Component {
protected:
    void update() override {
        const engine::Vec3 p = object().localPosition();
        object().setLocalPosition({p.x + 0.01f, p.y, p.z});
    }
};

// Pulses now and then, as a unit's attack cooldown does.
class Cooldown : public engine::Component {
public:
    int attacks = 0;

protected:
    void start() override { startRoutine(attackLoop()); }

private:
    engine::Routine attackLoop() {
        for (;;) {
            co_await engine::seconds(0.5);
            ++attacks;
        }
    }
};

void addUnit(int index) {
    engine::Object* unit = engine::Object::create("unit");
    unit->setLocalPosition({static_cast<float>(index % 50), static_cast<float>(index / 50), 0});
    unit->addComponent<March>();
    unit->addComponent<Cooldown>();
    engine::Object* body = nullptr;
    for (int part = 0; part < kParts; ++part) {
        engine::Object* o = engine::Object::create("part", unit);
        if (part % 2 == 0) {
            o->addComponent<engine::SpriteRenderer>()->setSortingOrder(part);
        }
        if (part == 0) {
            body = o;
        }
    }
    engine::Tweens::moveLocalY(unit, 10, kNeverEnds);
    engine::Tweens::scale(body, 1.2f, kNeverEnds);
    engine::Tweens::timer(kNeverEnds)->onComplete([] {});
}

void addHud() {
    engine::Object* canvas = engine::Object::create("hud");
    canvas->addComponent<engine::Canvas>();
    engine::Object* column = engine::Object::create("column", canvas);
    column->addComponent<engine::VerticalLayoutGroup>();
    for (int i = 0; i < 4; ++i) {
        engine::Object::create("row", column)->addComponent<engine::Image>();
    }
}

void buildScene(int units) {
    engine::World::reset();
    addHud();
    for (int i = 0; i < units; ++i) {
        addUnit(i);
    }
    engine::World::instance().frame(kFrame);  // starts run, tweens read their start values
    engine::World::instance().frame(kFrame);
}

// A whole frame: starts, fixed steps, updates, routines, tweens and the end-of-frame layout.
void BM_SceneFrame(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::World::instance().frame(kFrame);
    }
    state.SetComplexityN(state.range(0));
    engine::World::reset();
}
BENCHMARK(BM_SceneFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The battle's drawing order, gathered once a drawn frame.
void BM_SceneDrawOrder(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::WorldRenderer::drawables());
    }
    state.SetComplexityN(state.range(0));
    engine::World::reset();
}
BENCHMARK(BM_SceneDrawOrder)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// Killing the tweens of one unit and its parts in a full scene, as a unit's death does.
void BM_KillUnitTweens(benchmark::State& state) {
    buildScene(static_cast<int>(state.range(0)));
    engine::Object* unit = engine::World::instance().roots().back().get();
    for (auto _ : state) {
        engine::Tweens::killTree(unit);
    }
    state.SetComplexityN(state.range(0));
    engine::World::reset();
}
BENCHMARK(BM_KillUnitTweens)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
