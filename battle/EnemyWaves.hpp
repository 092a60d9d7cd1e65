#pragma once
// The rows of the enemy waves: which kind a row's code spawns (the random codes choose between
// two kinds) and at which height.

#include <optional>
#include <utility>

namespace enemy_waves {

constexpr int Enemy_Boss = 20;
constexpr float SpawnHalfHeight = 0.25f;
constexpr float BossHeight = 0.4f;
/// How far in front of the enemy tower a spawned enemy appears.
constexpr float SpawnOffsetX = 0.1f;

/// The two kinds of a random code (22 to 33); nothing for the other codes.
std::optional<std::pair<int, int>> RandomKinds(int code);
/// The kind a row's code spawns with the draw r (0 to 2): the first kind of a random code's
/// pair when r is below 1, else the second; the code itself when it is not random.
int KindOf(int code, float r);
/// Whether a row spawns the island's boss at its fixed height.
bool IsBossRow(bool onePass, int code);

}  // namespace enemy_waves
