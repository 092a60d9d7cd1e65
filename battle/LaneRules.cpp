/*
 * Runs the battle on plain unit records and reports what happened as events. A caller sorts the
 * sides or reports moves, then calls act for a unit; act compares its reach with the other side's
 * front and either emits a walk or goes on to attack, which strikes or heals. Damage from strikes
 * and burns passes through hit, where shields and death are settled. The fronts are cached until a
 * unit joins, leaves or moves, and the sorted order lets the searches through a side stop early.
 */
#include "battle/LaneRules.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kFastShortest = 4, kFastLongest = 10;
// Keeps the early end of a walk clear of the rounding of the distance bound.
constexpr float kBoundMargin = 1e-3f;

// Left squared because ordering needs no root; restBeyond takes the root when it needs a real
// distance. A learner's unit at x 0, y 3 is 30 from its point along the axis and gives 900 + 9 =
// 909.
float sortDistance2(const LaneUnit& u) {
    const float dx = u.laneX - (u.isMe ? LaneRules::MeSortX : LaneRules::EnemySortX);
    return dx * dx + u.laneY * u.laneY;
}

}  // namespace

// Keeps removals from reshaping a list while it is walked.
class LaneRules::Walk {
public:
    // Walks may nest, so they are counted, and only the last one to end compacts the lists.
    explicit Walk(LaneRules& rules) : rules_(rules) { ++rules_.walking_; }
    ~Walk() {
        if (--rules_.walking_ == 0 && rules_.leftDuringWalk_) {
            rules_.compact();
        }
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

private:
    LaneRules& rules_;
};

// The new unit stands first whatever its position, so the side no longer counts as sorted until
// sortSides runs. The largest height can only grow here; the sort measures it afresh.
void LaneRules::join(LaneUnit& unit) {
    if (unit.inLane) {
        return;
    }
    unit.inLane = true;
    auto& list = unit.isMe ? me_ : enemy_;
    list.insert(list.begin(), &unit);
    ++orderVersion_;
    float& maxAbsY = unit.isMe ? meMaxAbsY_ : enemyMaxAbsY_;
    maxAbsY = std::max(maxAbsY, std::fabs(unit.laneY));
    sorted_ = false;
    frontsKnown_ = false;
}

// Clearing inLane is what makes running walks skip the unit. Its pointer stays in the list until
// the outermost walk ends, so the unit must live at least that long. Taking a unit out keeps the
// others in order, so sorted_ stands.
void LaneRules::leave(LaneUnit& unit) {
    if (!unit.inLane) {
        return;
    }
    unit.inLane = false;
    frontsKnown_ = false;
    if (walking_ > 0) {
        leftDuringWalk_ = true;
        return;
    }
    auto& list = unit.isMe ? me_ : enemy_;
    list.erase(std::remove(list.begin(), list.end(), &unit), list.end());
    ++orderVersion_;
}

void LaneRules::compact() {
    leftDuringWalk_ = false;
    ++orderVersion_;
    for (auto* list : {&me_, &enemy_}) {
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [](const LaneUnit* u) { return !u->inLane; }),
                    list->end());
    }
}

// At index 0 this asks for the fields of unit 16 and for what unit 8 points to, whose own fields
// were asked for eight places earlier in a longer pass. Near the end of the list the requests
// simply stop.
void LaneRules::fetchAheadOf(const std::vector<LaneUnit*>& units, std::size_t i, FetchAhead fetch) {
    if (i + 2 * FetchDistance < units.size()) {
        fetch(*units[i + 2 * FetchDistance], Fetch::Fields);
    }
    if (i + FetchDistance < units.size()) {
        fetch(*units[i + FetchDistance], Fetch::Linked);
    }
}

