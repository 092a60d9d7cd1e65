#pragma once
// The battle menu's rules with many cases, free of screen objects: which level it chooses, the
// notice about the number of heroes, which heroes and super powers a visit unlocks or hints at,
// which feedback follows a won battle, the super-power strip and how best times read.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game_menu {

/// The level the menu chooses: the one chosen last on this visit, or the island's frontier
/// (never past its last level) on a first visit or after a new level was won.
int ChosenLevel(int last_selected_course, bool is_new_passed, int levels, int course_passed);

/// The notice for a number of chosen heroes outside min..max, or none when the battle may start.
std::optional<std::string> HeroCountNotice(int chosen, int minSoldierNumber, int maxSoldierNumber);

/// The hint signs of heroes and super powers still to come.
enum class Sign { Hero3, Hero4, Hero5, Weapon3, Weapon4, Weapon5 };

/// One row of the unlock table: on island, the hero (or super power) index comes with the
/// level threshold.
struct UnlockRow {
    int island;
    bool hero;
    int index;
    int threshold;
    Sign sign;
};
const std::array<UnlockRow, 6>& UnlockTable();

/// What one page start does for the island: the signs to show and the unlocks to make, in
/// table order (the last unlock of each kind is the one the menu animates).
struct UnlockPlan {
    std::vector<Sign> signs;
    std::vector<int> heroes;
    std::vector<int> weapons;
};
UnlockPlan PlanUnlocks(int island, int course_passed, const std::array<bool, 5>& unlockedSoldier,
                       const std::array<bool, 5>& unlockedWeapon);

/// What follows a won battle when the menu opens.
enum class PassFeedback { None, IslandInfo, HeroUnlockInfo, WeaponUnlockInfo, PassAnimation };
PassFeedback ChoosePassFeedback(int last_passed_course, bool is_new_passed, bool is_new_passed_boss,
                                int island);

/// The strip of super powers on offer, one shown at a time, with its two arrows.
class SuperPowerStrip {
public:
    /// Shows the chosen power among the first total ones; a choice outside them shows the
    /// nearest one on offer.
    void Refresh(int selected, int total);
    /// One step; false when there was nowhere to go (the choice stays).
    bool Next();
    bool Prev();

    int which() const { return which_; }
    int total() const { return total_; }
    bool prevShown() const { return which_ > 0; }
    bool nextShown() const { return which_ < total_ - 1; }

private:
    int which_ = 0;
    int total_ = 1;
};

/// A best time in seconds as mm:ss, each part at least two digits; "--:--" for none (0).
std::string TimeText(int seconds);

/// The name of a card type 0 to 3, "不使用" for none.
std::string CardName(int type);

}  // namespace game_menu
