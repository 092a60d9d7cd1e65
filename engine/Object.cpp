/*
 * Maintains the scene tree: each attached object is owned by its parent's child list or by the
 * world's roots, and derives its active state from its own flag and its parent's state. Operations
 * that move or switch an object first change the tree or flags, then tell the world, and then let
 * refreshActivation() run the component callbacks. Callbacks may change the tree again, so loops
 * around them hold handles and copies. Positions are stored relative to the parent and worked out
 * by walking up the chain.
 */
#include "engine/Object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

void setAttached(Object& root, bool attached, auto& setter) {
    root.visit([&](const Object& o) {
        setter(const_cast<Object&>(o), attached);
        return true;
    });
}

// The lists an activation works through, kept for the next one: an object made active every
// tick (a damage number, say) would otherwise allocate them afresh each time. An activation's
// callbacks may activate other objects, so each level of nesting borrows its own.
struct ActivationLists {
    std::vector<Handle<Object>> changed;
    std::vector<Handle<Component>> components;
};

// Hands out one set of lists per nesting level, last borrowed first returned. An activation
// started inside a callback takes the set at index 1 while the outer one still uses index 0. The
// sets sit behind pointers, so lists_ stays valid when the outer vector grows.
class BorrowedLists {
public:
    BorrowedLists() {
        if (depth() == spare().size()) {
            spare().push_back(std::make_unique<ActivationLists>());
        }
        lists_ = spare()[depth()++].get();
    }
    ~BorrowedLists() {
        // Emptied, so that no handle keeps a freed object's life token.
        lists_->changed.clear();
        lists_->components.clear();
        --depth();
    }
    BorrowedLists(const BorrowedLists&) = delete;
    BorrowedLists& operator=(const BorrowedLists&) = delete;

    std::vector<Handle<Object>>& changed() { return lists_->changed; }
    /// The components as they are now, in a list that the next call refills.
    const std::vector<Handle<Component>>& snapshot(
        const std::vector<std::unique_ptr<Component>>& of) {
        // clear() keeps the capacity. The copy is needed because a callback may add components to
        // the object being walked.
        lists_->components.clear();
        for (const auto& c : of) {
            lists_->components.emplace_back(c.get());
        }
        return lists_->components;
    }

private:
    static std::vector<std::unique_ptr<ActivationLists>>& spare() {
        static std::vector<std::unique_ptr<ActivationLists>> lists;
        return lists;
    }
    static size_t& depth() {
        static size_t borrowed = 0;
        return borrowed;
    }

    ActivationLists* lists_;
};

// With y up, positive degrees turn counterclockwise: (1, 0) by 90 becomes (0, 1). Zero skips the
// trigonometry and returns the point exactly.
Vec3 rotateZ(Vec3 p, float degrees) {
    if (degrees == 0) {
        return p;
    }
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

}  // namespace

// Each object starts a cache line: the transform and flags at its start are then one load.
using ObjectBlocks =
    FixedBlocks<(sizeof(Object) + CacheLineBytes - 1) / CacheLineBytes * CacheLineBytes,
                CacheLineBytes>;

// Blocks fit exactly one Object, so any other size goes to the general heap. operator delete must
// make the same test, or memory would return to the wrong allocator.
void* Object::operator new(std::size_t size) {
    return size == sizeof(Object) ? ObjectBlocks::take() : ::operator new(size);
}

void Object::operator delete(void* p, std::size_t size) {
    if (size == sizeof(Object)) {
        ObjectBlocks::give(p);
    } else {
        ::operator delete(p);
    }
}

Object* Object::create(std::string name, Object* parent) {
    return attach(createDetached(std::move(name)), parent);
}

std::unique_ptr<Object> Object::createDetached(std::string name) {
    return std::unique_ptr<Object>(new Object(std::move(name)));
}

// Takes ownership and may run Awake and Enable callbacks before it returns. Under a parent that is
// itself detached, the tree stays detached and nothing awakes.
Object* Object::attach(std::unique_ptr<Object> tree, Object* parent) {
    Object* raw = tree.get();
    bool attached = true;
    if (parent == nullptr) {
        World::instance().roots_.push_back(std::move(tree));
    } else {
        raw->parent_ = parent;
        attached = parent->attached_;
        parent->children_.push_back(std::move(tree));
    }
    auto mark = [](Object& o, bool a) { o.attached_ = a; };
    // Must precede refreshActivation(), which reads attached_ throughout the subtree.
    setAttached(*raw, attached, mark);
    World::instance().subtreeComponentsChanged(*raw);
    raw->refreshActivation();
    return raw;
}

