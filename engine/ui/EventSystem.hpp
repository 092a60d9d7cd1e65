#pragma once
// Turns pointer input into UI events: hit testing in draw order, presses, clicks and drags.

#include <map>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/World.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine {

class Component;
class Graphic;

class EventSystem : public WorldService {
public:
    static EventSystem& current() { return World::instance().service<EventSystem>(); }

    /// Movement in pixels after which a press becomes a drag.
    float dragThreshold = 10;

    void pointerDown(int pointerId, Vec2 screenPosition);
    void pointerMove(int pointerId, Vec2 screenPosition);
    void pointerUp(int pointerId, Vec2 screenPosition);
    void scroll(Vec2 screenPosition, Vec2 delta);
    /// Cancels every press in flight, as when the window loses focus.
    void cancelAll();

    /// The topmost graphic that takes taps at the point, or null.
    Graphic* hitTest(Vec2 screenPosition) const;
    /// Every graphic that takes taps at the point, topmost first.
    std::vector<Graphic*> hitTestAll(Vec2 screenPosition) const;
    bool isPointerDown() const { return !presses_.empty(); }

    /// Takes the presses and drags that start over no UI element (the battle world's camera).
    void setWorldReceiver(Component* receiver) { worldReceiver_ = receiver; }

private:
    using Receivers = std::vector<Handle<Component>>;

    struct Press {
        Receivers downReceivers;
        Receivers clickReceivers;
        Receivers dragReceivers;
        Vec2 pressPosition{};
        Vec2 lastPosition{};
        bool dragging = false;
    };

    std::map<int, Press> presses_;
    Handle<Component> worldReceiver_;
};

/// The components that take the event: every one that handles it on the nearest object, from the
/// given one upwards, that has any. A control that is not interactable takes nothing, and still
/// keeps the event from the objects under it.
std::vector<Component*> findPointerReceivers(Object* from, unsigned event);

}  // namespace engine
