#pragma once
// A button drawn with several images that brighten together while it is held.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvents.hpp"

class Button4Script : public engine::Component, public engine::PointerReceiver {
public:
    /// Taken from the first image shortly after start.
    engine::Color color_normal{};
    engine::Color color_bright{};
    float color_offset_bright = 0.075f;
    std::vector<engine::Handle<engine::Image>> Images;  // brighten together
    float scale = 1;
    float scale_minus = 0;

    unsigned pointerEvents() const override { return Down | Up | Click; }
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;
    void onPointerClick(engine::PointerEvent& event) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void colourAll(engine::Color color);
};