void LaneRules::sortSides(void (*locate)(LaneUnit&), FetchAhead fetch) {
    Fronts sideFronts[2];
    for (auto* list : {&me_, &enemy_}) {
        const bool isMe = list == &me_;
        // The key once per unit, not once per comparison; the fronts in the same pass.
        keyed_.clear();
        float maxAbsY = 0;
        bool inside = true;
        Fronts& fronts = sideFronts[isMe ? 0 : 1];
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) {
            LaneUnit* u = (*list)[i];
            // Units lie scattered over the heap: loading the ones a few places on while this one
            // is read keeps a long side from waiting on each unit in turn.
            if (fetch != nullptr) {
                fetchAheadOf(*list, i, fetch);
            }
            if (locate != nullptr) {
                locate(*u);
            }
            const float d2 = sortDistance2(*u);
            keyed_.emplace_back(d2, u);
            maxAbsY = std::max(maxAbsY, std::fabs(u->laneY));
            // One unit on or outside the two sorting points makes this false for the whole side,
            // and restBeyond then refuses to end a search early.
            inside = inside && u->laneX > MeSortX && u->laneX < EnemySortX;
            fronts.take(*u, d2);
        }
        (isMe ? meMaxAbsY_ : enemyMaxAbsY_) = maxAbsY;
        (isMe ? meInside_ : enemyInside_) = inside;
        // Between two ticks the units hardly change places: most sorts find the order kept.
        const auto nearer = [](const auto& a, const auto& b) { return a.first < b.first; };
        // Skipping the rewrite also leaves orderVersion_ alone, so it does not signal a change
        // when the order is the same.
        if (std::is_sorted(keyed_.begin(), keyed_.end(), nearer)) {
            continue;
        }
        std::stable_sort(keyed_.begin(), keyed_.end(), nearer);
        for (size_t i = 0; i < keyed_.size(); ++i) {
            (*list)[i] = keyed_[i].second;
        }
        ++orderVersion_;
    }
    sorted_ = true;
    settleFronts(sideFronts[0], sideFronts[1]);
}

void LaneRules::Fronts::take(LaneUnit& u, float d2) {
    if (!u.inLane) {
        return;
    }
    any = true;
    least = std::min(least, u.laneX);
    // The lead is the first of equal ones in the sorted order: nearer first, then as listed.
    if (u.laneX > greatest || (u.laneX == greatest && lead != nullptr && d2 < leadDistance2)) {
        greatest = u.laneX;
        lead = &u;
        leadDistance2 = d2;
    }
}

void LaneRules::positionsChanged() {
    sorted_ = false;
    frontsKnown_ = false;
}

void LaneRules::refreshFronts() {
    Fronts sideFronts[2];
    for (auto* list : {&me_, &enemy_}) {
        // Not sorted since the units moved: the first of equal ones is the first listed.
        for (LaneUnit* u : *list) {
            sideFronts[list == &me_ ? 0 : 1].take(*u, 0);
        }
    }
    settleFronts(sideFronts[0], sideFronts[1]);
}

// With the default tower distance of 15, an empty learner's side has its front at 15 and an empty
// enemy side at -15, so units still have something to walk up to and fight.
void LaneRules::settleFronts(const Fronts& me, const Fronts& enemy) {
    meFront_ = me.any ? me.least : towerDistance_;
    enemyFront_ = enemy.any ? enemy.greatest : -towerDistance_;
    enemyLead_ = enemy.lead;
    frontsKnown_ = true;
}

float LaneRules::MaxPosition_me() {
    if (!frontsKnown_) {
        refreshFronts();
    }
    return meFront_;
}

float LaneRules::MaxPosition_enemy() {
    if (!frontsKnown_) {
        refreshFronts();
    }
    return enemyFront_;
}

LaneUnit* LaneRules::Max_enemy() {
    if (!frontsKnown_) {
        refreshFronts();
    }
    return enemyLead_;
}

// Cycles 4 to 10 become 3, 4, 4, 5, 5, 6 and 7; others come back unchanged.
int LaneRules::FastCycle(int cycle) {
    if (cycle < kFastShortest || cycle > kFastLongest) {
        return cycle;
    }
    if (cycle <= 5) {
        return cycle - 1;
    }
    return cycle <= 7 ? cycle - 2 : cycle - 3;
}

