#include "engine/render/DrawOrder.hpp"

#include <algorithm>

#include "engine/Object.hpp"
#include "engine/World.hpp"
#include "engine/render/Painter.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Mask.hpp"

namespace engine {
namespace {

// Canvases nested in another canvas draw as part of it.
bool isNested(const Canvas& canvas) {
    for (Object* o = canvas.object().parent(); o != nullptr; o = o->parent()) {
        if (o->getComponent<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

template <class Visit>
void walk(Object& object, float alpha, Visit& visit) {
    if (!object.activeInHierarchy()) {
        return;
    }
    for (auto* group : object.getComponents<CanvasGroup>()) {
        if (group->enabled()) {
            alpha *= group->alpha;
        }
    }
    Mask* mask = object.getComponent<Mask>();
    if (mask != nullptr && !mask->enabled()) {
        mask = nullptr;
    }
    visit.enter(object, alpha, mask);
    for (size_t i = 0; i < object.children().size(); ++i) {
        walk(*object.children()[i], alpha, visit);
    }
    visit.leave(mask);
}

}  // namespace

std::vector<Canvas*> DrawOrder::canvases() {
    std::vector<Canvas*> list;
    for (Canvas* c : World::instance().findAll<Canvas>()) {
        if (c->enabled() && !isNested(*c)) {
            list.push_back(c);
        }
    }
    std::stable_sort(list.begin(), list.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return list;
}

std::vector<Graphic*> DrawOrder::graphics() {
    struct Collect {
        std::vector<Graphic*> list;
        void enter(Object& o, float, Mask*) {
            for (auto* g : o.getComponents<Graphic>()) {
                if (g->enabled()) {
                    list.push_back(g);
                }
            }
        }
        void leave(Mask*) {}
    } collect;
    for (Canvas* canvas : canvases()) {
        walk(canvas->object(), 1.0f, collect);
    }
    return collect.list;
}

bool DrawOrder::insideMasks(const Graphic& graphic, Vec2 worldPoint) {
    for (Object* o = graphic.object().parent(); o != nullptr; o = o->parent()) {
        if (auto* mask = o->getComponent<Mask>();
            mask != nullptr && mask->enabled() && !mask->contains(worldPoint)) {
            return false;
        }
    }
    return true;
}

void DrawOrder::drawAll(Painter& painter) {
    struct Draw {
        Painter& painter;
        void enter(Object& o, float alpha, Mask* mask) {
            if (mask == nullptr || mask->showMaskGraphic) {
                for (auto* g : o.getComponents<Graphic>()) {
                    if (g->enabled()) {
                        g->draw(painter, alpha);
                    }
                }
            }
            if (mask != nullptr) {
                mask->beginClip(painter);
            }
        }
        void leave(Mask* mask) {
            if (mask != nullptr) {
                mask->endClip(painter);
            }
        }
    } draw{painter};
    for (Canvas* canvas : canvases()) {
        walk(canvas->object(), 1.0f, draw);
    }
}

}  // namespace engine
