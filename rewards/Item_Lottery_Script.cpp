/*
 * Switches a cell's look by activating the object whose index equals the prize kind and
 * deactivating the others. GetStatus works the kind out from those active flags, so no separate
 * value can disagree with the screen.
 */
#include "rewards/Item_Lottery_Script.hpp"

#include "screens/RequiredParts.hpp"

void Item_Lottery_Script::awake() {
    screen_parts::requireParts(*this, "Item_Lottery_Script", {{"Type", Type}});
}

void Item_Lottery_Script::SetStatus(int which) {
    for (size_t i = 0; i < Type.size(); ++i) {
        // An empty handle is skipped but keeps its index, so the later kinds do not shift.
        if (Type[i]) {
            Type[i]->setActive(static_cast<int>(i) == which);
        }
    }
}

int Item_Lottery_Script::GetStatus() const {
    int shown = -1;
    for (size_t i = 0; i < Type.size(); ++i) {
        if (Type[i] && Type[i]->activeSelf()) {
            shown = static_cast<int>(i);
        }
    }
    return shown;
}
