#pragma once
// The events window: a row for every listed event, newest first, and the details of the newest
// event, listed or not. The list is the one the server client keeps.

#include <string>

#include "data/JsonText.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Label.hpp"

class Window_Events : public engine::Component {
public:
    /// The last "events_info" reply of status 1: "status" and the object "events_info" of events
    /// by key, in the server's order; null until one has arrived.
    static JsonText::Json json_data;

    engine::Handle<engine::Label> descriptionUGUI;          // the details, rich text
    engine::Handle<engine::Object> titleUGUI;               // shown while a row is listed
    engine::Handle<engine::Object> eventInfo_contentTrans;  // parent of the rows
    /// The row resource.
    std::string eventInfo_prefab = "ItemPrefab_EventInfo";

protected:
    void awake() override;
    void start() override;
};
