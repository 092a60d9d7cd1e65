#pragma once
// The rectangle of a UI element: anchors in its parent's rectangle, pivot, size and position.

#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

/// A rectangle in an element's own space: x and y are its bottom-left corner relative to the pivot.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Component {
public:
    /// The RectTransform of an object, added when missing.
    static RectTransform& of(Object& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchorMin(Vec2 min) { setAnchors(min, anchorMax_); }
    void setAnchorMax(Vec2 max) { setAnchors(anchorMin_, max); }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);

    /// The pivot's position relative to the anchors' reference point.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the distance between its anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 delta);
    /// Sets the rectangle's size, whatever its anchors.
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, rect().height}); }
    void setHeight(float height) { setSize({rect().width, height}); }
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 offset);
    void setOffsetMax(Vec2 offset);
    /// Anchors at the parent's corners with zero offsets: fills the parent.
    void stretchToParent();

    Rect rect() const;
    /// The corners in world space: bottom-left, top-left, top-right, bottom-right.
    void worldCorners(Vec3 corners[4]) const;
    /// The world-space bounds (axis aligned) of the rectangle.
    Rect worldRect() const;
    bool containsWorldPoint(Vec2 point) const;

    /// Called after the rectangle's size changed (by its own settings or its parent's).
    int addSizeChangedListener(std::function<void()> listener);
    void removeSizeChangedListener(int id);

    /// The size of the parent's rectangle (the canvas sets its own through setRootSize).
    Vec2 parentSize() const;
    Rect parentRect() const;
    /// For elements without a RectTransform parent: the size their anchors stretch over.
    void setRootSize(Vec2 size);

protected:
    void awake() override;
    /// The new parent's rectangle is the reference from now on; the element stays where it is.
    void onParentChanged() override;

private:
    Vec2 anchorReference() const;
    /// After any change of anchors, pivot or size (its own or its parent's): keeps the anchored
    /// position, and tells the children and listeners when the size changed.
    void sync();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 rootSize_{0, 0};
    Vec2 lastReference_{};
    Vec2 lastSize_{};
    bool synced_ = false;  // the cached reference and size are known
    std::vector<std::pair<int, std::function<void()>>> sizeListeners_;
    int nextListener_ = 1;
};

}  // namespace engine
