/*
 * Reads a reply in stages, from store to deciphering to parsing to the "status" member, and stops
 * at the first that fails, so the problem names the earliest cause. Failures leave through
 * unreadable, which pairs a reason with no JSON, and problemLine makes a log line of such a
 * reason.
 */
#include "data/ServerReply.hpp"

#include <nettle/base64.h>

#include <vector>

#include "data/DBManager.hpp"

namespace {

// Asked only once deciphering failed, to tell a page that is no reply at all (an error page of a
// proxy, say) from a reply enciphered with another key.
bool isBase64(std::string_view text) {
    std::vector<std::uint8_t> bytes(BASE64_DECODE_LENGTH(text.size()));
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    std::size_t length = bytes.size();
    return base64_decode_update(&decoder, &length, bytes.data(), text.size(), text.data()) != 0 &&
           base64_decode_final(&decoder) != 0;
}

ServerReply unreadable(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

}  // namespace

ServerReply ServerReply::read(const DBManager* store, std::string_view body) {
    if (store == nullptr) {
        return unreadable("there is no player-data store to decipher it");
    }
    if (body.empty()) {
        return unreadable("it is empty");
    }
    const auto text = store->Decrypt(body);
    if (!text) {
        return unreadable(isBase64(body) ? "it does not decipher with the store key"
                                         : "it is not Base64");
    }
    auto json = JsonText::parseObject(*text);
    if (!json) {
        return unreadable("its deciphered text is not a JSON object");
    }
    // Only the presence of "status" is tested; its value, even one reporting an error, is left to
    // the caller.
    if (JsonText::member(*json, "status") == nullptr) {
        return unreadable("it has no \"status\"");
    }
    return {std::move(json), ""};
}

std::string ServerReply::problemLine(std::string_view url, std::string_view problem) {
    // An address ending "/list?id=7" is logged up to "/list"; without a '?', find gives npos and
    // substr keeps the whole address.
    return "server reply from " + std::string(url.substr(0, url.find('?'))) +
           " cannot be read: " + std::string(problem);
}
