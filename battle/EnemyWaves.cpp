/*
 * Turns a row's code into the kind to spawn, with a table of pairs for the random codes and the
 * code itself for the rest.
 */
#include "battle/EnemyWaves.hpp"

#include <array>

namespace enemy_waves {
namespace {

constexpr int kFirstRandom = 22;
// The pairs of codes 22 to 33.
constexpr std::array<std::pair<int, int>, 12> kRandomKinds{{
    {0, 12},
    {1, 13},
    {2, 14},
    {0, 3},
    {1, 4},
    {2, 5},
    {0, 6},
    {1, 7},
    {2, 8},
    {3, 6},
    {4, 7},
    {5, 8},
}};

}  // namespace

std::optional<std::pair<int, int>> RandomKinds(int code) {
    // The table is indexed from code 22: code 25 gives i = 3, the pair {0, 3}. New pairs go at the
    // end, or the codes after them change meaning.
    const int i = code - kFirstRandom;
    if (i < 0 || i >= static_cast<int>(kRandomKinds.size())) {
        return std::nullopt;
    }
    return kRandomKinds[static_cast<size_t>(i)];
}

int KindOf(int code, float r) {
    const auto pair = RandomKinds(code);
    if (!pair) {
        return code;
    }
    return r < 1 ? pair->first : pair->second;
}

bool IsBossRow(bool onePass, int code) {
    return onePass && code == Enemy_Boss;
}

}  // namespace enemy_waves