void Object::destroy(Object* object) {
    if (object == nullptr || object->destroying_) {
        return;
    }
    // A detached tree belongs to whoever holds its unique_ptr, not to the world.
    if (!object->attached_) {
        Log::error("destroy: " + object->name_ + " is not in the scene");
        return;
    }
    World::instance().scheduleDestroy(object);
}

Object::~Object() {
    // Components go first, while their object and children still exist for their destructors.
    components_.clear();
    children_.clear();
}

// Sets only the object's own wish. Under an inactive parent the state in the hierarchy stays false
// and no callback runs until the parent becomes active.
void Object::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    refreshActivation();
}

void Object::dontDestroyOnLoad() {
    // A parent owns its children and takes them along when it goes, so the object moves to the
    // roots first.
    if (parent_ != nullptr) {
        setParent(nullptr, true);
    }
    persistent_ = true;
}

bool Object::parentActive() const {
    return parent_ == nullptr ? attached_ : parent_->activeInHierarchy_;
}

// Brings activeInHierarchy_ up to date for the subtree, then runs the callbacks. The flags are all
// settled first, so a callback sees a consistent tree.
void Object::refreshActivation() {
    const bool now = attached_ && activeSelf_ && parentActive();
    if (now == activeInHierarchy_) {
        return;
    }
    BorrowedLists lists;
    std::vector<Handle<Object>>& changed = lists.changed();
    visit([&](const Object& o) {
        auto& obj = const_cast<Object&>(o);
        const bool state = obj.attached_ && obj.activeSelf_ && obj.parentActive();
        // Below an object whose state stays the same nothing can change, since each child derives
        // its state from its parent's. That also requires a parent's flag to be set before its
        // children are looked at.
        if (state == obj.activeInHierarchy_) {
            return false;
        }
        obj.activeInHierarchy_ = state;
        changed.emplace_back(&obj);
        return true;
    });
    World::instance().subtreeComponentsChanged(*this);
    if (now) {
        // The whole subtree awakes before any of it is enabled.
        for (const auto& handle : changed) {
            if (Object* o = handle.get(); o != nullptr) {
                for (const auto& c : lists.snapshot(o->components_)) {
                    // The state is checked again for each component, because an earlier callback
                    // may have switched the object off. awoken_ limits Awake to the first
                    // activation; later ones only enable.
                    if (c && !c->awoken_ && o->activeInHierarchy_) {
                        c->runAwake();
                    }
                }
            }
        }
        for (const auto& handle : changed) {
            if (Object* o = handle.get(); o != nullptr) {
                for (const auto& c : lists.snapshot(o->components_)) {
                    // enableCalled_ prevents a second Enable when a nested activation has already
                    // run it.
                    if (c && c->enabled_ && !c->enableCalled_ && o->activeInHierarchy_) {
                        c->runEnable();
                    }
                }
            }
        }
    } else {
        for (const auto& handle : changed) {
            if (Object* o = handle.get(); o != nullptr) {
                for (const auto& c : lists.snapshot(o->components_)) {
                    // Only components that were enabled get a Disable.
                    if (c && c->enableCalled_) {
                        c->runDisable();
                    }
                }
            }
        }
    }
}

// Hands ownership to the caller, who must put the object into another list or it dies with the
// pointer. attached_ and the active state are left for setParent() to update.
std::unique_ptr<Object> Object::detachFromParent() {
    auto& siblings = parent_ != nullptr ? parent_->children_ : World::instance().roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    if (it == siblings.end()) {
        return nullptr;
    }
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    World::instance().componentsChanged(parent_);
    parent_ = nullptr;
    return self;
}

