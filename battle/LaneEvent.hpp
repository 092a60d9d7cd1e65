#pragma once
// What the lane rules did to a unit, for its component to show: walks, motions, hits, heals,
// shields, deaths and the camera follow.

struct LaneUnit;

struct LaneEvent {
    enum class Kind {
        Walk,           // value: the x to walk to in one tick
        Fighting,       // came in reach of the other side
        Motion,         // motion: the new "mymotion" value, 1 at a cycle's start, else 2
        EffectRelease,  // value: seconds until the attack effect is released
        CameraFollow,   // value: the middle of the two fronts
        Hit,            // value: damage taken; shown: the number to show (0: none); source
        Absorbed,       // the shield took the hit
        ShieldBroke,    // the shield took its last hit
        Healed,         // value: hit points given
        Fatal,          // hit points reached 0: the unit dies shortly
        Removed,        // healed while at 0 or less: the unit leaves at once, without a soul
        Burned,         // set on fire
    };

    Kind kind;
    LaneUnit* unit = nullptr;
    float value = 0;
    float shown = 0;
    int motion = 0;
    /// The striker of a hit; null for burns and powers.
    LaneUnit* source = nullptr;
};
