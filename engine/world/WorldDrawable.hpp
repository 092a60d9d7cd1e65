#pragma once
// Something the world renderer draws through the camera: sprites and particles, ordered by a
// sorting order shared across them.

#include <cstdint>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class Painter;
class WorldCamera;

class WorldDrawable : public Component {
public:
    /// Higher orders draw later, over lower ones; equal orders keep tree order.
    std::int32_t sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(std::int32_t order) { sortingOrder_ = order; }

    /// Draws through the camera into a view of the painter's size.
    virtual void draw(Painter& painter, const WorldCamera& camera) const = 0;

private:
    std::int32_t sortingOrder_ = 0;
};

}  // namespace engine
