/*
 * Works out a clip's length without decoding it, choosing the WAV or Ogg path by the first four
 * bytes. Both paths come down to sample frames divided by rate: WAV walks its chunks from the
 * front, while Ogg takes the rate from its first page and the position from its last usable one. A
 * missing header or a zero rate gives nothing rather than a length of 0.
 */
#include "engine/audio/ClipHeader.hpp"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Formats whose data holds whole sample frames of blockAlign bytes each.
constexpr std::uint16_t kWavPcm = 1;
constexpr std::uint16_t kWavFloat = 3;
constexpr std::uint16_t kWavExtensible = 0xFFFE;

constexpr size_t kOggPageHeaderSize = 27;

// Reads from the highest byte down: 44 AC 00 00 (hex) becomes 0xAC44, or 44100. It checks no
// bounds, so callers make sure that at + size lies within the bytes.
std::uint64_t readLittleEndian(std::span<const std::uint8_t> bytes, size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<size_t>(i)];
    }
    return value;
}

// Checks the bounds itself, so it may be asked about a position near or past the end.
bool hasTag(std::span<const std::uint8_t> bytes, size_t at, const char* tag) {
    const size_t length = std::strlen(tag);
    return at + length <= bytes.size() && std::memcmp(bytes.data() + at, tag, length) == 0;
}

}  // namespace

std::optional<double> ClipHeader::lengthSeconds(std::span<const std::uint8_t> bytes) {
    if (hasTag(bytes, 0, "RIFF")) {
        return wavLengthSeconds(bytes);
    }
    if (hasTag(bytes, 0, "OggS")) {
        return oggVorbisLengthSeconds(bytes);
    }
    return std::nullopt;
}

std::optional<double> ClipHeader::wavLengthSeconds(std::span<const std::uint8_t> bytes) {
    if (!hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    bool haveFormat = false, haveData = false, haveFact = false;
    std::uint16_t format = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    std::uint64_t dataBytes = 0, factFrames = 0;
    // Starts after "RIFF", the size and "WAVE". Positions are 64-bit, so a chunk size near 4 GiB
    // cannot wrap around; it moves past the end and stops the loop.
    for (std::uint64_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t size = readLittleEndian(bytes, at + 4, 4);
        const std::uint64_t body = at + 8;
        // Writers that stream set the data size before they know it; what is there counts.
        const std::uint64_t available = std::min<std::uint64_t>(size, bytes.size() - body);
        // The fields read below end at byte 14 of the body, inside the 16 demanded here.
        if (hasTag(bytes, at, "fmt ")) {
            if (available < 16) {
                return std::nullopt;
            }
            format = static_cast<std::uint16_t>(readLittleEndian(bytes, body, 2));
            rate = static_cast<std::uint32_t>(readLittleEndian(bytes, body + 4, 4));
            blockAlign = static_cast<std::uint16_t>(readLittleEndian(bytes, body + 12, 2));
            haveFormat = true;
        } else if (hasTag(bytes, at, "data")) {
            dataBytes = available;
            haveData = true;
        } else if (hasTag(bytes, at, "fact") && available >= 4) {
            factFrames = readLittleEndian(bytes, body, 4);
            haveFact = true;
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!haveFormat || !haveData || rate == 0) {
        return std::nullopt;
    }
    std::uint64_t frames = 0;
    if (format == kWavPcm || format == kWavFloat || format == kWavExtensible) {
        if (blockAlign == 0) {
            return std::nullopt;
        }
        // With 4-byte frames, 176400 data bytes are 44100 frames, or 1 s at a rate of 44100; a
        // partial frame at the end is dropped.
        frames = dataBytes / blockAlign;
    } else if (haveFact) {
        // In other formats blockAlign does not measure one sample frame, so the count comes from
        // "fact".
        frames = factFrames;
    } else {
        return std::nullopt;
    }
    return static_cast<double>(frames) / rate;
}

std::optional<double> ClipHeader::oggVorbisLengthSeconds(std::span<const std::uint8_t> bytes) {
    if (!hasTag(bytes, 0, "OggS") || bytes.size() < kOggPageHeaderSize) {
        return std::nullopt;
    }
    // The first page holds the identification header: 1, "vorbis", version, channels, rate.
    const size_t packet = kOggPageHeaderSize + bytes[26];
    // The 16 bytes reach just past the rate at packet + 12. With one entry in the segment table,
    // packet is 28 and the rate is at 40.
    if (packet + 16 > bytes.size() || bytes[packet] != 1 || !hasTag(bytes, packet + 1, "vorbis")) {
        return std::nullopt;
    }
    const auto rate = static_cast<std::uint32_t>(readLittleEndian(bytes, packet + 12, 4));
    const std::uint64_t serial = readLittleEndian(bytes, 14, 4);
    if (rate == 0) {
        return std::nullopt;
    }
    // The last page of the stream carries the position of its last sample.
    for (size_t at = bytes.size() - kOggPageHeaderSize + 1; at-- > 0;) {
        if (hasTag(bytes, at, "OggS") && readLittleEndian(bytes, at + 14, 4) == serial) {
            const auto granule = static_cast<std::int64_t>(readLittleEndian(bytes, at + 6, 8));
            // A page on which no packet ends has position -1, so the search goes on to an earlier
            // one. Position 96000 at a rate of 48000 gives 2 s.
            if (granule >= 0) {
                return static_cast<double>(granule) / rate;
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine
