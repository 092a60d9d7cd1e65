/*
 * Converts between world points and screen pixels for an orthographic view centred on the object.
 * Both directions go through the object's transform and share pixelsPerUnit(), so they must be
 * given the same view size to undo each other.
 */
#include "engine/world/WorldCamera.hpp"

#include <algorithm>

#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

// A camera cannot show a view of no height; this keeps the mappings finite.
constexpr float kSmallestSize = 1e-4f;

}  // namespace

void WorldCamera::setOrthographicSize(float size) {
    orthographicSize_ = std::max(size, kSmallestSize);
}

WorldCamera* WorldCamera::main() {
    for (WorldCamera* camera : World::instance().findAll<WorldCamera>()) {
        if (camera->enabled()) {
            return camera;
        }
    }
    return nullptr;
}

Vec2 WorldCamera::screenSize() {
    return {static_cast<float>(Platform::screenWidth()),
            static_cast<float>(Platform::screenHeight())};
}

float WorldCamera::pixelsPerUnit(Vec2 view) const {
    // A view 1000 pixels high with size 5 has 100 pixels per unit. Width plays no part, so a wider
    // view shows more world.
    return view.y / (2 * orthographicSize_);
}

Vec2 WorldCamera::worldToScreen(Vec3 world, Vec2 view) const {
    const Vec3 local = object().inverseTransformPoint(world);
    const float ppu = pixelsPerUnit(view);
    return {view.x / 2 + local.x * ppu, view.y / 2 + local.y * ppu};
}

Vec3 WorldCamera::screenToWorld(Vec2 screen, Vec2 view) const {
    const float ppu = pixelsPerUnit(view);
    Vec3 world =
        object().transformPoint({(screen.x - view.x / 2) / ppu, (screen.y - view.y / 2) / ppu, 0});
    // Set after the transform, since the camera object may itself lie at another depth.
    world.z = 0;
    return world;
}

}  // namespace engine
