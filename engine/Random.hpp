#pragma once
// The engine's seedable random sources. The mapping to ranges is our own, so a seed gives the same
// draws with every standard library.
//
// Two independent streams: `Random` decides what happens (spawns, shuffles, answer places) and
// `LooksRandom` only how things look (particles, shakes, jitter). Drawing from one never moves the
// other, so turning an effect off cannot change an outcome.

#include <cstdint>

namespace engine {

/// One PCG32 stream with the range mapping both sources share.
class RandomStream {
public:
    void seed(std::uint64_t seed);
    std::uint32_t next();
    /// Uniform integer from min to maxExclusive - 1; min when the range is empty.
    int range(int min, int maxExclusive);
    /// Uniform float from min to max, both included.
    float range(float min, float max);
    /// Uniform float from 0 to 1, both included.
    float value();

private:
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
    std::uint64_t increment_ = 0xda3e39cb94b95bdbULL;
};

/// The source of play: whatever changes what happens.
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

/// The source of looks: effects only.
class LooksRandom {
public:
    static void seed(std::uint64_t seed);
    static int range(int min, int maxExclusive);
    static float range(float min, float max);
    static float value();
};

}  // namespace engine
