/*
 * Collects the drawables afresh for each drawAll, so a change of enabled state or sorting order
 * takes effect on the next call.
 */
#include "engine/world/WorldRenderer.hpp"

#include <algorithm>

#include "engine/World.hpp"
#include "engine/world/WorldCamera.hpp"
#include "engine/world/WorldDrawable.hpp"

namespace engine {

std::vector<WorldDrawable*> WorldRenderer::drawables() {
    std::vector<WorldDrawable*> list = World::instance().findAll<WorldDrawable>();
    std::erase_if(list, [](WorldDrawable* d) { return !d->enabled(); });
    // The sort must be stable: with orders 2, 0, 2 the result is the 0 and then both 2s as findAll
    // returned them.
    std::stable_sort(list.begin(), list.end(), [](WorldDrawable* a, WorldDrawable* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return list;
}

void WorldRenderer::drawAll(Painter& painter) {
    const WorldCamera* camera = WorldCamera::main();
    if (camera == nullptr) {
        return;
    }
    for (WorldDrawable* drawable : drawables()) {
        drawable->draw(painter, *camera);
    }
}

}  // namespace engine
