#pragma once
// The battle world's orthographic camera: the view is centred on the camera object and is
// 2 × orthographicSize world units tall, whatever the screen's height in pixels.

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class WorldCamera : public Component {
public:
    /// Half the view's height in world units; the touch camera's zoom.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size);

    /// The first enabled camera on an active object, in tree order; null when there is none.
    static WorldCamera* main();
    /// The Platform screen size in pixels, the view that input and the window share.
    static Vec2 screenSize();

    float pixelsPerUnit(Vec2 view = screenSize()) const;
    /// Screen pixels (origin bottom left) of a world point, in a view of that size.
    Vec2 worldToScreen(Vec3 world, Vec2 view = screenSize()) const;
    /// The world point (z = 0, the plane of the sprites) shown at the screen point.
    Vec3 screenToWorld(Vec2 screen, Vec2 view = screenSize()) const;

private:
    float orthographicSize_ = 5;
};

}  // namespace engine
