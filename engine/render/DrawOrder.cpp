/*
 * Turns the trees of the top-level canvases into flat lists, through one depth-first walk with
 * different visitors. graphics() collects the graphics alone, while plan() also records where mask
 * clips open and close and which step drawing can start from. drawAll() builds a plan and draws it
 * at once. A plan holds plain pointers, so the graphics and masks in it must still exist when it
 * is drawn.
 */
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

// Enters an object before its children and leaves it after them, so children draw over their
// parent. Alpha is passed by value: two nested groups of 0.5 give 0.25 to what lies inside them,
// and siblings outside are unaffected.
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
    // A disabled mask is passed as null to both enter and leave, which keeps the clips paired.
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
    // The sort must be stable, or canvases of equal order could swap places.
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
    // Starts at the parent, because a mask does not clip graphics on its own object; plan() adds
    // those before it opens the clip.
    for (Object* o = graphic.object().parent(); o != nullptr; o = o->parent()) {
        if (auto* mask = o->getComponent<Mask>();
            mask != nullptr && mask->enabled() && !mask->contains(worldPoint)) {
            return false;
        }
    }
    return true;
}

DrawOrder::Plan DrawOrder::plan(Vec2 surfaceSize) {
    struct Collect {
        Vec2 surface;
        Plan plan;
        int openClips = 0;
        void enter(Object& o, float alpha, Mask* mask) {
            if (mask == nullptr || mask->showMaskGraphic) {
                for (auto* g : o.getComponents<Graphic>()) {
                    if (!g->enabled()) {
                        continue;
                    }
                    // A clipped graphic may leave the rest of the surface showing.
                    if (openClips == 0 && g->coversOpaquely(surface, alpha)) {
                        plan.first_ = plan.steps_.size();
                        plan.covers_ = true;
                    }
                    // Steps before first_ stay in the list and are passed over by draw().
                    plan.steps_.push_back({g, alpha, nullptr, false});
                }
            }
            if (mask != nullptr) {
                // Opened after the object's own graphics and closed in leave(), so the clip spans
                // exactly the children.
                plan.steps_.push_back({nullptr, 1, mask, true});
                ++openClips;
            }
        }
        void leave(Mask* mask) {
            if (mask != nullptr) {
                plan.steps_.push_back({nullptr, 1, mask, false});
                --openClips;
            }
        }
    } collect{surfaceSize, {}};
    for (Canvas* canvas : canvases()) {
        walk(canvas->object(), 1.0f, collect);
    }
    return std::move(collect.plan);
}

void DrawOrder::Plan::draw(Painter& painter) const {
    // No clip is open at the first step: every one opened before it has been closed.
    for (size_t i = first_; i < steps_.size(); ++i) {
        const Step& step = steps_[i];
        // A step without a graphic is a clip step, and its mask is set.
        if (step.graphic != nullptr) {
            step.graphic->draw(painter, step.alpha);
        } else if (step.beginsClip) {
            step.mask->beginClip(painter);
        } else {
            step.mask->endClip(painter);
        }
    }
}

void DrawOrder::drawAll(Painter& painter) {
    plan(painter.size()).draw(painter);
}

}  // namespace engine
