#pragma once
// Small operations on the optional parts of a screen, the ones its resource may leave out: a
// missing one is simply skipped. Required parts are checked once in awake (RequiredParts.hpp)
// and used directly.

#include <type_traits>

#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace screen_parts {

/// The object of a part, or null when the part is missing.
template <class T>
engine::Object* objectOf(const engine::Handle<T>& part) {
    if constexpr (std::is_same_v<T, engine::Object>) {
        return part.get();
    } else {
        return part ? &part->object() : nullptr;
    }
}

inline void setActive(engine::Object* o, bool active) {
    if (o != nullptr) {
        o->setActive(active);
    }
}

/// Shows or hides the part's object.
template <class T>
void setShown(const engine::Handle<T>& part, bool shown) {
    setActive(objectOf(part), shown);
}

}  // namespace screen_parts
