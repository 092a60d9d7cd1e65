#pragma once
// The event page. For now only what an event row hands it: the event's ranking reply and key.

#include <string>

#include "data/JsonText.hpp"
#include "engine/Component.hpp"

class Page_Events : public engine::Component {
public:
    /// The "events_data" reply of the event shown.
    static inline JsonText::Json json_data;
    /// The key of the event shown; kept after the page is gone.
    static inline std::string eventKey;
};
