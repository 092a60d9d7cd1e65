#pragma once
// The values of every battle unit template: picture, size, attack cycle, reach, pace, effect
// and flags per hero and enemy kind, the bosses' strength, and the template names the battle
// page's resource lists.

#include <string>
#include <utility>
#include <vector>

#include "engine/Math.hpp"

namespace unit_templates {

constexpr int Heroes = 5;
constexpr int Islands = 8;
constexpr int BossKind = 20;

struct UnitLook {
    std::string picture;
    engine::Color tint{1, 1, 1, 1};
    float size = 2;   // the picture's side, in world units
    float scale = 1;  // of the picture: the big and super big kinds
    float barWidth = 1.5f;
    bool isMe = true;
    bool isTower = false;
    bool isHeal = false;
    bool isBurner = false;
    int cycle = 4;
    int hitTick = 2;
    int motionTick = 1;
    float reach = 1;
    float speed = 1;
    std::string effect;
    bool effectFlies = true;
    int whichHero = -1;
    // Set only where the template decides the strength itself (the bosses).
    float attack = 0;
    float blood = 0;
};

std::string HeroName(int hero);
std::string EnemyName(int island, int kind);
/// The enemy kind codes that have templates: 0 to 14 and the boss.
std::vector<int> EnemyKinds();

UnitLook Hero(int hero);
UnitLook Enemy(int island, int kind);
UnitLook TowerMe();
UnitLook TowerEnemy();
/// The enemy tower's tint on each island.
std::vector<engine::Color> TowerTints();
/// The attack effects: resource name and picture.
std::vector<std::pair<std::string, std::string>> Effects();

}  // namespace unit_templates
