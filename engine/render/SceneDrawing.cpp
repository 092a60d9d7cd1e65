#include "engine/render/SceneDrawing.hpp"

#include "engine/render/DrawOrder.hpp"
#include "engine/world/WorldRenderer.hpp"

namespace engine {

void drawScene(Painter& painter) {
    WorldRenderer::drawAll(painter);
    DrawOrder::drawAll(painter);
}

}  // namespace engine
