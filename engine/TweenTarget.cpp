/*
 * Pairs the target's address with its life token, so that matches() and object() stop answering
 * for it once the token has expired.
 */
#include "engine/TweenTarget.hpp"

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {

TweenTarget::TweenTarget(Object* object) {
    if (object != nullptr) {
        identity_ = object;
        owner_ = object;
        life_ = object->lifeToken();
    }
}

TweenTarget::TweenTarget(Component* component) {
    if (component != nullptr) {
        identity_ = component;
        owner_ = &component->object();
        life_ = component->lifeToken();
    }
}

bool TweenTarget::matches(const TweenTarget& other) const {
    // Equal addresses do not prove the same target: with one token expired, the address may
    // already belong to a newer object.
    return !empty() && identity_ == other.identity_ && !life_.expired() && !other.life_.expired();
}

Object* TweenTarget::object() const {
    return empty() || life_.expired() ? nullptr : owner_;
}

}  // namespace engine
