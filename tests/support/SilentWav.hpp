#pragma once
// Sound files for tests that need clips of a known length but not their sound.

#include <cstdint>
#include <vector>

namespace testing_support {

/// A silent mono 16-bit PCM WAV file of that many seconds, at 8000 frames a second.
std::vector<std::uint8_t> silentWav(double seconds);

}  // namespace testing_support
