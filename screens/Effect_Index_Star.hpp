#pragma once
// A twinkling star: type 1 fades slowly out and in, type 2 flickers and then holds; each star
// draws its own pace and brightness once, so a sky of them never twinkles in step.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Image.hpp"

class Effect_Index_Star : public engine::Component {
public:
    static constexpr int Slow = 1;
    static constexpr int Flicker = 2;
    static constexpr double FlickerStepSeconds = 0.075;

    int type = Slow;
    engine::Handle<engine::Image> img;
    /// Drawn at start: seconds of a slow fade, or of the hold after a flicker.
    float ani_time = 0;
    /// Drawn at start: the brightest the star gets.
    float theAlpha = 0;

protected:
    void awake() override;
    void start() override;

private:
    void slow();
    /// One fade of the flicker; after the last, the hold.
    void flicker(int step);
};
