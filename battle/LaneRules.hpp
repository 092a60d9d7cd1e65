#pragma once
// The battle lane without its objects: the two sides' units, front first, with their fronts; one
// tick of a unit (walk or fight, the attack cycle, strikes with the damage carried over, heals);
// hits with shields, heals, ice, burning and deaths. Each change is handed back as a LaneEvent
// for the unit's component to show.
//
// Removals during a walk of a list only mark the unit; the list is compacted when the walk ends,
// so every walk sees the list as it was when it began and skips the units that have left it.

#include <cstddef>
#include <utility>
#include <vector>

#include "battle/LaneEvent.hpp"
#include "battle/LaneUnit.hpp"

class LaneRules {
public:
    static constexpr float TickSeconds = 0.25f;
    /// The strike reach's slack beyond a unit's reach, and the burn's horizontal reach.
    static constexpr float StrikeSlack = 0.5f;
    static constexpr float BurnReach = 5;
    /// The sides are sorted by the distance from these points on the x axis.
    static constexpr float EnemySortX = 30;
    static constexpr float MeSortX = -30;
    /// The camera follows the fronts when they are further than this from it.
    static constexpr float CameraSlack = 6;
    static constexpr int BurnFrequence = 1;
    static constexpr float BurnBlood = 5;

    /// The towers stand at +d (the learner's) and -d (the enemy's); the fronts of empty sides.
    void setTowerDistance(float d) { towerDistance_ = d; }
    float towerDistance() const { return towerDistance_; }

    /// Whether fighting units ask the camera to follow the fronts (off while the learner has it).
    void setCameraFollows(bool follows) { cameraFollows_ = follows; }
    bool cameraFollows() const { return cameraFollows_; }

    /// Puts the unit at the front of its side.
    void join(LaneUnit& unit);
    /// Takes the unit out of its side; a unit not in it is left alone.
    void leave(LaneUnit& unit);
    const std::vector<LaneUnit*>& side(bool isMe) const { return isMe ? me_ : enemy_; }
    /// Changes whenever a side's order or members change.
    long orderVersion() const { return orderVersion_; }

    /// A pass over many units starts loading each a few places before it reaches it: first the
    /// unit's own fields, then, half as far ahead, what those fields point to.
    enum class Fetch { Fields, Linked };
    using FetchAhead = void (*)(const LaneUnit&, Fetch);
    static constexpr std::size_t FetchDistance = 8;
    /// Asks fetch for the units ahead of units[i].
    static void fetchAheadOf(const std::vector<LaneUnit*>& units, std::size_t i, FetchAhead fetch);

    /// Orders each side by the distance from its sorting point, nearest (furthest ahead) first;
    /// equal distances keep their order. locate, when given, first sets each unit's laneX and
    /// laneY, in the same pass (as positionsChanged would have them read); fetch, when given,
    /// loads ahead what locate reads.
    void sortSides(void (*locate)(LaneUnit&) = nullptr, FetchAhead fetch = nullptr);
    /// Tells the rules that units have moved: the fronts are computed again when next asked.
    void positionsChanged();

    /// The least x of the learner's units (from 200 down); the tower distance when none.
    float MaxPosition_me();
    /// The greatest x of the enemy units (from -200 up); minus the tower distance when none.
    float MaxPosition_enemy();
    /// The enemy unit furthest ahead, the first of equal ones; null when none.
    LaneUnit* Max_enemy();

    /// One tick of the unit: counts, then walks or fights (strikes, heals or burns).
    void act(LaneUnit& unit);
    /// A hit of amount; the shield takes it whole when up. source: the striker, or null.
    void hit(LaneUnit& target, float amount, LaneUnit* source = nullptr);
    /// Heals up to the unit's total; a unit still at 0 or less afterwards leaves at once.
    void heal(LaneUnit& target, float amount);
    /// Freezes the unit; burners and bosses cannot be frozen. Whether it froze.
    static bool freeze(LaneUnit& unit);
    static void thaw(LaneUnit& unit) { unit.isIced = false; }
    /// A burner sets every learner's unit within reach that is not yet burning on fire.
    void burnAround(LaneUnit& burner);
    /// Sets the unit on fire: every freq ticks of its own it takes blood.
    void burn(LaneUnit& unit, int freq, float blood);
    /// The death of a unit whose hit points ran out: it leaves its side. True the first time.
    bool die(LaneUnit& unit);
    /// A cycle of 4 to 10 ticks made shorter for a fast attacker.
    static int FastCycle(int cycle);

    /// What the calls did, in order, until dropped.
    const std::vector<LaneEvent>& events() const { return events_; }
    /// Forgets the events from that index on (those shown by a caller).
    void dropEventsFrom(std::size_t first) { events_.resize(first); }

private:
    void strike(LaneUnit& unit);
    void healAround(LaneUnit& healer);
    void attack(LaneUnit& unit);
    void emit(LaneEvent event) { events_.push_back(event); }
    void refreshFronts();
    void compact();
    /// Whether every unit of the side after one at squared sorting distance d2 stands beyond
    /// bound: below it for enemies, above it for heroes.
    bool restBeyond(bool isMe, float d2, float bound) const;

    class Walk;

    std::vector<LaneUnit*> me_, enemy_;
    std::vector<std::pair<float, LaneUnit*>> keyed_;
    long orderVersion_ = 0;
    std::vector<LaneEvent> events_;
    float towerDistance_ = 15;
    int walking_ = 0;
    bool leftDuringWalk_ = false;
    /// A side's fronts: its least and greatest x among the units in it (searched from 200 in),
    /// and the unit furthest ahead.
    struct Fronts {
        static constexpr float Search = 200;
        bool any = false;
        float least = Search;
        float greatest = -Search;
        LaneUnit* lead = nullptr;
        float leadDistance2 = 0;

        /// Counts the unit in, d2 being its sorting distance, in the side's order.
        void take(LaneUnit& u, float d2);
    };
    /// Keeps the fronts found; an empty side's is its tower's place as of now.
    void settleFronts(const Fronts& me, const Fronts& enemy);
    bool frontsKnown_ = false;
    float meFront_ = 0, enemyFront_ = 0;
    LaneUnit* enemyLead_ = nullptr;
    // Set by the sort and lost by any join or move: only then can a walk stop early.
    bool sorted_ = false;
    bool cameraFollows_ = true;
    float meMaxAbsY_ = 0, enemyMaxAbsY_ = 0;
    bool meInside_ = false, enemyInside_ = false;
};
