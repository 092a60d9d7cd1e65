/*
 * Draws PCG32 numbers and maps them to ranges, for two streams that each live in a function-local
 * static. Random and LooksRandom only forward to their own stream. Both streams start from fixed
 * values, so even an unseeded run repeats its draws when the calls come in the same order.
 */
#include "engine/Random.hpp"

namespace engine {
namespace {

RandomStream& playStream() {
    static RandomStream stream;
    return stream;
}

RandomStream& looksStream() {
    static RandomStream stream = [] {
        RandomStream s;
        s.seed(0x5eed100c5ULL);
        return s;
    }();
    return stream;
}

}  // namespace

// PCG32 (XSH RR): small, fast and fully specified.
std::uint32_t RandomStream::next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    // The mask matters when rotation is 0: a shift by 32 would be undefined, while a shift by 0
    // leaves the value as it is.
    return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
}

void RandomStream::seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period; seed 5 gives 11.
    increment_ = (seed << 1U) | 1U;
    next();
    state_ += seed;
    next();
}

int RandomStream::range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Widened before subtracting, since the span of two ints can overflow int. The product below
    // keeps its top half: for range(0, 6), a draw of 2147483648 gives 3.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>((next() * span) >> 32U));
}

float RandomStream::value() {
    return static_cast<float>(next() / 4294967295.0);
}

float RandomStream::range(float min, float max) {
    return min + (max - min) * value();
}

void Random::seed(std::uint64_t seed) {
    playStream().seed(seed);
}
std::uint32_t Random::next() {
    return playStream().next();
}
int Random::range(int min, int maxExclusive) {
    return playStream().range(min, maxExclusive);
}
float Random::range(float min, float max) {
    return playStream().range(min, max);
}
float Random::value() {
    return playStream().value();
}

void LooksRandom::seed(std::uint64_t seed) {
    looksStream().seed(seed);
}
int LooksRandom::range(int min, int maxExclusive) {
    return looksStream().range(min, maxExclusive);
}
float LooksRandom::range(float min, float max) {
    return looksStream().range(min, max);
}
float LooksRandom::value() {
    return looksStream().value();
}

}  // namespace engine
