/*
 * Decides the battle menu's choices from plain numbers and flags, so that each answer depends on
 * its arguments alone; the strip is the one part that keeps state. The unlock table drives
 * PlanUnlocks, while ChoosePassFeedback holds the same islands and levels in its own conditions.
 * Whoever moves a threshold has to change both.
 */
#include "battle/GameMenuRules.hpp"

#include <algorithm>
#include <cstdio>

namespace game_menu {

int ChosenLevel(int last_selected_course, bool is_new_passed, int levels, int course_passed) {
    // With 8 levels and course_passed at 9, the choice is 8. A last_selected_course of -1 stands
    // for no choice yet.
    if (last_selected_course == -1 || is_new_passed) {
        return std::min(levels, course_passed);
    }
    return last_selected_course;
}

std::optional<std::string> HeroCountNotice(int chosen, int minSoldierNumber, int maxSoldierNumber) {
    if (chosen > maxSoldierNumber) {
        return "最多只能選" + std::to_string(maxSoldierNumber) + "個英雄~";
    }
    if (chosen < minSoldierNumber) {
        return "至少要選" + std::to_string(minSoldierNumber) + "個英雄歐！";
    }
    return std::nullopt;
}

const std::array<UnlockRow, 6>& UnlockTable() {
    static const std::array<UnlockRow, 6> table{{
        {0, true, 2, 3, Sign::Hero3},
        {1, true, 3, 3, Sign::Hero4},
        {1, true, 4, 7, Sign::Hero5},
        {2, false, 2, 2, Sign::Weapon3},
        {3, false, 3, 6, Sign::Weapon4},
        {4, false, 4, 8, Sign::Weapon5},
    }};
    return table;
}

UnlockPlan PlanUnlocks(int island, int course_passed, const std::array<bool, 5>& unlockedSoldier,
                       const std::array<bool, 5>& unlockedWeapon) {
    UnlockPlan plan;
    // On island 1 with course_passed 3 and heroes 3 and 4 locked, hero 3 is unlocked and hero 4,
    // due at 7, gives the sign Hero5. Powers and heroes already unlocked give neither, so a later
    // visit repeats nothing.
    for (const UnlockRow& row : UnlockTable()) {
        if (row.island != island) {
            continue;
        }
        const auto& flags = row.hero ? unlockedSoldier : unlockedWeapon;
        if (flags[static_cast<size_t>(row.index)]) {
            continue;
        }
        if (course_passed < row.threshold) {
            plan.signs.push_back(row.sign);
        } else {
            (row.hero ? plan.heroes : plan.weapons).push_back(row.index);
        }
    }
    return plan;
}

PassFeedback ChoosePassFeedback(int last_passed_course, bool is_new_passed, bool is_new_passed_boss,
                                int island) {
    if (last_passed_course < 0) {
        return PassFeedback::None;
    }
    // The boss comes first, so a win that also matches an unlock level below still shows the
    // island information.
    if (is_new_passed && is_new_passed_boss) {
        return PassFeedback::IslandInfo;
    }
    const int c = last_passed_course;
    if (is_new_passed && ((island == 0 && c == 3) || (island == 1 && (c == 3 || c == 7)))) {
        return PassFeedback::HeroUnlockInfo;
    }
    if (is_new_passed &&
        ((island == 2 && c == 2) || (island == 3 && c == 6) || (island == 4 && c == 8))) {
        return PassFeedback::WeaponUnlockInfo;
    }
    return PassFeedback::PassAnimation;
}

void SuperPowerStrip::Refresh(int selected, int total) {
    // The inner max keeps the upper bound at 0 when total is 0; std::clamp needs bounds in order.
    total_ = total;
    // A stored choice beyond the powers on offer would move the strip past its last picture.
    which_ = std::clamp(selected, 0, std::max(total - 1, 0));
}

bool SuperPowerStrip::Next() {
    if (which_ + 1 > total_ - 1) {
        return false;
    }
    ++which_;
    return true;
}

bool SuperPowerStrip::Prev() {
    if (which_ - 1 < 0) {
        return false;
    }
    --which_;
    return true;
}

std::string TimeText(int seconds) {
    if (seconds <= 0) {
        return "--:--";
    }
    // 125 seconds read "02:05" and 6000 read "100:00". The largest int gives eight digits of
    // minutes, which still fit the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

std::string CardName(int type) {
    switch (type) {
        case 0:
            return "泡泡卡";
        case 1:
            return "血量卡";
        case 2:
            return "速行卡";
        case 3:
            return "重擊卡";
        default:
            return "不使用";
    }
}

}  // namespace game_menu
