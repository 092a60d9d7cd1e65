#pragma once
// Fixed insets of a window panel by device class and orientation, applied when the panel starts
// and again after a burst of size changes, at most once a second.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class RectTransform;
}

class WindowSizeHandler : public engine::Component {
public:
    static constexpr float StartDelaySeconds = 0.05f;
    static constexpr float SizeChangeDelaySeconds = 0.11f;
    static constexpr float GuardSeconds = 1.0f;

    engine::Handle<engine::RectTransform> RTrans;
    /// Whether a size change may apply the insets again.
    bool canSet = true;

    /// The insets for the device class now, nothing for class 0.
    void Apply();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    int listener_ = 0;
};
