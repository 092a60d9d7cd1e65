#include "engine/Random.hpp"

namespace engine {
namespace {

// PCG32 (XSH RR): small, fast and fully specified.
struct Pcg32 {
    std::uint64_t state = 0x853c49e6748fea9bULL;
    std::uint64_t increment = 0xda3e39cb94b95bdbULL;

    std::uint32_t next() {
        const std::uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rotation = static_cast<std::uint32_t>(old >> 59U);
        return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
    }
};

Pcg32& generator() {
    static Pcg32 g;
    return g;
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    auto& g = generator();
    g.state = 0;
    g.increment = (seed << 1U) | 1U;
    g.next();
    g.state += seed;
    g.next();
}

std::uint32_t Random::next() {
    return generator().next();
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>((next() * span) >> 32U));
}

float Random::value() {
    return static_cast<float>(next() / 4294967295.0);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
