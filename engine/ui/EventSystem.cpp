#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Object.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

Component* findPointerReceiver(Object* from, unsigned event) {
    for (Object* o = from; o != nullptr; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* receiver = dynamic_cast<PointerReceiver*>(c.get());
            if (receiver == nullptr || !c->isActiveAndEnabled() ||
                (receiver->pointerEvents() & event) == 0) {
                continue;
            }
            // A control that is off keeps its events from reaching anything under it.
            if (auto* selectable = dynamic_cast<Selectable*>(c.get());
                selectable != nullptr && !selectable->isInteractable()) {
                return nullptr;
            }
            return c.get();
        }
    }
    return nullptr;
}

std::vector<Graphic*> EventSystem::hitTestAll(Vec2 point) const {
    std::vector<Graphic*> hits;
    for (Graphic* g : DrawOrder::graphics()) {
        if (!g->raycastTarget || !CanvasGroup::blocksTaps(g->object()) ||
            !g->rectTransform().containsWorldPoint(point) || !DrawOrder::insideMasks(*g, point)) {
            continue;
        }
        hits.push_back(g);
    }
    std::reverse(hits.begin(), hits.end());  // the last drawn is on top
    return hits;
}

Graphic* EventSystem::hitTest(Vec2 point) const {
    auto hits = hitTestAll(point);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::pointerDown(int pointerId, Vec2 position) {
    Graphic* hit = hitTest(position);
    Press press;
    press.pressPosition = position;
    press.lastPosition = position;
    Object* target = hit != nullptr ? &hit->object() : nullptr;
    PointerEvent event{pointerId, position, position, {}, target};
    if (Component* down = findPointerReceiver(target, PointerReceiver::Down)) {
        press.downReceiver = down;
        press.pressed = &down->object();
    }
    if (Component* click = findPointerReceiver(target, PointerReceiver::Click)) {
        press.clickReceiver = click;
        if (!press.pressed) {
            press.pressed = &click->object();
        }
    }
    press.dragReceiver = findPointerReceiver(target, PointerReceiver::BeginDrag);
    if (target == nullptr && worldReceiver_ && worldReceiver_->isActiveAndEnabled()) {
        press.downReceiver = worldReceiver_;
        press.dragReceiver = worldReceiver_;
        press.pressed = &worldReceiver_->object();
    }
    presses_[pointerId] = press;
    if (auto* receiver = dynamic_cast<PointerReceiver*>(press.downReceiver.get())) {
        receiver->onPointerDown(event);
    }
}

void EventSystem::pointerMove(int pointerId, Vec2 position) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) {
        return;
    }
    Press& press = it->second;
    Graphic* hit = hitTest(position);
    PointerEvent event{pointerId, position, press.pressPosition, position - press.lastPosition,
                       hit != nullptr ? &hit->object() : nullptr};
    press.lastPosition = position;
    auto* dragger = dynamic_cast<PointerReceiver*>(press.dragReceiver.get());
    if (dragger == nullptr) {
        return;
    }
    if (!press.dragging) {
        const Vec2 moved = position - press.pressPosition;
        if (std::hypot(moved.x, moved.y) < dragThreshold) {
            return;
        }
        press.dragging = true;
        press.clickReceiver.reset();  // a drag is not a tap
        dragger->onBeginDrag(event);
    }
    if (auto* d = dynamic_cast<PointerReceiver*>(press.dragReceiver.get())) {
        if ((d->pointerEvents() & PointerReceiver::Drag) != 0) {
            d->onDrag(event);
        }
    }
}

void EventSystem::pointerUp(int pointerId, Vec2 position) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) {
        return;
    }
    pointerMove(pointerId, position);
    Press press = it->second;
    presses_.erase(pointerId);
    Graphic* hit = hitTest(position);
    Object* over = hit != nullptr ? &hit->object() : nullptr;
    PointerEvent event{pointerId, position, press.pressPosition, {}, over};
    if (auto* receiver = dynamic_cast<PointerReceiver*>(press.downReceiver.get())) {
        if ((receiver->pointerEvents() & PointerReceiver::Up) != 0) {
            receiver->onPointerUp(event);
        }
    }
    // A click needs the release over the same control that was pressed.
    if (press.clickReceiver &&
        findPointerReceiver(over, PointerReceiver::Click) == press.clickReceiver.get()) {
        if (auto* receiver = dynamic_cast<PointerReceiver*>(press.clickReceiver.get())) {
            receiver->onPointerClick(event);
        }
    }
    if (press.dragging) {
        if (auto* receiver = dynamic_cast<PointerReceiver*>(press.dragReceiver.get())) {
            if ((receiver->pointerEvents() & PointerReceiver::EndDrag) != 0) {
                receiver->onEndDrag(event);
            }
        }
    }
}

void EventSystem::scroll(Vec2 position, Vec2 delta) {
    Graphic* hit = hitTest(position);
    Object* over = hit != nullptr ? &hit->object() : nullptr;
    Component* target = findPointerReceiver(over, PointerReceiver::Scroll);
    if (over == nullptr && worldReceiver_ && worldReceiver_->isActiveAndEnabled()) {
        target = worldReceiver_.get();
    }
    if (auto* receiver = dynamic_cast<PointerReceiver*>(target)) {
        PointerEvent event{0, position, position, delta, over};
        receiver->onScroll(event);
    }
}

void EventSystem::cancelAll() {
    auto presses = std::move(presses_);
    presses_.clear();
    for (auto& [id, press] : presses) {
        PointerEvent event{id, press.lastPosition, press.pressPosition, {}, nullptr};
        if (auto* receiver = dynamic_cast<PointerReceiver*>(press.downReceiver.get())) {
            if ((receiver->pointerEvents() & PointerReceiver::Up) != 0) {
                receiver->onPointerUp(event);
            }
        }
        if (press.dragging) {
            if (auto* receiver = dynamic_cast<PointerReceiver*>(press.dragReceiver.get())) {
                if ((receiver->pointerEvents() & PointerReceiver::EndDrag) != 0) {
                    receiver->onEndDrag(event);
                }
            }
        }
    }
}

}  // namespace engine