// The counter advances even for a frozen unit, but ice stops everything after it, burning
// included. Burn damage goes through hit, so a shield absorbs it too.
void LaneRules::act(LaneUnit& unit) {
    ++unit.counter;
    if (unit.isIced) {
        return;
    }
    if (unit.isBurning && unit.burnEvery > 0 && ++unit.burnTicks % unit.burnEvery == 0) {
        hit(unit, unit.burnDamage);
    }
    if (unit.isTower) {
        unit.isAttacking = true;
        return;
    }
    // A positive move_speed lowers x and a negative one raises it. A learner's unit at 10 with
    // speed 2 would step to 9.5; with a reach of 3 it fights once the enemy front is above 6.5.
    // laneX is not changed here: the Walk event carries the new x.
    const float next = unit.laneX - TickSeconds * unit.move_speed;
    const bool fights = unit.isMe ? MaxPosition_enemy() > next - unit.attact_distance
                                  : MaxPosition_me() < next + unit.attact_distance;
    if (!fights) {
        unit.isAttacking = false;
        unit.motion = 0;
        emit({LaneEvent::Kind::Walk, &unit, next});
        return;
    }
    if (!unit.isAttacking) {
        // Starting from 0 makes the first fighting tick the start of an attack cycle, wherever the
        // count stood while walking.
        unit.counter = 0;
        emit({LaneEvent::Kind::Fighting, &unit});
    }
    unit.isAttacking = true;
    if (unit.isBurner) {
        if (!unit.isMe) {
            burnAround(unit);
        }
        return;
    }
    attack(unit);
}

void LaneRules::attack(LaneUnit& unit) {
    if (!unit.isHeal && cameraFollows_) {
        emit({LaneEvent::Kind::CameraFollow, &unit, (MaxPosition_enemy() + MaxPosition_me()) / 2});
    }
    // The lower limit of 1 keeps the remainder below from dividing by zero. With a cycle of 4 and
    // attact_hit_cf 2, tick 0 sets motion 1 and announces the effect, tick 1 sets motion 2, and
    // tick 2 strikes or heals.
    const int cycle = std::max(1, unit.attact_frequence_cf);
    const int tick = unit.counter % cycle;
    // The motion is set again only when it changes: setting the same one does nothing.
    const int motion = tick == 0 ? 1 : 2;
    if (motion != unit.motion) {
        unit.motion = motion;
        LaneEvent event{LaneEvent::Kind::Motion, &unit};
        event.motion = motion;
        emit(event);
    }
    if (tick == 0) {
        emit({LaneEvent::Kind::EffectRelease, &unit,
              static_cast<float>(unit.motion_attact_cf) * TickSeconds});
    }
    if (tick != unit.attact_hit_cf) {
        return;
    }
    if (unit.isHeal) {
        healAround(unit);
    } else {
        strike(unit);
    }
}

bool LaneRules::restBeyond(bool isMe, float d2, float bound) const {
    // Every later unit is at least as far from the sorting point, so (all of them standing
    // between the two points) its x is bounded by that distance less the side's largest height.
    if (!sorted_ || !(isMe ? meInside_ : enemyInside_)) {
        return false;
    }
    const float maxAbsY = isMe ? meMaxAbsY_ : enemyMaxAbsY_;
    // For a hero at squared distance 909 on a side no higher than 3, the root of 900 is 30, so
    // every later hero has x 0 or more. For a bound of -1 the search can stop. The limit at 0
    // covers a unit nearer to its point than the largest height.
    const float reach = std::sqrt(std::max(0.0f, d2 - maxAbsY * maxAbsY));
    if (isMe) {
        return MeSortX + reach > bound + kBoundMargin;
    }
    return EnemySortX - reach < bound - kBoundMargin;
}

// Power left over from a kill goes on to the next target in reach. With power 10 against units
// with 4 and 20 hit points, the first is hit for 10 and dies, the second is hit for the remaining
// 6, and the strike ends there.
void LaneRules::strike(LaneUnit& unit) {
    float a = unit.attact_power;
    const bool isMe = unit.isMe;
    const float edge = isMe ? unit.laneX - unit.attact_distance - StrikeSlack
                            : unit.laneX + unit.attact_distance + StrikeSlack;
    Walk walk(*this);
    const auto& targets = side(!isMe);
    const size_t count = targets.size();
    for (size_t i = 0; i < count; ++i) {
        LaneUnit& target = *targets[i];
        const bool inReach = isMe ? target.laneX > edge : target.laneX < edge;
        if (!inReach) {
            if (restBeyond(!isMe, sortDistance2(target), edge)) {
                break;
            }
            continue;
        }
        // A unit whose hit points ran out is already dying: it takes nothing more.
        if (!target.inLane || target.blood_current <= 0) {
            continue;
        }
        float damage = a;
        // The flag is cleared with the first target hit, so only that hit is doubled.
        if (isMe && unit.isDoubleAttack) {
            damage = 2 * a;
            unit.isDoubleAttack = false;
        }
        const float before = target.blood_current;
        hit(target, damage, &unit);
        if (a < before) {
            break;
        }
        a -= before;
    }
}

