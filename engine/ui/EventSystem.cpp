/*
 * Each press settles its receivers when it goes down, and later moves and the release go to those
 * stored receivers, whatever lies under the pointer by then. The presses are kept by pointer id,
 * so several pointers can be in flight at once. Receivers are held by handle because a handler may
 * destroy a component, or end the press itself, in the middle of a delivery. For that reason the
 * methods here copy what they iterate and look the press up again after calling handlers. The
 * world receiver stands in only when a press or scroll hits no graphic at all.
 */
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

// The search is separate for each event, so one press can find different objects. A button that
// handles Click but not BeginDrag ends the click search, while the drag search climbs past it to a
// scrolling ancestor. The result can be empty although a handler was met.
std::vector<Component*> findPointerReceivers(Object* from, unsigned event) {
    std::vector<Component*> found;
    for (Object* o = from; o != nullptr; o = o->parent()) {
        bool handled = false;
        for (auto& c : o->components()) {
            auto* receiver = dynamic_cast<PointerReceiver*>(c.get());
            if (receiver == nullptr || !c->isActiveAndEnabled() ||
                (receiver->pointerEvents() & event) == 0) {
                continue;
            }
            // Set before the interactable test, so that a control that is switched off still ends
            // the walk instead of passing the event to its ancestors.
            handled = true;
            if (auto* selectable = dynamic_cast<Selectable*>(c.get());
                selectable == nullptr || selectable->isInteractable()) {
                found.push_back(c.get());
            }
        }
        if (handled) {
            break;
        }
    }
    return found;
}

namespace {

// Raw pointers are good only until the next handler runs; handles let a stored list outlive the
// components it names.
std::vector<Handle<Component>> handles(const std::vector<Component*>& components) {
    return {components.begin(), components.end()};
}

/// Sends an event to every receiver still alive that handles it.
template <class Send>
void deliver(const std::vector<Handle<Component>>& receivers, unsigned event, Send send) {
    for (auto& handle : receivers) {
        // A handle whose component is gone yields null, and the cast of null is null, so it is
        // skipped. The event mask is tested again because a list found for one event also serves
        // others: the Down list gets Up, and the BeginDrag list gets Drag and EndDrag.
        auto* receiver = dynamic_cast<PointerReceiver*>(handle.get());
        if (receiver != nullptr && (receiver->pointerEvents() & event) != 0) {
            send(*receiver);
        }
    }
}

// Comparing the first entries is enough, because findPointerReceivers takes a whole list from a
// single object. The handle is tested before it is followed, since the pressed control may have
// been destroyed since.
bool sameObject(const std::vector<Handle<Component>>& a, const std::vector<Component*>& b) {
    return !a.empty() && !b.empty() && a.front() && &a.front()->object() == &b.front()->object();
}

}  // namespace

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
    // With nothing hit the target is null, and the three searches below then return empty lists.
    Graphic* hit = hitTest(position);
    Object* target = hit != nullptr ? &hit->object() : nullptr;
    Press press;
    press.pressPosition = position;
    press.lastPosition = position;
    press.downReceivers = handles(findPointerReceivers(target, PointerReceiver::Down));
    press.clickReceivers = handles(findPointerReceivers(target, PointerReceiver::Click));
    press.dragReceivers = handles(findPointerReceivers(target, PointerReceiver::BeginDrag));
    // The click list is left empty here, so the world receiver gets no click, only the press, the
    // release and drags.
    if (target == nullptr && worldReceiver_ && worldReceiver_->isActiveAndEnabled()) {
        press.downReceivers = {worldReceiver_};
        press.dragReceivers = {worldReceiver_};
    }
    // Stored before any handler runs, so a handler that asks about the press or ends it finds it
    // in the map. The loop below walks the local copy and is not disturbed by that.
    presses_[pointerId] = press;
    PointerEvent event{pointerId, position, position, {}, target};
    // The world receiver hears of every press it takes, whatever events it says it handles.
    for (auto& handle : press.downReceivers) {
        if (auto* receiver = dynamic_cast<PointerReceiver*>(handle.get())) {
            receiver->onPointerDown(event);
        }
    }
}

