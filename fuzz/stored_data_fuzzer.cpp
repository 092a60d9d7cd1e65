// Fuzzes the stored player data: whatever the preference "data" holds, the store starts with a
// whole document, a session's changes keep the amounts sound, and the next launch reads back
// exactly what was written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/PayloadCipher.hpp"
#include "data/PlayerDocument.hpp"

namespace {

void require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

const std::vector<PlayerDocument::StartingCurrency> kCurrencies{{"gold", 200}, {"diamond", 5}};

std::string fixedId() {
    return "0123456789abcdef0123456789abcdef";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const PayloadCipher cipher = *PayloadCipher::withKey("TestKey8");
    if (size == 0) {
        return 0;
    }
    // The first byte says whether the rest is stored enciphered (the store's setting).
    const bool enciphered = (data[0] & 1) != 0;
    const std::string_view stored(reinterpret_cast<const char*>(data + 1), size - 1);

    PlayerDocument document;
    if (document.read(stored, enciphered ? &cipher : nullptr) ==
        PlayerDocument::ReadResult::Unreadable) {
        require(document.json().empty());
    }
    require(document.complete(kCurrencies, fixedId));
    require(document.holds("gold") && document.holds("diamond"));
    require(!document.topText(PlayerDocument::kDbid).empty());

    // A session: a grant, a loss, a purchase, an upgrade and a new name.
    document.increaseFunds("gold", 120);
    require(document.increaseFunds("gold", -50) >= 0);
    const int goldBefore = document.funds("gold").amount;
    const bool paid = document.pay({{"gold", 100}, {"diamond", 2}});
    require(paid ? document.funds("gold").amount == goldBefore - 100
                 : document.funds("gold").amount == goldBefore);
    const int level = document.playerData("hero0_level");
    if (level < 2147483647) {
        require(document.increasePlayerData("hero0_level", 1) == level + 1);
    }
    require(document.setTopText(PlayerDocument::kName, "小明\n\"引號\""));
    require(!document.setTopText(PlayerDocument::kCurrency, "x"));

    // The next launch.
    const std::string text = document.text();
    PlayerDocument next;
    const std::string written = enciphered ? cipher.encrypt(text) : text;
    require(next.read(written, enciphered ? &cipher : nullptr) ==
            PlayerDocument::ReadResult::Loaded);
    require(next.complete(kCurrencies, fixedId));
    require(next.text() == text);
    require(next.topText(PlayerDocument::kName) == "小明\n\"引號\"");
    return 0;
}
