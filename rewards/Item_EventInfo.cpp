/*
 * Opens an event's page through two requests in a row. Open sends the first, OnEventsMe sends the
 * second once the first reply reports success, and OnEventsData hands the ranking to Page_Events
 * through its static members before opening the page. Both replies pass through ReadReply and
 * IsSuccess. The loading cover goes up before the first request and stays until success or failure
 * takes it down.
 */
#include "rewards/Item_EventInfo.hpp"

#include <utility>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/GameManager.hpp"
#include "data/ServerReply.hpp"
#include "data/ServerSettings.hpp"
#include "engine/Log.hpp"
#include "rewards/Page_Events.hpp"
#include "screens/LoadingCoverScript.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

namespace {

constexpr const char* kDataEmpty = "data empty";
constexpr const char* kDataError = "data error";

}  // namespace

// The text is set before the row is activated, so the row does not appear with an earlier text.
void Item_EventInfo::Init(std::string key, std::string description) {
    eventKey = std::move(key);
    if (descriptionUGUI) {
        descriptionUGUI->setText(std::move(description));
    }
    object().setActive(true);
}

// A result here means only that the reply could be parsed; the server may still have refused the
// request, so both handlers ask IsSuccess next.
std::optional<JsonText::Json> Item_EventInfo::ReadReply(const std::string& url,
                                                        const std::optional<std::string>& reply) {
    if (!reply) {
        engine::Log::error(kDataEmpty);
        return std::nullopt;
    }
    ServerReply read = ServerReply::read(DBManager::instance.get(), *reply);
    if (!read.json) {
        engine::Log::error(ServerReply::problemLine(url, read.problem));
        engine::Log::error(kDataEmpty);
    }
    // When reading failed the moved optional is itself empty, so one return serves both outcomes.
    return std::move(read.json);
}

bool Item_EventInfo::IsSuccess(const JsonText::Json& reply) {
    const JsonText::Json* status = JsonText::member(reply, "status");
    return status != nullptr && JsonText::toInt(*status, 0) == 1;
}

void Item_EventInfo::awake() {
    screen_parts::requireParts(*this, "Item_EventInfo",
                               {{"descriptionUGUI", descriptionUGUI}, {"openButton", openButton}});
}

void Item_EventInfo::start() {
    openButton->onClick.add(this, [this] { Open(); });
}

void Item_EventInfo::Open() {
    const DBManager* store = DBManager::instance.get();
    // Checked before the cover opens, so this early return leaves no cover on the screen.
    if (store == nullptr) {
        engine::Log::error("Item_EventInfo: the player-data store does not exist; nothing is sent");
        return;
    }
    LoadingCoverScript::OpenLoadingCover();
    const std::string url = ServerSettings::EventServerUrl(GameManager::EventsMeRequest);
    // The url is captured by value because the reply can arrive after Open has returned.
    GameManager::UploadEventData(
        *this, url, store->GetEventdata(eventKey),
        [this, url](const std::optional<std::string>& reply) { OnEventsMe(url, reply); });
}

// Each failure exit must take the cover down, as nothing later would. On success it stays up for
// the second request.
void Item_EventInfo::OnEventsMe(const std::string& url, const std::optional<std::string>& reply) {
    const auto entry = ReadReply(url, reply);
    if (!entry) {
        LoadingCoverScript::LoadingFailAndClose();
        return;
    }
    if (!IsSuccess(*entry)) {
        engine::Log::error(kDataError);
        LoadingCoverScript::LoadingFailAndClose();
        return;
    }
    // A reply was read, so the store that deciphered it exists.
    const std::string dataUrl = ServerSettings::EventServerUrl(EventsDataRequest);
    GameManager::UploadEventData(
        *this, dataUrl, DBManager::instance->GetEventdata(eventKey),
        [this, dataUrl](const std::optional<std::string>& reply) { OnEventsData(dataUrl, reply); });
}

void Item_EventInfo::OnEventsData(const std::string& url, const std::optional<std::string>& reply) {
    auto ranking = ReadReply(url, reply);
    // The order of the tests matters: the ranking is dereferenced only when there is one.
    if (!ranking || !IsSuccess(*ranking)) {
        LoadingCoverScript::LoadingFailAndClose();
        return;
    }
    // The page takes its event from these static members, so they are set before it is opened.
    Page_Events::json_data = std::move(*ranking);
    Page_Events::eventKey = eventKey;
    LoadingCoverScript::CloseLoadingCover();
    UIController::openPage(Constants::events, &object(), UIController::TransitionFadeBlack);
}
