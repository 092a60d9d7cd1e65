#pragma once
// The engine's seedable random source. The mapping to ranges is our own, so a seed gives the same
// draws with every standard library.

#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(std::uint64_t seed);
    /// Uniform integer from min to maxExclusive - 1; min when the range is empty.
    static int range(int min, int maxExclusive);
    /// Uniform float from min to max, both included.
    static float range(float min, float max);
    /// Uniform float from 0 to 1, both included.
    static float value();
    static std::uint32_t next();
};

}  // namespace engine
