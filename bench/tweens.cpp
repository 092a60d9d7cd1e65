// Cost of a frame's tween step with many running tweens, and how it grows with their number.

#include <benchmark/benchmark.h>

#include "engine/Object.hpp"
#include "engine/TweenManager.hpp"
#include "engine/Tweens.hpp"
#include "engine/World.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kNeverEnds = 1e6;  // seconds: no tween finishes during a run

// Two running tweens an object, a move and a scale, as the items of a busy screen carry.
void fillWorld(int tweens) {
    engine::World::reset();
    for (int i = 0; i < tweens / 2; ++i) {
        engine::Object* object = engine::Object::create("item");
        engine::Tweens::moveLocalX(object, 100, kNeverEnds);
        engine::Tweens::scale(object, 2, kNeverEnds);
    }
    engine::World::instance().frame(kFrame);  // their first step: start values read
}

// A whole frame of the world, whose tween phase is the part that grows with the tweens.
void BM_FrameWithRunningTweens(benchmark::State& state) {
    fillWorld(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::World::instance().frame(kFrame);
    }
    state.SetComplexityN(state.range(0));
    engine::World::reset();
}
BENCHMARK(BM_FrameWithRunningTweens)
    ->RangeMultiplier(10)
    ->Range(1000, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The tween step alone.
void BM_TweenStep(benchmark::State& state) {
    fillWorld(static_cast<int>(state.range(0)));
    auto& tweens = engine::TweenManager::instance();
    for (auto _ : state) {
        tweens.step(kFrame);
    }
    state.SetComplexityN(state.range(0));
    engine::World::reset();
}
BENCHMARK(BM_TweenStep)
    ->RangeMultiplier(10)
    ->Range(1000, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
