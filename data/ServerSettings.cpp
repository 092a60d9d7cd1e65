/*
 * Finds the server addresses and outside links and opens the links. Each look-up goes through
 * Resolve, which takes the first non-empty text from the command line, the environment and the
 * settings file. Server addresses are used as found, apart from the event server's closing slash.
 * Links fall back to a default, are trimmed and must pass a strict form check before openLink
 * hands them on. Nothing is cached but the command-line values and the opener, which are shared
 * static state.
 */
#include "data/ServerSettings.hpp"

#include <cstdlib>
#include <optional>
#include <utility>

#include "data/DBManager.hpp"
#include "data/JsonText.hpp"
#include "data/TextTrim.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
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
    // A member that is not a string, such as a number, counts as missing, just like a file that
    // cannot be read or parsed.
    const JsonText::Json* value = settings ? JsonText::member(*settings, member) : nullptr;
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Letters, digits and the few marks of a web address's path and query; no blank, quote, angle
// bracket, backslash or control character, so the text stays one plain address.
bool isPlainHttpsAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // The scheme must be in lower case and be followed by something; the bare scheme is refused.
    if (!url.starts_with(scheme) || url.size() == scheme.size()) {
        return false;
    }
    constexpr std::string_view marks = "-._~:/?#[]@!$&()*+,;=%";
    for (char c : url) {
        if (!isAsciiLetterOrDigit(c) && marks.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool isHostName(std::string_view host) {
    // At least one inner dot is required, so a single-word name such as "localhost" is refused, as
    // is an empty label in "a..b".
    if (host.empty() || host.find('.') == std::string_view::npos || host.front() == '.' ||
        host.back() == '.' || host.front() == '-' || host.find("..") != std::string_view::npos) {
        return false;
    }
    for (char c : host) {
        if (!isAsciiLetterOrDigit(c) && c != '.' && c != '-') {
            return false;
        }
    }
    return true;
}

bool isPlainMailAddress(std::string_view address) {
    const auto at = address.find('@');
    // Refusing an '@' in first place also guarantees that local is not empty, which front() and
    // back() below rely on.
    if (at == std::string_view::npos || at == 0 ||
        address.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    const std::string_view local = address.substr(0, at);
    if (local.front() == '.' || local.front() == '-' || local.back() == '.') {
        return false;
    }
    for (char c : local) {
        // '?', '&' and '%' are not among these marks: in a mailto link they would begin extra
        // fields or encoded characters instead of being part of the address.
        if (!isAsciiLetterOrDigit(c) &&
            std::string_view("._+-").find(c) == std::string_view::npos) {
            return false;
        }
    }
    return isHostName(address.substr(at + 1));
}

bool openLink(const std::string& url, const ServerSettings::LinkOpener& opener, const char* what) {
    // The address is empty here when the configured text failed its form check, since with nothing
    // configured the default is used.
    if (url.empty()) {
        engine::Log::error(std::string("no usable ") + what + " to open");
        return false;
    }
    return opener ? opener(url) : engine::Platform::openUrl(url);
}

}  // namespace

// The values are consulted on each look-up, so a call made later takes effect from the next
// request on.
void ServerSettings::SetCommandLine(std::string eventServer, std::string sheetEndpoint) {
    commandLineEventServer_ = std::move(eventServer);
    commandLineSheetEndpoint_ = std::move(sheetEndpoint);
}

std::string ServerSettings::Resolve(const std::string& commandLine, const char* variable,
                                    const char* member) {
    if (!commandLine.empty()) {
        return commandLine;
    }
    // A variable that is set but empty counts as not set, so the search goes on to the settings
    // file.
    if (const char* value = std::getenv(variable); value != nullptr && *value != 0) {
        return value;
    }
    return fromSettingsFile(member).value_or("");
}

std::string ServerSettings::EventServer() {
    std::string base = Resolve(commandLineEventServer_, kEventServerVariable, kEventServerMember);
    // A base ending "/api/kpr" becomes "/api/kpr/", so that "events_info" appended to it gives
    // "/api/kpr/events_info". An empty base stays empty, because a lone "/" would look configured.
    if (!base.empty() && base.back() != '/') {
        base += '/';
    }
    return base;
}

std::string ServerSettings::EventServerUrl(std::string_view request) {
    const std::string base = EventServer();
    // Without a base the request name must not be returned alone, as callers take an empty text to
    // mean that no server is configured.
    return base.empty() ? base : base + std::string(request);
}

std::string ServerSettings::SheetEndpoint() {
    return Resolve(commandLineSheetEndpoint_, kSheetEndpointVariable, kSheetEndpointMember);
}

void ServerSettings::SetLinksCommandLine(std::string storeListing, std::string supportMail) {
    commandLineStoreListing_ = std::move(storeListing);
    commandLineSupportMail_ = std::move(supportMail);
}

std::string ServerSettings::StoreListingUrl() {
    std::string url = Resolve(commandLineStoreListing_, kStoreListingVariable, kStoreListingMember);
    // The default replaces only an absent setting. A configured listing that fails the check below
    // gives an empty text, not the default.
    if (url.empty()) {
        url = kDefaultStoreListing;
    }
    // The trimmed view refers to url's characters, so it is copied into a string of its own before
    // url goes out of scope.
    const std::string_view listing = trimmed(url);
    return isPlainHttpsAddress(listing) ? std::string(listing) : std::string();
}

std::string ServerSettings::SupportMailUrl() {
    std::string mail = Resolve(commandLineSupportMail_, kSupportMailVariable, kSupportMailMember);
    if (mail.empty()) {
        mail = kDefaultSupportMail;
    }
    const std::string_view address = trimmed(mail);
    // The check sees the bare address, so a setting that already begins with "mailto:" is refused
    // for its colon.
    return isPlainMailAddress(address) ? "mailto:" + std::string(address) : std::string();
}

bool ServerSettings::OpenStoreListing() {
    return openLink(StoreListingUrl(), linkOpener_, "store listing");
}

bool ServerSettings::OpenSupportMail() {
    return openLink(SupportMailUrl(), linkOpener_, "support mail address");
}

// An empty opener brings back the platform's own handler, because openLink tests it before each
// use.
void ServerSettings::SetLinkOpener(LinkOpener opener) {
    linkOpener_ = std::move(opener);
}
