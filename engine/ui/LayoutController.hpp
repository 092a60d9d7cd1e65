#pragma once
// Base of the components that set rectangles for the layout: the layout groups place and size
// their children, the content-size fitter sizes its own object.
//
// Every controller runs at the end of each frame, parents before children and, on one object,
// the fitter before the group. A controller sets rectangles only when what it would set differs
// from what it set last: children or their sizes changed, an element was added, removed, shown
// or hidden, a setting changed. A rectangle moved by other code (a tween, say) stays where it was
// put until one of the layout's own inputs changes.

#include <vector>

#include "engine/Component.hpp"

namespace engine {

class Object;

class LayoutController : public Component {
public:
    /// Lays out the controllers of this object and of everything under it at once, whether or
    /// not anything changed.
    void layoutNow();
    /// The same for any subtree.
    static void layoutNow(Object& root);
    /// Runs what the end of the frame runs: every active controller whose inputs changed.
    static void layoutChanged();

protected:
    void awake() override;

    /// Sets the rectangles, when they differ from the last ones set or when forced; whether
    /// anything was set.
    virtual bool applyLayout(bool force) = 0;
    /// The fitter (0) sizes an object before its group (1) places the children in that size.
    virtual int orderOnObject() const = 0;

private:
    static bool runAll(const std::vector<LayoutController*>& controllers, bool force);
};

}  // namespace engine