void EventSystem::pointerMove(int pointerId, Vec2 position) {
    auto it = presses_.find(pointerId);
    // A press that nothing can drag keeps its click however far it moves.
    if (it == presses_.end() || it->second.dragReceivers.empty()) {
        return;
    }
    Press& press = it->second;
    if (press.dragging && position == press.lastPosition) {
        return;  // no movement, no drag event
    }
    Graphic* hit = hitTest(position);
    // The delta has to be taken before lastPosition is overwritten just below.
    PointerEvent event{pointerId, position, press.pressPosition, position - press.lastPosition,
                       hit != nullptr ? &hit->object() : nullptr};
    press.lastPosition = position;
    if (!press.dragging) {
        // The distance is measured from the press point, not from the last move, so slow steps add
        // up. With a threshold of 10, a press at x = 0 moved to 6 and then 12 starts dragging on
        // the second move, and that event's delta is 6, not 12.
        const Vec2 moved = position - press.pressPosition;
        if (std::hypot(moved.x, moved.y) < dragThreshold) {
            return;
        }
        press.dragging = true;
        press.clickReceivers.clear();  // a drag is not a tap
        // A copy, because a handler that ends the press erases it from the map along with its own
        // list.
        const Receivers draggers = press.dragReceivers;
        deliver(draggers, PointerReceiver::BeginDrag,
                [&](PointerReceiver& r) { r.onBeginDrag(event); });
    }
    // A begin-drag handler may have ended the press (a release from inside it).
    auto again = presses_.find(pointerId);
    if (again != presses_.end()) {
        const Receivers draggers = again->second.dragReceivers;
        deliver(draggers, PointerReceiver::Drag, [&](PointerReceiver& r) { r.onDrag(event); });
    }
}

void EventSystem::pointerUp(int pointerId, Vec2 position) {
    if (presses_.find(pointerId) == presses_.end()) {
        return;
    }
    // The release position counts as a last move, so a jump past the threshold becomes a drag
    // before the click is decided.
    pointerMove(pointerId, position);
    // The drag handlers just called may have ended the press, which would leave the earlier lookup
    // stale.
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) {
        return;
    }
    // Taken out of the map before delivery, so that handlers already see the pointer as up and a
    // nested release of the same id does nothing.
    Press press = it->second;
    presses_.erase(it);
    Graphic* hit = hitTest(position);
    Object* over = hit != nullptr ? &hit->object() : nullptr;
    PointerEvent event{pointerId, position, press.pressPosition, {}, over};
    deliver(press.downReceivers, PointerReceiver::Up,
            [&](PointerReceiver& r) { r.onPointerUp(event); });
    // A click needs the release over the same control that was pressed.
    if (sameObject(press.clickReceivers, findPointerReceivers(over, PointerReceiver::Click))) {
        deliver(press.clickReceivers, PointerReceiver::Click,
                [&](PointerReceiver& r) { r.onPointerClick(event); });
    }
    if (press.dragging) {
        deliver(press.dragReceivers, PointerReceiver::EndDrag,
                [&](PointerReceiver& r) { r.onEndDrag(event); });
    }
}

void EventSystem::scroll(Vec2 position, Vec2 delta) {
    Graphic* hit = hitTest(position);
    Object* over = hit != nullptr ? &hit->object() : nullptr;
    Receivers targets = handles(findPointerReceivers(over, PointerReceiver::Scroll));
    if (over == nullptr && worldReceiver_ && worldReceiver_->isActiveAndEnabled()) {
        targets = {worldReceiver_};
    }
    PointerEvent event{0, position, position, delta, over};
    // Unlike a press, a scroll reaches the world receiver only if it declares that it handles
    // Scroll, because deliver checks the mask.
    deliver(targets, PointerReceiver::Scroll, [&](PointerReceiver& r) { r.onScroll(event); });
}

void EventSystem::cancelAll() {
    // The map is emptied first, so handlers find no press in flight and may start new ones without
    // disturbing this loop. No click is sent, and the event names no object under the pointer.
    auto presses = std::move(presses_);
    presses_.clear();
    for (auto& [id, press] : presses) {
        PointerEvent event{id, press.lastPosition, press.pressPosition, {}, nullptr};
        deliver(press.downReceivers, PointerReceiver::Up,
                [&](PointerReceiver& r) { r.onPointerUp(event); });
        if (press.dragging) {
            deliver(press.dragReceivers, PointerReceiver::EndDrag,
                    [&](PointerReceiver& r) { r.onEndDrag(event); });
        }
    }
}

}  // namespace engine
