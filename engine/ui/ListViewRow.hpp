#pragma once
// What a recycling list view keeps on each row object it shows.

#include <string>

#include "engine/Component.hpp"

namespace engine {

class ListViewRow : public Component {
public:
    /// The list index the row shows now; -1 while it waits in the pool.
    int itemIndex = -1;
    /// Set by the row provider after its one-time set-up of a new row object.
    bool initialized = false;
    /// A number the provider may keep on the row (a unique index over grouped rows, say).
    int userIndex = 0;
    /// The template the row was made from; rows go back to that template's pool.
    std::string templateName;
};

}  // namespace engine
