#pragma once
// A one-image button that shrinks and brightens while held (the tab buttons carry it).

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvents.hpp"

class Button3Script : public engine::Component, public engine::PointerReceiver {
public:
    engine::Handle<engine::Image> BaseImage_Image;  // the image that brightens; may be empty
    engine::Color color_normal{};
    engine::Color color_bright{};
    float color_offset_bright = 0.075f;
    float scale = 1;
    float scale_minus = 0;
    /// The piece that shrinks; the button itself when left empty.
    engine::Handle<engine::Object> scaleTrans;

    unsigned pointerEvents() const override { return Down | Up | Click; }
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;
    void onPointerClick(engine::PointerEvent& event) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void stopAnimations();
};
