#pragma once
// The attack effects as data: each effect is a list of timed steps on its parts (found by the
// part objects' names), read by one component, Item_HitEffect. A step at time t on a group of
// parts runs on part i at t + stagger * i; a step with seconds runs as a tween, one without at
// once.

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/Ease.hpp"

enum class EffectAction {
    Alpha,    // the part's sprite to value
    Size,     // uniform scale to value
    MoveX,    // local x to value
    WorldY,   // world y to value
    LocalY,   // local y to value
    RaiseBy,  // local y up by value, at once
    Turn,     // local rotation to value degrees
    Spin,     // rotation by value degrees
    Show,
    Hide,
    Shake,    // the battle camera, strength value for seconds
    Destroy,  // the effect itself
};

struct EffectStep {
    double at = 0;
    /// The name of the part objects it works on; empty for the effect itself.
    std::string_view part;
    EffectAction action = EffectAction::Show;
    float value = 0;
    double seconds = 0;
    engine::Ease ease = engine::kDefaultEase;
    double stagger = 0;
    /// Part i's value gains perPart * i, or is divided by i + 1.
    float perPart = 0;
    bool dividedByPart = false;
    /// A looks-only random amount in [0, jitter] added to the value, drawn per part.
    float jitter = 0;
    // Shakes only.
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};

struct HitEffectTimeline {
    std::string_view name;
    /// Every enable plays it again; otherwise it plays once, when the effect starts.
    bool everyEnable = false;
    /// Set at once when the effect is made.
    std::vector<EffectStep> created;
    std::vector<EffectStep> steps;
    /// For effects with no removal of their own: they go when their last step ends.
    bool removedAtEnd = false;
};

/// The timeline of that name, null when there is none.
const HitEffectTimeline* FindHitEffectTimeline(std::string_view name);
/// Every timeline.
const std::vector<HitEffectTimeline>& HitEffectTimelines();
/// When the last step ends, for the parts counted per name by partCount.
template <class PartCount>
double LastStepEnd(const HitEffectTimeline& timeline, PartCount&& partCount) {
    double end = 0;
    for (const EffectStep& step : timeline.steps) {
        const int n = step.part.empty() ? 1 : partCount(step.part);
        if (n > 0) {
            end = std::max(end, step.at + step.stagger * (n - 1) + step.seconds);
        }
    }
    return end;
}
