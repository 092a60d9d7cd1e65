#pragma once
// The full-screen cover over the main screen while the hub loads.

#include "engine/Component.hpp"

class StartCoverScript : public engine::Component {
public:
    static constexpr float FadeDelaySeconds = 0.2f;
    static constexpr float FadeSeconds = 0.5f;

    /// Fades the cover away and destroys it.
    void FadeSelf();
};
