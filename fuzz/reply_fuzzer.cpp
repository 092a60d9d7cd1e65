// Fuzzes what a reply handler does with a server's answer: decipher it, parse it, read its members
// leniently, and the text form written from it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/JsonText.hpp"
#include "data/PayloadCipher.hpp"

namespace {

using Json = JsonText::Json;

void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

// Every way the handlers read a member, on every member down to the rows of a ranking.
void readLikeTheHandlers(const Json& value, int depth) {
    (void)JsonText::toInteger(value);
    (void)JsonText::toInt(value);
    (void)JsonText::toText(value);
    (void)JsonText::toBool(value);
    if (depth == 0 || !value.is_structured()) {
        return;
    }
    for (const Json& member : value) {
        readLikeTheHandlers(member, depth - 1);
    }
    for (const char* key : {"status", "events_info", "events_me", "value", "profile", "me",
                            "event_num", "is_rewarded", "news", "date", "indexnews"}) {
        if (const Json* member = JsonText::member(value, key)) {
            readLikeTheHandlers(*member, depth - 1);
        }
    }
}

void readReply(std::string_view text) {
    const auto reply = JsonText::parseObject(text);
    if (!reply) {
        return;
    }
    readLikeTheHandlers(*reply, 4);
    // The text form of a parsed reply (the event-score upload sends one back) parses again and
    // is stable from then on.
    const std::string once = JsonText::write(*reply);
    const auto again = JsonText::parseObject(once);
    require(again.has_value());
    require(JsonText::write(*again) == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const PayloadCipher cipher = *PayloadCipher::withKey("TestKey8");
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // As it comes off the wire.
    if (const auto text = cipher.decrypt(input)) {
        readReply(*text);
    }
    // As the plain text of a reply: the cipher gives back exactly what it was given.
    const auto back = cipher.decrypt(cipher.encrypt(input));
    require(back.has_value() && *back == input);
    readReply(input);
    return 0;
}
