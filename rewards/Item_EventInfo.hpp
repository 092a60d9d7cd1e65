#pragma once
// A row of the events window. A tap fetches the learner's entry of the event and then its
// ranking, under the busy cover, and opens the event page; both requests belong to the row.

#include <optional>
#include <string>

#include "data/JsonText.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

class Item_EventInfo : public engine::Component {
public:
    static constexpr const char* EventsDataRequest = "events_data";

    engine::Handle<engine::Label> descriptionUGUI;
    engine::Handle<engine::Button> openButton;
    std::string eventKey;

    /// Keeps the event's key, sets the row's text and shows the row.
    void Init(std::string eventKey, std::string description);

    /// A reply of the event server deciphered and parsed. Nothing, or a reply that cannot be
    /// read, is logged (why it cannot, then "data empty") and gives none.
    static std::optional<JsonText::Json> ReadReply(const std::string& url,
                                                   const std::optional<std::string>& reply);
    /// Whether the reply's "status" is 1.
    static bool IsSuccess(const JsonText::Json& reply);

protected:
    void awake() override;
    void start() override;

private:
    void Open();
    void OnEventsMe(const std::string& url, const std::optional<std::string>& reply);
    void OnEventsData(const std::string& url, const std::optional<std::string>& reply);
};
