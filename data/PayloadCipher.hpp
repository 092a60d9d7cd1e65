#pragma once
// The cipher of the player-data store and of every server payload and reply: DES in ECB mode
// with PKCS7 padding over the UTF-8 bytes of a text, carried as standard Base64 with padding.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class PayloadCipher {
public:
    static constexpr std::size_t kKeySize = 8;

    /// A cipher with the given key bytes; none when the key is not 8 bytes or is one of DES's
    /// weak keys.
    static std::optional<PayloadCipher> withKey(std::string_view key);

    std::string encrypt(std::string_view text) const;
    /// None when the text is not Base64, not whole blocks, or its padding is wrong (which is
    /// what a wrong key nearly always gives).
    std::optional<std::string> decrypt(std::string_view base64) const;

private:
    explicit PayloadCipher(const std::array<std::uint8_t, kKeySize>& key) : key_(key) {}

    std::array<std::uint8_t, kKeySize> key_;
};