void Object::setParent(Object* parent, bool keepWorldPosition) {
    // Moving an object below itself or its own descendant would make a loop of owners cut off from
    // the roots.
    if (parent == parent_ || parent == this ||
        (parent != nullptr && parent->isDescendantOf(this))) {
        return;
    }
    if (!attached_) {
        Log::error("setParent: " + name_ + " is not in the scene; attach it instead");
        return;
    }
    // Must be read before detaching, as it depends on the old parents.
    const Vec3 world = position();
    auto self = detachFromParent();
    if (parent == nullptr) {
        World::instance().roots_.push_back(std::move(self));
    } else {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
        auto mark = [](Object& o, bool a) { o.attached_ = a; };
        setAttached(*this, parent->attached_, mark);
    }
    World::instance().subtreeComponentsChanged(*this);
    if (keepWorldPosition) {
        // Only the position is kept, not rotation or scale. A child at local 1 under a parent at
        // 10 stands at 11; under a new parent at 4 its local value becomes 7. Without
        // keepWorldPosition it would stay 1 and the child would stand at 5.
        setPosition(world);
    }
    std::vector<Handle<Component>> components;
    for (auto& c : components_) {
        components.emplace_back(c.get());
    }
    // Handles, because onParentChanged() may remove components that are still to come.
    for (auto& c : components) {
        if (c) {
            c->onParentChanged();
        }
    }
    refreshActivation();
}

int Object::siblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : World::instance().roots_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    // Reached for the root of a detached tree, which is in no list.
    return -1;
}

void Object::setSiblingIndex(int index) {
    auto& siblings = parent_ != nullptr ? parent_->children_ : World::instance().roots_;
    const int current = siblingIndex();
    if (current < 0) {
        return;
    }
    // The index is the final place, counted after removal: moving A to 2 in A, B, C, D gives B, C,
    // A, D.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
    World::instance().componentsChanged(parent_);
}

void Object::setAsLastSibling() {
    // Relies on the clamp in setSiblingIndex() to become the last index.
    setSiblingIndex(1 << 30);
}

Object* Object::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)].get();
}

Object* Object::findChild(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) {
            return c.get();
        }
    }
    return nullptr;
}

// Follows direct children one name at a time: "a/b" looks for a here, then b in a. An empty path
// gives this object, and a missing step gives null.
Object* Object::find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current != nullptr) {
        const size_t slash = path.find('/');
        current = current->findChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

// An object counts as its own descendant.
bool Object::isDescendantOf(const Object* other) const {
    for (const Object* o = this; o != nullptr; o = o->parent_) {
        if (o == other) {
            return true;
        }
    }
    return false;
}

// Scales, rotates, then moves, and repeats this up the parents. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vec3 Object::transformPoint(Vec3 local) const {
    const Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    const Vec3 inParent = rotateZ(scaled, localRotationZ_) + localPosition_;
    return parent_ != nullptr ? parent_->transformPoint(inParent) : inParent;
}

// Undoes transformPoint() in reverse order, outermost parent first.
Vec3 Object::inverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
    const Vec3 unrotated = rotateZ(inParent - localPosition_, -localRotationZ_);
    // A zero scale flattens the axis, so no original value can be recovered; 0 stands in and
    // avoids the division.
    auto divide = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {divide(unrotated.x, localScale_.x), divide(unrotated.y, localScale_.y),
            divide(unrotated.z, localScale_.z)};
}

Vec3 Object::position() const {
    // The local position is already in the parent's space, so the object's own scale and rotation
    // play no part.
    return parent_ != nullptr ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Object::setPosition(Vec3 world) {
    localPosition_ = parent_ != nullptr ? parent_->inverseTransformPoint(world) : world;
}

// Multiplies the scales axis by axis and ignores rotations, so it is not exact under rotated
// parents with uneven scale.
Vec3 Object::lossyScale() const {
    Vec3 s = localScale_;
    for (const Object* p = parent_; p != nullptr; p = p->parent_) {
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    }
    return s;
}

void Object::adoptComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    components_.push_back(std::move(component));
    World::instance().componentsChanged(this);
    // On an inactive object the component waits for refreshActivation() to awake it.
    if (activeInHierarchy_) {
        Handle<Component> handle(raw);
        raw->runAwake();
        // Awake may have destroyed or disabled the component, or switched the object off or on
        // again. The handle is tested first, since raw must not be read once the component is
        // gone.
        if (handle && raw->enabled_ && !raw->enableCalled_ && activeInHierarchy_) {
            raw->runEnable();
        }
    }
}

}  // namespace engine
