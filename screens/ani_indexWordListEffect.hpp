#pragma once
// The slide-in of a word-list element: it waits off to the right at x 360 and slides to its place
// each time it is enabled; with the large text setting it stops a little further left.

#include "engine/Component.hpp"

class ani_indexWordListEffect : public engine::Component {
public:
    static constexpr float OffX = 360;
    static constexpr float LargeTextX = -5;
    static constexpr double SlideDelay = 0.25;
    /// Long phones slide quickly and plainly; the others take longer and overshoot.
    static constexpr double SlideSecondsLongPhone = 0.25;
    static constexpr double SlideSeconds = 0.5;

    float toX = 0;

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void putOff();
};
