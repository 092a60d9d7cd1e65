#include "resources/screens/UnitTemplates.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/UnitStrength.hpp"

namespace unit_templates {
namespace {

// The five families of enemies, each in plain, big and super big sizes (codes 3f, 3f+1, 3f+2).
struct Family {
    const char* picture;
    int cycle;
    int hitTick;
    float reach;
    float speed;
    const char* effect;
};
constexpr std::array<Family, 5> kFamilies{{
    {"enemy_normal", 4, 2, 1.0f, 0.8f, EffectNormal},
    {"enemy_fly", 4, 2, 1.2f, 1.1f, EffectFly},
    {"enemy_shooter", 5, 3, 2.8f, 0.7f, EffectShooter},
    {"enemy_quick", 3, 1, 0.9f, 1.5f, EffectQuick},
    {"enemy_strong", 6, 3, 1.2f, 0.6f, EffectStrong},
}};
constexpr std::array<float, 3> kSizeScale{1, 1.2f, 1.4f};
// From the third island on, enemies hit much harder than upgrades make heroes: they strike less
// often, so that heroes sent steadily still outnumber them at the front.
constexpr float kIslandPace = 0.4f;
constexpr int kFirstPacedIsland = 2;

int paced(int ticks, int island) {
    const int later = std::max(0, island - kFirstPacedIsland + 1);
    return static_cast<int>(std::lround(static_cast<float>(ticks) * (1 + kIslandPace * later)));
}
// Slower as they grow.
constexpr std::array<float, 3> kSizeSpeed{1, 0.9f, 0.8f};

// The isle of fire's bats burn instead of biting, and so does its dragon.
constexpr int kFireIsland = 6;
constexpr int kFireKind = 5;

// The boss: its island's last level's plain enemy, twice as hard-hitting and six times as
// hardy (three times for the burning dragon), slow and long-reaching.
constexpr float kBossAttack = 2;
constexpr float kBossBlood = 6;
constexpr float kBurnerBossBlood = 3;
constexpr std::array<int, Islands> kBossLevel{7, 10, 10, 10, 10, 10, 10, 10};

// Bosses whose blow lands at the front rather than at their feet: the thrown and falling ones.
bool bossEffectFlies(int island) {
    return island == 0 || island == 2 || island == 3 || island == 4;
}

}  // namespace

std::string HeroName(int hero) {
    return "UnitPrefab_Hero" + std::to_string(hero);
}

std::string EnemyName(int island, int kind) {
    return "UnitPrefab_Enemy" + std::to_string(island) + "_" + std::to_string(kind);
}

std::vector<int> EnemyKinds() {
    std::vector<int> kinds;
    for (int k = 0; k < 15; ++k) {
        kinds.push_back(k);
    }
    kinds.push_back(BossKind);
    return kinds;
}

UnitLook Hero(int hero) {
    UnitLook look;
    look.picture = "hero_" + std::to_string(hero);
    look.whichHero = hero;
    switch (hero) {
        case 1:  // the archer: shoots from behind the front
            look.cycle = 5;
            look.hitTick = 3;
            look.reach = 3;
            look.speed = 0.9f;
            look.effect = EffectArcher;
            break;
        case 2:  // the mage
            look.cycle = 6;
            look.hitTick = 3;
            look.reach = 2.5f;
            look.speed = 0.8f;
            look.effect = EffectMage;
            break;
        case 3:  // the healer: keeps behind the front and mends the heroes ahead
            look.isHeal = true;
            look.cycle = 6;
            look.hitTick = 3;
            look.reach = 2.5f;
            look.speed = 0.9f;
            look.effect = EffectHealer;
            look.effectFlies = false;
            break;
        case 4:  // the champion: slow, twice as strong
            look.size = 2.4f;
            look.barWidth = 1.8f;
            look.cycle = 5;
            look.hitTick = 2;
            look.reach = 1.2f;
            look.speed = 0.7f;
            look.effect = EffectChampion;
            break;
        default:  // the warrior
            look.cycle = 4;
            look.hitTick = 2;
            look.reach = 1;
            look.speed = 1;
            look.effect = EffectWarrior;
            break;
    }
    return look;
}

UnitLook Enemy(int island, int kind) {
    UnitLook look;
    look.isMe = false;
    if (kind == BossKind) {
        look.picture = "boss_" + std::to_string(island);
        look.size = 3.2f;
        look.barWidth = 2.4f;
        look.cycle = paced(6, island);
        look.hitTick = paced(4, island);
        look.reach = 1.6f;
        look.speed = 0.5f;
        look.effect = EffectBoss(island);
        look.effectFlies = bossEffectFlies(island);
        look.isBurner = island == kFireIsland;
        const unit_strength::Strength plain =
            unit_strength::Enemy(0, island, kBossLevel[static_cast<size_t>(island)]);
        look.attack = plain.attack * kBossAttack;
        // A burner never strikes but sets every hero near it on fire: it is the frailer boss.
        look.blood = plain.blood * (look.isBurner ? kBurnerBossBlood : kBossBlood);
        return look;
    }
    const Family& family = kFamilies[static_cast<size_t>(kind / 3)];
    const int grade = kind % 3;
    look.picture = family.picture;
    look.scale = kSizeScale[static_cast<size_t>(grade)];
    look.barWidth = 1.5f * look.scale;
    look.cycle = paced(family.cycle, island);
    look.hitTick = paced(family.hitTick, island);
    look.reach = family.reach;
    look.speed = family.speed * kSizeSpeed[static_cast<size_t>(grade)];
    look.effect = family.effect;
    look.isBurner = island == kFireIsland && kind == kFireKind;
    return look;
}

UnitLook TowerMe() {
    UnitLook look;
    look.picture = "tower_me";
    look.isTower = true;
    look.size = 5;
    look.barWidth = 3;
    return look;
}

UnitLook TowerEnemy() {
    UnitLook look = TowerMe();
    look.picture = "tower_enemy";
    look.isMe = false;
    return look;
}

std::vector<engine::Color> TowerTints() {
    return {
        {1, 0.93f, 0.82f, 1}, {0.86f, 1, 0.86f, 1}, {0.86f, 0.95f, 1, 1}, {0.92f, 0.88f, 1, 1},
        {1, 0.86f, 0.84f, 1}, {1, 0.9f, 0.95f, 1},  {1, 0.82f, 0.7f, 1},  {0.8f, 0.92f, 1, 1},
    };
}

std::string EffectBoss(int island) {
    return "EffectPrefab_Hit_Boss" + std::to_string(island);
}

}  // namespace unit_templates
