#pragma once
// One battle unit: a hero, an enemy, a boss or a tower. The controller's tick drives it; the lane
// rules decide what it does, and this component shows it: the walk and the grow-in, the attack
// motion and effect, the hit flash, the hit-point bar, damage and heal numbers, the shield, the
// ice block, burning, the card badge, and the death with its soul.
//
// Its own timers are tweens on its children c1 to c6 (c1 the ice, c2 the death's short delay, c3
// the removal after death, c5 the end of a hit flash), so they end with it. Burning follows the
// battle's tick, so it stops while the battle is paused. The attack effect and the card badge
// wait on free-standing delays bound to it.

#include <string>
#include <vector>

#include "battle/LaneUnit.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/world/SpriteRenderer.hpp"

namespace engine {
class Animator;
}  // namespace engine
struct LaneEvent;
class LaneRules;

class SoldierScript : public engine::Component, public LaneUnit {
public:
    static constexpr float GrowSeconds = 0.4f;
    static constexpr float DeathDelay = 0.05f;
    static constexpr float RemovalDelay = 0.2f;
    static constexpr float BarSeconds = 0.1f;
    static constexpr float EffectFlySeconds = 0.2f;
    static constexpr float StrikeFlash = 0.1f;
    /// The forest's boss hits harder to the eye: its targets flash longer.
    static constexpr float HeavyStrikeFlash = 0.3f;
    static constexpr int HeavyStrikeIsland = 1;
    static constexpr float IceFullSeconds = 3;
    static constexpr float CardEnlarge = 1.5f;
    static constexpr float FastWalkBonus = 0.5f;
    static constexpr float FastAnimationSpeed = 1.25f;
    static constexpr float ShowCardDelay = 0.5f;
    static constexpr float ShowCardSeconds = 0.2f;
    static constexpr int CardTypeBubble = 0, CardTypeBlood = 1, CardTypeSpeed = 2,
                         CardTypeAttack = 3;
    /// The flash's whitening of a sprite's colour: the colour a flashed sprite is set to.
    static constexpr engine::Color FlashColor{0.95f, 0.95f, 0.95f, 1};

    // ---- Resource ----
    /// Where the attack effect starts (may be empty: the unit's position + bullet_offset).
    engine::Handle<engine::Object> bullet_start_trans;
    engine::Vec2 bullet_offset{0, 0};
    bool isBulletFly = true;
    engine::Vec2 hitblood_offset{0, 1};
    /// The attack effect's resource name (may be empty: none).
    std::string hitEffectGO;
    bool isBulletFlyX = true;
    engine::SpriteMaterial material_attacked{"attacked", 0.75f};
    engine::SpriteMaterial material_normal{"normal", 0};
    float material_change_time = 0.15f;
    /// The animator with the state parameter "mymotion" (may be empty).
    engine::Handle<engine::Animator> anim;
    /// The hit-point bar, scaled across to the share left (may be empty).
    engine::Handle<engine::Object> bloodbarTrans;
    engine::Handle<engine::Object> healEffectGO;  // may be empty
    engine::Handle<engine::Object> BubbleGO;      // may be empty
    engine::Handle<engine::Object> iceGO;         // may be empty
    engine::Handle<engine::Object> iceTrans;      // may be empty
    engine::Handle<engine::Object> eye_Smile;     // may be empty
    /// The card badge of a hero and the card slot of the learner's tower (each may be empty).
    engine::Handle<engine::Object> CardTrans, card_position_trans, CardGO, CardScale;
    engine::Handle<engine::SpriteRenderer> CardCG;
    engine::Handle<engine::Object> Card_Attack_GO, Card_Speed_GO, Card_Speed_Particle;
    /// Where projectiles aimed at this unit end, relative to it (only x is used).
    engine::Vec2 HittedPosition{0, 0.5f};
    engine::Handle<engine::Object> burnedGO;  // may be empty

    // ---- Made by the unit ----
    std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
    engine::Handle<engine::Object> c1, c2, c3, c4, c5, c6;

    /// Strength of hero 0 to 4 from its upgrade level; counts the produced hero.
    void Init_Soldier(int idx);
    /// Strength of an enemy of that code on the island's level being played.
    void Init_Enemy(int idx);
    void Init_myTower();
    void Init_Tower();

    /// One tick of the unit.
    void action();
    /// Takes damage; type 1 marks a super power's hit. moveBackOffset is not used.
    void attacked(float attack_num, int type, float moveBackOffset, float m_change_time);
    void healed(float heal_num);
    /// Freezes the unit for time seconds when b is true (not burners or bosses).
    void SetIce(bool b, float time);

    // The four card effects of hero production.
    void EnableBubble(int num);
    void EnableDoubleBlood();
    void EnableWalkFast();
    void EnableDoubleAttack();
    /// The chosen card flies into the learner's tower.
    void TowerInsertCard();
    void AlphaCard(float a);

    /// A burner sets the learner's units near it on fire.
    void BurnHero();
    void BeBurned(int freq, float blood);

    /// Shows what the lane rules did (a unit's own or another's change).
    static void Show(const LaneEvent& event);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static SoldierScript* Of(LaneUnit* unit) { return static_cast<SoldierScript*>(unit); }
    /// Runs a change of the rules and shows what it did.
    template <class Change>
    static void ShowChange(LaneRules& rules, Change&& change);

    void showWalk(float x);
    void showMotion(int motion);
    void releaseEffectLater(float delay);
    void releaseEffect();
    void followCamera(float middle);
    void showHit(const LaneEvent& event);
    void flash(float changeTime);
    void showBar();
    float barShare() const;
    void showHealed(float amount);
    void dieLater();
    void die();
    void removeAtOnce();
    /// Leaves the controller's lists; a fallen tower decides the battle if nothing has.
    void leaveLists();
    void enlarge();
    /// Shows the badge of a card type (0 bubble, 1 blood, 2 speed, 3 attack).
    void showCard(int type);
    void destroyUnit();

    /// What the hit flash does with each of sprites, read from its name once: a unit struck by a
    /// crowd is flashed many times a tick.
    struct SpriteRole {
        bool keepsLook = false;
        bool isBar = false;
    };
    std::vector<SpriteRole> spriteRoles_;
    engine::PausedTweens icePaused_;
    engine::TweenRef barScale_, barColor_;
    /// How long the hit being taken flashes, when it is not a unit's strike.
    float pendingFlash_ = StrikeFlash;
    bool started_ = false;
};
