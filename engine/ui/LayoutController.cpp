#include "engine/ui/LayoutController.hpp"

#include <algorithm>

#include "engine/Object.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

// A fitter that changes a size its parent's group reads settles within a pass or two; the cap
// keeps a layout that never settles from holding up the frame.
constexpr int kMaxPasses = 4;

class LayoutPass : public WorldService {
public:
    void onFrame(FramePhase phase, double /*deltaTime*/) override {
        if (phase == FramePhase::EndOfFrame) {
            LayoutController::layoutChanged();
        }
    }
};

}  // namespace

void LayoutController::awake() {
    World::instance().service<LayoutPass>();
}

void LayoutController::layoutNow() {
    layoutNow(object());
}

void LayoutController::layoutNow(Object& root) {
    if (!root.activeInHierarchy()) {
        return;
    }
    std::vector<LayoutController*> controllers = root.getComponentsInChildren<LayoutController>();
    runAll(controllers, true);
    // A size set below may change what a controller above reads; settle as the frame would.
    for (int pass = 1; pass < kMaxPasses; ++pass) {
        if (!runAll(controllers, false)) {
            return;
        }
    }
}

void LayoutController::layoutChanged() {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (!runAll(World::instance().findAll<LayoutController>(), false)) {
            return;
        }
    }
}

bool LayoutController::runAll(const std::vector<LayoutController*>& controllers, bool force) {
    // The list is in tree order; only the controllers of one object are reordered.
    std::vector<LayoutController*> ordered(controllers);
    for (auto first = ordered.begin(); first != ordered.end();) {
        auto last = std::find_if(first, ordered.end(), [&](LayoutController* c) {
            return &c->object() != &(*first)->object();
        });
        std::stable_sort(first, last, [](LayoutController* a, LayoutController* b) {
            return a->orderOnObject() < b->orderOnObject();
        });
        first = last;
    }
    bool changed = false;
    for (LayoutController* controller : ordered) {
        if (controller->isActiveAndEnabled()) {
            changed = controller->applyLayout(force) || changed;
        }
    }
    return changed;
}

}  // namespace engine
