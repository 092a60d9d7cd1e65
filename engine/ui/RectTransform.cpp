/*
 * Derives a UI element's rectangle from its anchors, pivot and size delta, and keeps the owning
 * object's local position in step with them. The anchored position is not stored: it is the local
 * position minus a reference point found in the parent's rectangle. Setters change their field and
 * call sync(), which moves the object as far as the reference point has moved since it was cached,
 * then passes a size change on to child rectangles and listeners. Code that changes one of these
 * fields must call sync() afterwards, or the cached values go stale.
 */
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

#include "engine/Object.hpp"

namespace engine {

RectTransform& RectTransform::of(Object& object) {
    if (auto* existing = object.getComponent<RectTransform>(); existing != nullptr) {
        return *existing;
    }
    return *object.addComponent<RectTransform>();
}

void RectTransform::awake() {
    sync();
}

void RectTransform::onParentChanged() {
    // Caching the new reference first makes the shift in sync() zero, so the local position is
    // left alone and the anchored position takes up the difference.
    lastReference_ = anchorReference();
    sync();
}

Rect RectTransform::parentRect() const {
    Object* parent = object().parent();
    if (auto* p = parent != nullptr ? parent->getComponent<RectTransform>() : nullptr;
        p != nullptr) {
        return p->rect();
    }
    // The root rectangle is centred on the origin: a root size of 800 by 600 gives x -400 and y
    // -300.
    return {-rootSize_.x / 2, -rootSize_.y / 2, rootSize_.x, rootSize_.y};
}

Vec2 RectTransform::parentSize() const {
    const Rect r = parentRect();
    return {r.width, r.height};
}

// The pivot picks a point between the two anchors. In a parent with x -200 and width 400, anchors
// 0 and 1 with pivot 0.5 give -200 + 400 * 0.5 = 0.
Vec2 RectTransform::anchorReference() const {
    const Rect p = parentRect();
    return {p.x + p.width * lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
            p.y + p.height * lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

// Coinciding anchors leave just the size delta. With anchors 0 and 1 in a parent 400 wide, a delta
// of -20 gives a width of 380, and pivot 0.5 puts x at -190.
Rect RectTransform::rect() const {
    const Vec2 parent = parentSize();
    const float w = parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float h = parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = object().localPosition();
    const Vec2 reference = anchorReference();
    return {p.x - reference.x, p.y - reference.y};
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    const Vec2 reference = anchorReference();
    const Vec3 p = object().localPosition();
    // Must come before the write: with a stale cached reference, a later sync() would add the
    // shift to the position just set.
    sync();
    object().setLocalPosition({reference.x + position.x, reference.y + position.y, p.z});
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    sync();
}

void RectTransform::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    sync();
}

void RectTransform::setSizeDelta(Vec2 delta) {
    sizeDelta_ = delta;
    sync();
}

// Solves the formula of rect() for the delta: a width of 300 between anchors 0 and 1 of a parent
// 400 wide is stored as -100.
void RectTransform::setSize(Vec2 size) {
    const Vec2 parent = parentSize();
    setSizeDelta({size.x - parent.x * (anchorMax_.x - anchorMin_.x),
                  size.y - parent.y * (anchorMax_.y - anchorMin_.y)});
}

// The span between the anchors cancels out, which leaves the distance of the bottom-left corner
// from the lower anchor, before the element's own scale and rotation.
Vec2 RectTransform::offsetMin() const {
    const Vec2 p = anchoredPosition();
    return {p.x - sizeDelta_.x * pivot_.x, p.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 p = anchoredPosition();
    return {p.x + sizeDelta_.x * (1 - pivot_.x), p.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Keeps the opposite corner in place. With pivot 0.5, a shift of 10 takes a size delta of 100 to
// 90 and moves the position by 5, so offsetMax() stays the same.
void RectTransform::setOffsetMin(Vec2 offset) {
    const Vec2 current = offsetMin();
    const Vec2 shift{offset.x - current.x, offset.y - current.y};
    const Vec2 position = anchoredPosition();
    setSizeDelta({sizeDelta_.x - shift.x, sizeDelta_.y - shift.y});
    setAnchoredPosition(
        {position.x + shift.x * (1 - pivot_.x), position.y + shift.y * (1 - pivot_.y)});
}

void RectTransform::setOffsetMax(Vec2 offset) {
    const Vec2 current = offsetMax();
    const Vec2 shift{offset.x - current.x, offset.y - current.y};
    const Vec2 position = anchoredPosition();
    setSizeDelta({sizeDelta_.x + shift.x, sizeDelta_.y + shift.y});
    setAnchoredPosition({position.x + shift.x * pivot_.x, position.y + shift.y * pivot_.y});
}

// Each setter syncs by itself, so a size listener can run between the steps.
void RectTransform::stretchToParent() {
    setAnchors({0, 0}, {1, 1});
    setSizeDelta({0, 0});
    setAnchoredPosition({0, 0});
}

void RectTransform::setRootSize(Vec2 size) {
    rootSize_ = size;
    sync();
}

void RectTransform::worldCorners(Vec3 corners[4]) const {
    const Rect r = rect();
    corners[0] = object().transformPoint({r.x, r.y, 0});
    corners[1] = object().transformPoint({r.x, r.yMax(), 0});
    corners[2] = object().transformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = object().transformPoint({r.xMax(), r.y, 0});
}

Rect RectTransform::worldRect() const {
    Vec3 c[4];
    worldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::containsWorldPoint(Vec2 point) const {
    const Vec3 scale = object().lossyScale();
    if (scale.x == 0 || scale.y == 0) {
        return false;  // a rectangle squashed to nothing covers no point
    }
    // Testing in the element's own space takes care of rotation and scale. Points on the edges
    // count as inside.
    const Vec3 local = object().inverseTransformPoint({point.x, point.y, 0});
    return rect().contains({local.x, local.y});
}

int RectTransform::addSizeChangedListener(std::function<void()> listener) {
    const int id = nextListener_++;
    sizeListeners_.emplace_back(id, std::move(listener));
    return id;
}

void RectTransform::removeSizeChangedListener(int id) {
    std::erase_if(sizeListeners_, [id](auto& entry) { return entry.first == id; });
}

void RectTransform::sync() {
    // The anchored position stays when the reference point moves.
    const Vec2 reference = anchorReference();
    // The first call only records the state: the object's position is taken as it is and no
    // listener runs.
    if (!synced_) {
        synced_ = true;
        lastReference_ = reference;
        const Rect r = rect();
        lastSize_ = {r.width, r.height};
        return;
    }
    if (!(reference == lastReference_)) {
        const Vec3 p = object().localPosition();
        object().setLocalPosition(
            {p.x + reference.x - lastReference_.x, p.y + reference.y - lastReference_.y, p.z});
        lastReference_ = reference;
    }
    const Rect now = rect();
    const Vec2 size{now.width, now.height};
    if (size == lastSize_) {
        return;
    }
    // Stored before the calls below, so a listener that uses a setter re-enters sync() with this
    // size already known and does not repeat the round.
    lastSize_ = size;
    // Children come first, so this element's listeners find the child rectangles already synced.
    for (auto& child : object().children()) {
        if (auto* rt = child->getComponent<RectTransform>(); rt != nullptr) {
            rt->sync();
        }
    }
    // A copy is walked because a listener may add or remove listeners. One removed during the
    // round is still called if its turn is yet to come.
    auto listeners = sizeListeners_;
    for (auto& [id, listener] : listeners) {
        listener();
    }
}
}  // namespace engine
