#pragma once
// A server's reply read the way the handlers read it: Base64 of the enciphered JSON object that
// carries a "status". When it cannot be read, the reason, so that the log can say why a reply
// counted as missing; the reason never holds the key or the deciphered text.

#include <optional>
#include <string>
#include <string_view>

#include "data/JsonText.hpp"

class DBManager;

struct ServerReply {
    /// The reply object; none when it cannot be read.
    std::optional<JsonText::Json> json;
    /// Why json is none ("it is not Base64", ...); empty when it was read.
    std::string problem;

    /// The body read with the store's cipher; without a store nothing can be deciphered.
    static ServerReply read(const DBManager* store, std::string_view body);
    /// The log line naming the address (without its query) and the problem.
    static std::string problemLine(std::string_view url, std::string_view problem);
};
