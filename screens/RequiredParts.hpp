#pragma once
// The parts a component cannot work without. A component checks them once, in awake: when one
// is missing, it logs one line naming itself, its object and the missing parts, and disables
// itself, so a resource wired wrong shows at once instead of working halfway.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace screen_parts {

/// A named part and whether it is set; a list of parts is set when it has some and all are set.
struct RequiredPart {
    template <class T>
    RequiredPart(const char* partName, const engine::Handle<T>& part)
        : name(partName), set(static_cast<bool>(part)) {}
    template <class T>
    RequiredPart(const char* partName, const std::vector<engine::Handle<T>>& parts)
        : name(partName), set(!parts.empty()) {
        for (const auto& part : parts) {
            set = set && static_cast<bool>(part);
        }
    }

    const char* name;
    bool set;
};

/// Whether every part is set. Otherwise logs "<component> on <object>: part <name> is not set"
/// (all the missing ones on that line) and disables the component.
bool requireParts(engine::Component& component, std::string_view componentName,
                  std::initializer_list<RequiredPart> parts);

}  // namespace screen_parts
