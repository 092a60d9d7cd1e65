#pragma once
// An attack effect: plays its timeline (battle/HitEffectTimeline.hpp) on its parts, which it
// finds by their objects' names, and removes itself where the timeline says. A step whose part
// is gone by its time is skipped.

#include <string>
#include <string_view>
#include <vector>

#include "battle/HitEffectTimeline.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class Item_HitEffect : public engine::Component {
public:
    /// The timeline's name, "Item_HitEffect_Hero01" and so on.
    std::string timeline;
    /// The parts the steps name, in order within each name.
    std::vector<engine::Handle<engine::Object>> parts;

    /// When the effect goes after it begins playing, as its parts are now.
    double lifetime() const;

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;

private:
    void play();
    void run(const std::vector<EffectStep>& steps);
    void apply(const EffectStep& step, int index);
    int count(std::string_view part) const;

    const HitEffectTimeline* timeline_ = nullptr;
};
