#pragma once
// The sizes an element asks the layout for: what every size source says (a layout group, a
// label, a layout element) and the layout element that overrides them.

#include "engine/Component.hpp"

namespace engine {

class Object;

enum class Axis { Horizontal = 0, Vertical = 1 };

/// Sizes along one axis; a negative value says nothing.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// The share of the space left over that the element takes, against its siblings' shares.
    float flexible = -1;
    friend bool operator==(const LayoutSizes&, const LayoutSizes&) = default;
};

/// A component that tells the layout how large its object would like to be.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual LayoutSizes layoutSizes(Axis axis) const = 0;
    /// Of several sources on one object, the highest priority that says something wins, value by
    /// value; equal priorities give the largest value.
    virtual int layoutPriority() const { return 0; }

    /// The combined sizes of an object from its active sources, 0 where none says anything; the
    /// preferred size is never below the minimum.
    static LayoutSizes of(const Object& object, Axis axis);
    /// Whether the layout groups leave the object out (an enabled layout element says so).
    static bool ignoresLayout(const Object& object);
};

class LayoutElement : public Component, public LayoutSource {
public:
    /// The parent's layout group leaves this element where it is and gives it no space.
    bool ignoreLayout = false;
    // Sizes in the element's own units; negative: not set.
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    /// Above the groups' and labels' own sizes (0) unless changed.
    int priority = 1;

    LayoutSizes layoutSizes(Axis axis) const override;
    int layoutPriority() const override { return priority; }
};

}  // namespace engine
