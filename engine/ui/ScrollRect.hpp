#pragma once
// A scroll view: a content rectangle dragged inside a viewport, coasting after the finger lifts
// and held to the viewport's edges by a spring or a hard stop.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Listeners.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public PointerReceiver {
public:
    enum class MovementType {
        /// The content may leave the viewport in any direction.
        Unrestricted,
        /// Pulled past an edge, the content stretches less the further it goes and springs
        /// back when released.
        Elastic,
        /// The content stops at the edges.
        Clamped,
    };

    /// The moving rectangle; a child of the viewport.
    Handle<RectTransform> content;
    /// The window onto the content; empty: the scroll view's own rectangle.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Roughly the seconds the spring takes to bring the content back.
    float elasticity = 0.1f;
    /// Whether the content coasts after a drag.
    bool inertia = true;
    /// The fraction of the coasting speed left after one second.
    float decelerationRate = 0.135f;
    /// Content units moved by one step of the mouse wheel.
    float scrollSensitivity = 50;

    /// Runs with the normalised position whenever the content, its size or the viewport's
    /// changed since the last call (checked once a frame, and at the first frame).
    Listeners<Vec2> onValueChanged;

    /// Content units a second; the coasting speed after a drag.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    /// Stops the coasting (the spring still brings an overstretched content back).
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    /// Where the viewport stands in the scrollable range: x 0 at the content's left end, y 0 at
    /// its bottom; 1 at the other ends. A content no larger than the viewport reads 0 (or 1 when
    /// it has moved past the start). Setting does not clamp, and stops the coasting on that axis.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float y);

    unsigned pointerEvents() const override { return BeginDrag | Drag | EndDrag | Scroll; }
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void onScroll(PointerEvent& event) override;

protected:
    void update() override;
    void onDisable() override;

private:
    /// An axis-aligned box in the viewport's space.
    struct Bounds {
        Vec2 min{};
        Vec2 max{};
        Vec2 size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    RectTransform* viewRect() const;
    Bounds viewBounds() const;
    /// The content's box in the viewport's space; a content smaller than the viewport is taken
    /// as the viewport's size about its pivot, so that it rests where its pivot puts it.
    Bounds contentBounds() const;
    /// How far the content must move to stand inside the viewport after moving by delta.
    Vec2 calculateOffset(Vec2 delta) const;
    Vec2 contentPosition() const;
    void setContentPosition(Vec2 position);
    Vec2 localPoint(Vec2 screenPosition) const;
    float normalizedOn(int axis) const;
    void setNormalizedOn(int axis, float value);

    Vec2 velocity_{};
    bool dragging_ = false;
    bool scrolling_ = false;  // a wheel step moved it this frame: the spring is softer
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    bool hasPrevious_ = false;
    Bounds previousView_{};
    Bounds previousContent_{};
    Vec2 previousPosition_{};
};

}  // namespace engine
