#pragma once
// The battle-preparation menu. The pass feedback statics are left by the progress rules after a
// won battle and shown and cleared by the menu when it next starts.

#include "engine/Component.hpp"

class Page_GameMenu : public engine::Component {
public:
    /// The level to highlight: the newly unlocked one, the one just replayed, or 1 after a boss.
    static inline int last_passed_course = 0;
    /// The battle unlocked a new level.
    static inline bool is_new_passed = false;
    /// The battle was the island's boss level, won for the first time.
    static inline bool is_new_passed_boss = false;
    /// The level the menu showed last; -1 makes it start from the island's own choice.
    static inline int last_selected_course = -1;
    /// The hero or super power just unlocked, shown with an animation when step 2 opens; -1 none.
    static inline int unlock_hero_index = -1;
    static inline int unlock_weapon_index = -1;
};
