#include "engine/render/SceneDrawing.hpp"

#include "engine/render/DrawOrder.hpp"
#include "engine/render/Painter.hpp"
#include "engine/world/WorldRenderer.hpp"

namespace engine {

void drawScene(Painter& painter) {
    const DrawOrder::Plan canvases = DrawOrder::plan(painter.size());
    // A page that covers the whole screen hides the battle world behind it.
    if (!canvases.coversSurface()) {
        WorldRenderer::drawAll(painter);
    }
    canvases.draw(painter);
    painter.flush();
}

}  // namespace engine
