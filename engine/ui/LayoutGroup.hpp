#pragma once
// Base of the layout groups: arranges the object's active children inside its rectangle, less
// the padding, and tells its own parent how much room that arrangement wants.

#include <vector>

#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/LayoutController.hpp"
#include "engine/ui/LayoutElement.hpp"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
};

/// Where the children sit in the group's rectangle when they do not fill it.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    LayoutSizes layoutSizes(Axis axis) const override { return measure(axis); }

protected:
    /// Where one child goes: its top-left corner measured from the group's top-left corner,
    /// rightwards and downwards, and its size (on an axis the group does not control, the
    /// child's own size as it was measured).
    struct Placement {
        Handle<RectTransform> child;
        Vec2 position{};
        Vec2 size{};
        friend bool operator==(const Placement&, const Placement&) = default;
    };

    /// The children the group arranges, in order: active, with a rectangle, not ignoring layout.
    std::vector<RectTransform*> layoutChildren() const;
    /// The group's own size.
    Vec2 size() const;
    float paddingOn(Axis axis) const;
    /// 0, 0.5 or 1: how far along the spare room the children sit (from the left, from the top).
    float alignmentOn(Axis axis) const;
    /// The distance from the group's edge (left or top) at which content of that size starts.
    float startOffset(Axis axis, float contentSize) const;

    /// The room the children need along an axis, padding included.
    virtual LayoutSizes measure(Axis axis) const = 0;
    virtual std::vector<Placement> arrange() const = 0;

    bool applyLayout(bool force) override;
    int orderOnObject() const override { return 1; }

private:
    std::vector<Placement> applied_;
};

}  // namespace engine
