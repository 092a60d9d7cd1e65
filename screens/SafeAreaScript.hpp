#pragma once
// Insets an element from the page manager's side margin and from its own top and bottom values
// per device class.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace engine {
class RectTransform;
}

class SafeAreaScript : public engine::Component {
public:
    static constexpr float StartDelaySeconds = 0.05f;

    engine::Handle<engine::RectTransform> RTrans;
    /// x the top inset, y the bottom inset.
    engine::Vec2 DistanceTopDown;
    engine::Vec2 DistanceTopDown_iPhoneX, DistanceTopDown_iPhoneTall, DistanceTopDown_iPad;

    void Apply();

protected:
    void awake() override;
    void start() override;
};
