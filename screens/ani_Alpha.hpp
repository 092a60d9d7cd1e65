#pragma once
// A looping fade: an image or a world sprite goes through its alphas, one step after another, for
// as long as the component is on.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/SpriteRenderer.hpp"

class ani_Alpha : public engine::Component {
public:
    /// One of the two is set.
    engine::Handle<engine::Image> IMG;
    engine::Handle<engine::SpriteRenderer> SP;
    std::vector<float> alpha;
    /// One duration per alpha.
    std::vector<float> time;
    float time_startdelay = 0;
    int which = 0;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void step();

    engine::TweenRef startTimer_;
};
