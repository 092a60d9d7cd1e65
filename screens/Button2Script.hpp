#pragma once
// A two-layer button whose face drops onto its base while held and springs back with a wobble.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvents.hpp"

class Button2Script : public engine::Component, public engine::PointerReceiver {
public:
    engine::Handle<engine::Object> TopImage_Trans;   // the face, moved
    engine::Handle<engine::Object> DownImage_Trans;  // the base, placed at start
    engine::Handle<engine::Object> Scale_Trans;      // the piece that shrinks and wobbles
    engine::Handle<engine::Image> BaseImage_Image;   // the image that brightens
    engine::Color color_normal{};
    engine::Color color_bright{};
    float color_offset_bright = 0.075f;
    float height_button = 10;
    float scale = 1;
    float scale_minus = 0;

    unsigned pointerEvents() const override { return Down | Up; }
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    bool valid_ = false;
};
