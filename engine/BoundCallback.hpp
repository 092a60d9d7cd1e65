#pragma once
// Callbacks bound to the object or component they work for: once that owner is freed, the
// callback does nothing. Tweens, sequences and listeners take an owner beside the callback and
// bind it with this; a service that keeps some other kind of callback binds it the same way.

#include <utility>

#include "engine/Handle.hpp"

namespace engine {

/// fn, made to do nothing once owner has been freed. A null owner counts as gone.
template <class F>
auto boundTo(const Tracked* owner, F fn) {
    return [owner = Handle<const Tracked>(owner), fn = std::move(fn)](auto&&... args) {
        if (owner) {
            fn(std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace engine
