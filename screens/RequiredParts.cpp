/*
 * Gathers the names of the unset parts into one string; an empty result leaves the component
 * untouched.
 */
#include "screens/RequiredParts.hpp"

#include <string>

#include "engine/Log.hpp"
#include "engine/Object.hpp"

namespace screen_parts {

bool requireParts(engine::Component& component, std::string_view componentName,
                  std::initializer_list<RequiredPart> parts) {
    std::string missing;
    int count = 0;
    for (const RequiredPart& part : parts) {
        if (!part.set) {
            // The count picks the separator here and the wording below: "part A is not set", but
            // "parts A, B are not set".
            missing += (count++ == 0 ? "" : ", ") + std::string(part.name);
        }
    }
    if (count == 0) {
        return true;
    }
    engine::Log::error(
        std::string(componentName) + " on " + component.object().name() + ": " +
        (count == 1 ? "part " + missing + " is not set" : "parts " + missing + " are not set"));
    component.setEnabled(false);
    return false;
}

}  // namespace screen_parts
