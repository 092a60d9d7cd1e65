#pragma once
// The values of every battle unit template: picture, size, attack cycle, reach, pace, effect
// and flags per hero and enemy kind, the bosses' strength, and the template names the battle
// page's resource lists.

#include <string>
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
// The attack effects' resource names.
inline constexpr const char* EffectWarrior = "EffectPrefab_Hit_Warrior";
inline constexpr const char* EffectArcher = "EffectPrefab_Hit_Archer";
inline constexpr const char* EffectMage = "EffectPrefab_Hit_Mage";
inline constexpr const char* EffectHealer = "EffectPrefab_Hit_Healer";
inline constexpr const char* EffectChampion = "EffectPrefab_Hit_Champion";
inline constexpr const char* EffectNormal = "EffectPrefab_Hit_Normal";
inline constexpr const char* EffectFly = "EffectPrefab_Hit_Fly";
inline constexpr const char* EffectShooter = "EffectPrefab_Hit_Shooter";
inline constexpr const char* EffectQuick = "EffectPrefab_Hit_Quick";
inline constexpr const char* EffectStrong = "EffectPrefab_Hit_Strong";
/// Each island's boss has its own.
std::string EffectBoss(int island);

}  // namespace unit_templates
