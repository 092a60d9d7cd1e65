#pragma once
// One item of a hub carousel: its size, transparency, sideways pull, backdrop and bar follow its
// distance from the carousel's middle, so the middle item stands out.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

class ButtonScript_Island : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> Canvas_view;
    engine::Handle<engine::Object> Trans_view;
    engine::Handle<engine::CanvasGroup> CG_colorIcon;  // may be empty
    engine::Handle<engine::Object> lockGO;
    engine::Handle<engine::Object> Trans_blueback;
    engine::Handle<engine::Object> barTrans;

    float distance_from_screenMiddle = 0;
    float myScale = 0;
    float myIconAlpha = 0;
    float blueback_Scale = 0;
    float myAlpha = 0;
    float mybarY = 0;

    float maxScale = 1;
    float min_alphaDistance = 380;
    float max_alphaDistance = 388;
    float mybarY_range = 65;
    float min_barDistance = 50;
    float max_barDistance = 85;
    float offsetStartX = 150;

    static constexpr float minScale = 0.75f;
    static constexpr float scaleRange = 200;
    static constexpr float iconRange = 100;
    static constexpr float minBluebackScale = 0.3f;
    static constexpr float bluebackNear = 50;
    static constexpr float bluebackFar = 160;

    /// Sets the item's look for its distance from middleX (a world x).
    void changeView(float middleX);

protected:
    void awake() override;
    void start() override;
};
