#pragma once
// A frame-by-frame picture animation on an image, a world sprite or both. An empty frame hides
// the image. A non-repeating animation on an image stays on its last frame; on a world sprite it
// switches its object off when the last frame would appear.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/world/SpriteRenderer.hpp"

class Ani_Sprite : public engine::Component {
public:
    engine::Handle<engine::Image> image;        // may be empty
    engine::Handle<engine::SpriteRenderer> sr;  // may be empty
    /// Picture names, at least two; an empty name is a frame without a picture.
    std::vector<std::string> sprites;
    float time_startdelay = 0;
    float time_update = 0.1f;
    bool isRepeat = false;
    /// The frame on show.
    int which = 0;

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void show(int frame);
    void advance();
    /// A timer that belongs to this component, so it ends with it.
    engine::TweenRef after(double seconds);
};
