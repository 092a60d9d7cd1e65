/*
 * Turns text into Base64 of DES-enciphered blocks and back through nettle. The constructor is
 * private, so a new key passes through withKey's checks first, and encrypt and decrypt need not
 * test des_set_key's answer again. Both build their own des_ctx on each call and change no member;
 * decrypt undoes encrypt's steps in reverse order.
 */
#include "data/PayloadCipher.hpp"

#include <nettle/base64.h>
#include <nettle/des.h>

#include <vector>

namespace {

constexpr std::size_t kBlock = DES_BLOCK_SIZE;

}  // namespace

std::optional<PayloadCipher> PayloadCipher::withKey(std::string_view key) {
    if (key.size() != kKeySize) {
        return std::nullopt;
    }
    std::array<std::uint8_t, kKeySize> bytes{};
    for (std::size_t i = 0; i < kKeySize; ++i) {
        bytes[i] = static_cast<std::uint8_t>(key[i]);
    }
    des_ctx probe;
    // des_set_key answers 0 for a weak key. The probe context serves only this test.
    if (des_set_key(&probe, bytes.data()) == 0) {
        return std::nullopt;
    }
    return PayloadCipher(bytes);
}

std::string PayloadCipher::encrypt(std::string_view text) const {
    // PKCS7: always 1 to 8 bytes of padding, each holding the padding's length.
    const std::size_t padding = kBlock - text.size() % kBlock;
    std::vector<std::uint8_t> data(text.begin(), text.end());
    // "hello" (5 bytes) gains three bytes of value 3; an 8-byte text gains a whole block of eight
    // 8s, so decrypt always has a padding byte to look at.
    data.insert(data.end(), padding, static_cast<std::uint8_t>(padding));

    des_ctx ctx;
    des_set_key(&ctx, key_.data());
    des_encrypt(&ctx, data.size(), data.data(), data.data());

    std::string out(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(out.data(), data.size(), data.data());
    return out;
}

std::optional<std::string> PayloadCipher::decrypt(std::string_view base64) const {
    // This size is an upper bound; the decoder puts the real count into length, and the buffer is
    // cut to that below.
    std::vector<std::uint8_t> data(BASE64_DECODE_LENGTH(base64.size()));
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    std::size_t length = data.size();
    if (base64_decode_update(&decoder, &length, data.data(), base64.size(), base64.data()) == 0 ||
        base64_decode_final(&decoder) == 0) {
        return std::nullopt;
    }
    if (length == 0 || length % kBlock != 0) {
        return std::nullopt;
    }
    data.resize(length);

    des_ctx ctx;
    des_set_key(&ctx, key_.data());
    des_decrypt(&ctx, data.size(), data.data(), data.data());

    const std::size_t padding = data.back();
    if (padding == 0 || padding > kBlock) {
        return std::nullopt;
    }
    for (std::size_t i = data.size() - padding; i < data.size(); ++i) {
        if (data[i] != padding) {
            return std::nullopt;
        }
    }
    return std::string(data.begin(), data.end() - static_cast<std::ptrdiff_t>(padding));
}
