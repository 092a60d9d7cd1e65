#pragma once
// The strength of heroes, enemies and towers from their upgrade level, the island and the level
// being played. Every product is taken in single precision and cut towards zero.

namespace unit_strength {

struct Strength {
    float attack = 0;
    float blood = 0;
    float heal = 0;  // heroes that heal; 0 for the others
};

/// Hero 0 to 4 at an upgrade level; any other index counts as hero 0.
Strength Hero(int idx, int level);
/// An enemy of a kind code on an island's level; unknown codes take the plain factors.
Strength Enemy(int code, int island, int level);
/// The island's share of an enemy's strength: 0, 12, 25, 50, 70 for islands 0 to 4, else 75.
int IslandBonus(int island);
float MyTower(int upgrade);
float EnemyTower(int island, int level);

}  // namespace unit_strength
