#pragma once
// A glint: now and then the image lights up at once and fades out over 2 s. It starts once, with
// its object, and a disable ends it for good.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Image.hpp"

class ani_Shine : public engine::Component {
public:
    static constexpr double FadeSeconds = 2;

    engine::Handle<engine::Image> img;
    float max_alpha = 1;
    float time_minDelay = 2;
    /// A random share of up to this many seconds is added to each wait, drawn anew each time.
    float time_randomRange = 0;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    void glint();
};
