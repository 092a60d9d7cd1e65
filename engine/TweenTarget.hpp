#pragma once
// What a tween belongs to: an object, a component or nothing, watched through its life token.

#include <cstddef>
#include <memory>

namespace engine {

class Object;
class Component;

class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}      // NOLINT: implicit, like a pointer
    TweenTarget(Object* object);        // NOLINT: implicit, like a pointer
    TweenTarget(Component* component);  // NOLINT: implicit, like a pointer

    bool empty() const { return identity_ == nullptr; }
    /// False once the target has been destroyed; a tween with no target is always alive.
    bool alive() const { return empty() || !life_.expired(); }
    /// The same live object or component as other.
    bool matches(const TweenTarget& other) const;
    /// The target's object (a component's own object), or null when empty or gone.
    Object* object() const;
    /// The address of the object or component, for indexing; null when empty. A freed target's
    /// address may come back for another one: check matches() too.
    const void* identity() const { return identity_; }

private:
    const void* identity_ = nullptr;
    Object* owner_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
