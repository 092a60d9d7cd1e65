#pragma once
// On the main UI canvas: classifies the device once by its aspect and, in the main screen, fits
// the UI reference size, the battle camera and the page manager's margins to class and
// orientation. A desktop window can be dragged from tall to wide and back: the reference size
// then follows its orientation, as if the game had started in it, so that the layouts keep
// their readable size.

#include <optional>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Canvas;
}

class canvasController : public engine::Component {
public:
    static constexpr float LongPhoneRatio = 2.0f;
    static constexpr double PhoneRatio = 1.55;
    static constexpr float LongPhoneMatch = 0.5f;
    static constexpr float LandscapeLargerSize = 3045;
    static constexpr float ShortSize = 1125;
    static constexpr float WideShortSize = 1827;
    static constexpr float PortraitCameraY = -4;
    static constexpr float LandscapeCameraY = 2;
    static constexpr float CameraZ = -10;
    static constexpr float PortraitZoom = 15;
    static constexpr float LandscapeZoom = 9;

    /// The canvas's scaler.
    engine::Handle<engine::Canvas> cs;

    /// The device class of a long-to-short side ratio: 5, 2 or 1.
    static int DeviceClass(float ratio);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void Orientation();
    /// The reference size, its match and the long reference side for the orientation.
    void FitCanvas(bool portrait);

    /// The orientation the canvas is fitted to, once the main screen has fitted it.
    std::optional<bool> fittedPortrait_;
};
