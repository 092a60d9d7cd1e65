/*
 * Serves two news lists from memory over one POST route, choosing by the payload's "TP" field.
 * Tests replace the lists with the setters, which take the same lock the handler runs under, so a
 * list can change while the server is running.
 */
#include "tests/support/FakeSheetEndpoint.hpp"

namespace testing_support {

FakeSheetEndpoint::FakeSheetEndpoint(const std::string& key) : FakeEndpoint(key) {
    handle("POST", kPath, [this](const FakeRequest& request) -> std::optional<Json> {
        const auto payload = payloadObject(request);
        const Json* type = payload ? JsonText::member(*payload, "TP") : nullptr;
        // An absent or unreadable payload ends up as "" here and so gets the status 0 reply.
        const std::string tp = type != nullptr ? JsonText::toText(*type) : "";
        if (tp == "30") {
            return Json::object({{"status", 1}, {"news", itemsJson(news_)}});
        }
        if (tp == "50") {
            return Json::object(
                {{"status", 1}, {"date", indexNewsDate_}, {"indexnews", itemsJson(indexNews_)}});
        }
        return Json::object({{"status", 0}});
    });
    listen();
}

FakeSheetEndpoint::~FakeSheetEndpoint() {
    // Ends the server thread before the lists its handler reads are destroyed.
    stop();
}

void FakeSheetEndpoint::setNews(std::vector<FakeNewsItem> items) {
    std::lock_guard lock(stateMutex_);
    news_ = std::move(items);
}

void FakeSheetEndpoint::setIndexNews(std::string date, std::vector<FakeNewsItem> items) {
    // One lock covers date and items, so no reply pairs a new date with old items.
    std::lock_guard lock(stateMutex_);
    indexNewsDate_ = std::move(date);
    indexNews_ = std::move(items);
}

FakeEndpoint::Json FakeSheetEndpoint::itemsJson(const std::vector<FakeNewsItem>& items) {
    Json list = Json::array();
    for (const FakeNewsItem& item : items) {
        list.push_back(Json::object({{"title", item.title}, {"content", item.content}}));
    }
    return list;
}

}  // namespace testing_support