// Shares one amount among the hurt units, front first. With power 10 and units missing 4 and 9,
// the first gets 4 and the second the remaining 6. The healer is in the same list, so it can heal
// itself.
void LaneRules::healAround(LaneUnit& healer) {
    float a = healer.heal_power;
    Walk walk(*this);
    const auto& own = side(healer.isMe);
    const size_t count = own.size();
    for (size_t i = 0; i < count && a > 0; ++i) {
        LaneUnit& target = *own[i];
        if (!target.inLane || target.blood_current <= 0) {
            continue;
        }
        const float missing = target.blood_total - target.blood_current;
        if (missing <= 0) {
            continue;
        }
        if (a < missing) {
            heal(target, a);
            break;
        }
        heal(target, missing);
        a -= missing;
    }
}

void LaneRules::burnAround(LaneUnit& burner) {
    Walk walk(*this);
    const auto& heroes = side(true);
    const size_t count = heroes.size();
    for (size_t i = 0; i < count; ++i) {
        LaneUnit& hero = *heroes[i];
        if (std::fabs(hero.laneX - burner.laneX) > BurnReach) {
            // Heroes come roughly in order of rising x. One too far below the burner may be
            // followed by others in reach, so only a hero too far above it can end the search.
            if (hero.laneX > burner.laneX &&
                restBeyond(true, sortDistance2(hero), burner.laneX + BurnReach)) {
                break;
            }
            continue;
        }
        if (hero.inLane && !hero.isBurning) {
            burn(hero, BurnFrequence, BurnBlood);
        }
    }
}

// act raises burnTicks before testing it, so with freq 3 the first damage falls on the third tick
// after this call. Burning a unit again replaces the old rate and damage and starts the count
// over.
void LaneRules::burn(LaneUnit& unit, int freq, float blood) {
    unit.isBurning = true;
    unit.burnEvery = std::max(1, freq);
    unit.burnDamage = blood;
    unit.burnTicks = 0;
    emit({LaneEvent::Kind::Burned, &unit});
}

void LaneRules::hit(LaneUnit& target, float amount, LaneUnit* source) {
    if (target.isBubble) {
        // The shield counts hits, not damage: with bubbleProtectNum 2 the first hit is absorbed,
        // and the second is absorbed and breaks it.
        const int left = target.bubbleProtectNum--;
        emit({LaneEvent::Kind::Absorbed, &target});
        if (left <= 1) {
            target.isBubble = false;
            emit({LaneEvent::Kind::ShieldBroke, &target});
        }
        return;
    }
    // The number shows what the hit took: never more than was left, never below nothing.
    const float shown = std::max(0.0f, std::min(amount, target.blood_current));
    LaneEvent event{LaneEvent::Kind::Hit, &target, amount, shown};
    event.source = source;
    emit(event);
    // Hit points may go below 0: a hit of 30 on a unit with 12 shows 12 and leaves -18. The dying
    // flag keeps a later hit on the same unit from emitting Fatal again.
    target.blood_current -= amount;
    if (target.blood_current <= 0 && !target.dying) {
        target.dying = true;
        emit({LaneEvent::Kind::Fatal, &target});
    }
}

void LaneRules::heal(LaneUnit& target, float amount) {
    if (!target.inLane || target.blood_current >= target.blood_total) {
        return;
    }
    // The event carries the whole amount even if the total cuts it short: 95 of 100 healed by 10
    // reports 10 and ends at 100. A unit at -18 healed by 10 is still at -8 and is removed.
    // healAround passes over units at 0 or less, so that case comes from other callers.
    target.blood_current += amount;
    emit({LaneEvent::Kind::Healed, &target, amount});
    target.blood_current = std::min(target.blood_current, target.blood_total);
    if (target.blood_current <= 0) {
        leave(target);
        emit({LaneEvent::Kind::Removed, &target});
    }
}

bool LaneRules::freeze(LaneUnit& unit) {
    if (unit.isBurner || unit.isBoss) {
        return false;
    }
    unit.isIced = true;
    return true;
}

// A unit that has already left its side passes through leave unchanged, so the result depends on
// isDie alone and lets a caller act on a death once.
bool LaneRules::die(LaneUnit& unit) {
    leave(unit);
    const bool first = !unit.isDie;
    unit.isDie = true;
    return first;
}
