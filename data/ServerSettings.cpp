#include "data/ServerSettings.hpp"

#include <cstdlib>
#include <optional>
#include <utility>

#include "data/DBManager.hpp"
#include "data/JsonText.hpp"
#include "engine/Files.hpp"
#include "engine/Platform.hpp"

namespace {

// The settings file is read on each look-up: requests are few, and a file changed while the game
// runs is then used at once. The store reports a file that is not a JSON object when it starts,
// so a second report here would only repeat it.
std::optional<std::string> fromSettingsFile(const char* member) {
    const auto bytes =
        engine::Files::readAll(engine::Platform::packageDir() / DBManager::kSettingsFile);
    if (!bytes) {
        return std::nullopt;
    }
    const auto settings = JsonText::parseObject(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    const JsonText::Json* value = settings ? JsonText::member(*settings, member) : nullptr;
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

}  // namespace

void ServerSettings::SetCommandLine(std::string eventServer, std::string sheetEndpoint) {
    commandLineEventServer_ = std::move(eventServer);
    commandLineSheetEndpoint_ = std::move(sheetEndpoint);
}

std::string ServerSettings::Resolve(const std::string& commandLine, const char* variable,
                                    const char* member) {
    if (!commandLine.empty()) {
        return commandLine;
    }
    if (const char* value = std::getenv(variable); value != nullptr && *value != 0) {
        return value;
    }
    return fromSettingsFile(member).value_or("");
}

std::string ServerSettings::EventServer() {
    std::string base = Resolve(commandLineEventServer_, kEventServerVariable, kEventServerMember);
    if (!base.empty() && base.back() != '/') {
        base += '/';
    }
    return base;
}

std::string ServerSettings::EventServerUrl(std::string_view request) {
    const std::string base = EventServer();
    return base.empty() ? base : base + std::string(request);
}

std::string ServerSettings::SheetEndpoint() {
    return Resolve(commandLineSheetEndpoint_, kSheetEndpointVariable, kSheetEndpointMember);
}
