#pragma once
// The plain state of one battle unit that the lane rules read and change: its side, strength,
// attack cycle, shield, ice and burning, and where it stands. The unit component is one of these,
// so the rules work on units without knowing their objects, and tests work on bare ones.

struct LaneUnit {
    bool isMe = true;
    bool isBoss = false;
    bool isHeal = false;
    bool isTower = false;
    bool isAttacking = false;
    bool isIced = false;

    // ---- Kept by the lane ----
    // Next to the side (isMe), so that a pass over a whole side reads one place of each unit.
    /// Where the unit stands, as of the last tick (the walk tweens move it in between).
    float laneX = 0;
    float laneY = 0;
    /// In its side's list.
    bool inLane = false;
    /// Its hit points reached 0: the death is on its way and must not be armed again.
    bool dying = false;
    /// The "mymotion" last set: 0 walking, 1 a cycle's start, 2 the rest of the cycle.
    int motion = -1;
    /// Burning: every burnEvery ticks of its own it takes burnDamage.
    int burnEvery = 1;
    float burnDamage = 0;
    int burnTicks = 0;

    float blood_total = 10;
    float blood_current = 0;
    float attact_power = 3;
    int attact_frequence_cf = 4;
    float attact_distance = 1;
    /// Ticks from the start of the attack motion to the release of the attack effect.
    int motion_attact_cf = 1;
    /// The tick of the cycle on which the strike or heal lands.
    int attact_hit_cf = 1;
    float heal_power = 2;
    /// World units a second; negative for enemies once they start.
    float move_speed = 1;
    bool isDie = false;
    bool isBubble = false;
    bool isDoubleAttack = false;
    bool isAttackFast = false;
    bool isWalkFast = false;
    int bubbleProtectNum = 2;
    int WhichHero = -1;
    bool isBurner = false;
    bool isBurning = false;
    int counter = 0;
};
