#pragma once
// A clip's length read from its file headers alone, for when no mixer is open to decode it.

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class ClipHeader {
public:
    /// Seconds of sound in a WAV or Ogg Vorbis file; nothing when the bytes are neither.
    static std::optional<double> lengthSeconds(std::span<const std::uint8_t> bytes);
    /// From the RIFF/WAVE "fmt " and "data" chunks (and "fact" for compressed formats).
    static std::optional<double> wavLengthSeconds(std::span<const std::uint8_t> bytes);
    /// From the identification header's rate and the last page's sample position.
    static std::optional<double> oggVorbisLengthSeconds(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
