#pragma once
// The events window. So far only the list of events that it shows, which the server client keeps.

#include "data/JsonText.hpp"
#include "engine/Component.hpp"

class Window_Events : public engine::Component {
public:
    /// The last "events_info" reply of status 1: "status" and the object "events_info" of events
    /// by key, in the server's order; null until one has arrived.
    static JsonText::Json json_data;
};
