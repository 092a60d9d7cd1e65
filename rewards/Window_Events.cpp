/*
 * Builds the window once, in start, from the shared json_data, so a reply that arrives later does
 * not change a window already built. Each key is looked up, filtered by isShow and by its dates,
 * and turned into a row under the content parent; the details then come from the first key,
 * whatever the filters said.
 */
#include "rewards/Window_Events.hpp"

#include "engine/Log.hpp"
#include "engine/ResourceCatalog.hpp"
#include "rewards/EventsText.hpp"
#include "rewards/Item_EventInfo.hpp"
#include "screens/RequiredParts.hpp"

JsonText::Json Window_Events::json_data;

void Window_Events::awake() {
    screen_parts::requireParts(*this, "Window_Events",
                               {{"descriptionUGUI", descriptionUGUI},
                                {"titleUGUI", titleUGUI},
                                {"eventInfo_contentTrans", eventInfo_contentTrans}});
}

void Window_Events::start() {
    const std::vector<std::string> keys = EventsText::KeysNewestFirst(json_data);
    bool listed = false;
    for (const std::string& key : keys) {
        // The result is dereferenced unchecked because the key was just taken from the same
        // json_data.
        const EventInfo event = *EventsText::Find(json_data, key);
        if (!event.isShow) {
            continue;
        }
        if (!event.hasDates()) {
            // A row is its dates as much as its name; one that cannot say them is left out.
            engine::Log::error("Window_Events: the event \"" + key +
                               "\" has no readable start or end; it is not listed");
            continue;
        }
        engine::Object* row =
            engine::ResourceCatalog::instantiate(eventInfo_prefab, eventInfo_contentTrans.get());
        auto* item = row != nullptr ? row->getComponent<Item_EventInfo>() : nullptr;
        if (item == nullptr) {
            engine::Log::error("Window_Events: " + eventInfo_prefab + " made no event row");
            continue;
        }
        item->Init(key, EventsText::RowText(event));
        // Set only once a row is filled in, so the title stays hidden when every event was skipped
        // or failed.
        listed = true;
    }
    titleUGUI->setActive(listed);
    if (!keys.empty()) {
        descriptionUGUI->setText(EventsText::Details(*EventsText::Find(json_data, keys.front())));
    }
}
