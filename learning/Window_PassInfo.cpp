/*
 * Picks one information panel by id or by island and course, shows it alone and fades the window
 * in and out. The Open methods hide the old panels, then Show turns on the chosen one and the
 * window object, which leads to the fade in onEnable. Close fades back and, when isUnlock was set
 * by an unlock, lets the battle menu continue before the window switches itself off. isUnlock
 * therefore carries the kind of opening across to the closing.
 */
#include "learning/Window_PassInfo.hpp"

#include <iterator>

#include "battle/Page_GameMenu.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

namespace {

struct UnlockEntry {
    int islandid;
    int course;
    // A pointer to member names the panel without a window at hand, so the tables can be constants
    // shared by all windows.
    engine::Handle<engine::Object> Window_PassInfo::*panel;
};

constexpr UnlockEntry HeroUnlocks[] = {{0, 3, &Window_PassInfo::Hero3_GO},
                                       {1, 3, &Window_PassInfo::Hero4_GO},
                                       {1, 7, &Window_PassInfo::Hero5_GO}};
constexpr UnlockEntry WeaponUnlocks[] = {{2, 2, &Window_PassInfo::Weapon3_GO},
                                         {3, 6, &Window_PassInfo::Weapon4_GO},
                                         {4, 8, &Window_PassInfo::Weapon5_GO}};

template <size_t N>
engine::Handle<engine::Object> unlockPanel(const Window_PassInfo& window,
                                           const UnlockEntry (&table)[N], int islandid,
                                           int course) {
    for (const UnlockEntry& e : table) {
        // Both numbers have to match: island 1 with course 7 gives Hero5_GO, while island 1 with
        // course 5 matches no entry and ends in an empty handle.
        if (e.islandid == islandid && e.course == course) {
            return window.*e.panel;
        }
    }
    return nullptr;
}

}  // namespace

void Window_PassInfo::awake() {
    screen_parts::requireParts(*this, "Window_PassInfo",
                               {{"Content", Content},
                                {"closeWindowButton", closeWindowButton},
                                {"CG", CG},
                                {"TOEIC_GO", TOEIC_GO},
                                {"Harwell_GO", Harwell_GO},
                                {"GEPT1_GO", GEPT1_GO},
                                {"GEPT2_GO", GEPT2_GO},
                                {"GEPT3_GO", GEPT3_GO},
                                {"Elementary_GO", Elementary_GO},
                                {"Junior1_GO", Junior1_GO},
                                {"Junior2_GO", Junior2_GO},
                                {"Junior3_GO", Junior3_GO},
                                {"Senior1_GO", Senior1_GO},
                                {"Senior2_GO", Senior2_GO},
                                {"Senior3_GO", Senior3_GO},
                                {"TOEFL_GO", TOEFL_GO},
                                {"Island_B_GO", Island_B_GO},
                                {"Island_C_GO", Island_C_GO},
                                {"Island_D_GO", Island_D_GO},
                                {"Island_E_GO", Island_E_GO},
                                {"Island_F_GO", Island_F_GO},
                                {"Island_G_GO", Island_G_GO},
                                {"Island_H_GO", Island_H_GO},
                                {"Hero3_GO", Hero3_GO},
                                {"Hero4_GO", Hero4_GO},
                                {"Hero5_GO", Hero5_GO},
                                {"Weapon3_GO", Weapon3_GO},
                                {"Weapon4_GO", Weapon4_GO},
                                {"Weapon5_GO", Weapon5_GO}});
}

engine::Handle<engine::Object> Window_PassInfo::BookPanel(int book_id) const {
    // The position in this array is the book id, so the order is fixed: id 5 is Elementary_GO.
    // Inserting a panel in the middle would shift each id after it.
    const engine::Handle<engine::Object> Window_PassInfo::*panels[] = {
        &Window_PassInfo::TOEIC_GO,   &Window_PassInfo::Harwell_GO, &Window_PassInfo::GEPT1_GO,
        &Window_PassInfo::GEPT2_GO,   &Window_PassInfo::GEPT3_GO,   &Window_PassInfo::Elementary_GO,
        &Window_PassInfo::Junior1_GO, &Window_PassInfo::Junior2_GO, &Window_PassInfo::Junior3_GO,
        &Window_PassInfo::Senior1_GO, &Window_PassInfo::Senior2_GO, &Window_PassInfo::Senior3_GO,
        &Window_PassInfo::TOEFL_GO};
    // The 13 entries allow ids 0 to 12; the test comes first because the array access itself
    // checks nothing.
    if (book_id < 0 || book_id >= static_cast<int>(std::size(panels))) {
        return nullptr;
    }
    return this->*panels[book_id];
}

engine::Handle<engine::Object> Window_PassInfo::IslandPanel(int island_id) const {
    // Island 0 is open from the start: it has no unlock panel.
    const engine::Handle<engine::Object> Window_PassInfo::*panels[] = {
        &Window_PassInfo::Island_B_GO, &Window_PassInfo::Island_C_GO, &Window_PassInfo::Island_D_GO,
        &Window_PassInfo::Island_E_GO, &Window_PassInfo::Island_F_GO, &Window_PassInfo::Island_G_GO,
        &Window_PassInfo::Island_H_GO};
    // Ids start at 1 here, so the upper bound is included: id 7 reads entry 6, Island_H_GO, and id
    // 0 gives an empty handle.
    if (island_id < 1 || island_id > static_cast<int>(std::size(panels))) {
        return nullptr;
    }
    return this->*panels[island_id - 1];
}

void Window_PassInfo::start() {
    // The window can have several close buttons, and each of them runs the same Close.
    for (const auto& button : closeWindowButton) {
        if (button) {
            button->onClick.add(this, [this] { Close(); });
        }
    }
}

void Window_PassInfo::Close() {
    if (!CG) {
        return;
    }
    // Closing during the opening fade would otherwise leave one fade pulling the alpha to 1 and
    // another to 0.
    engine::Tweens::kill(CG.get());
    // The battle menu goes on with its pass animation when an unlock information closes; the
    // course list shows only book informations, which simply close.
    engine::UiTweens::fade(CG.get(), 0, FadeSeconds)->onComplete(this, [this] {
        // The flag is read before it is cleared below, and the menu is called while this window is
        // still active.
        if (isUnlock && Page_GameMenu::me) {
            Page_GameMenu::me->ShowPassAnimation();
        }
        isUnlock = false;
        object().setActive(false);
    });
}

void Window_PassInfo::onEnable() {
    if (CG) {
        engine::Tweens::kill(CG.get());
        // Close leaves the alpha at 0, so a window opened again has to be faded back up here.
        engine::UiTweens::fade(CG.get(), 1, FadeSeconds);
    }
}

void Window_PassInfo::HideAllPanels() {
    if (!Content) {
        return;
    }
    // A panel from the last opening stays active until it is switched off here, and would
    // otherwise show together with the new one.
    for (const auto& child : Content->children()) {
        child->setActive(false);
    }
}

void Window_PassInfo::Show(const engine::Handle<engine::Object>& panel) {
    if (panel) {
        // The panel is turned on before the window, so it is already in place when the fade
        // starts; with an empty handle the window still opens.
        panel->setActive(true);
    }
    object().setActive(true);
}

void Window_PassInfo::OpenInfo(int which, bool isBook) {
    HideAllPanels();
    if (isBook) {
        Show(BookPanel(which));
        return;
    }
    // Only the island branch sets the flag, so that closing the window resumes the pass animation.
    isUnlock = true;
    Show(IslandPanel(which));
}

void Window_PassInfo::OpenHeroUnlockInfo(int islandid, int course) {
    isUnlock = true;
    HideAllPanels();
    // Most levels have no table entry; such a pair opens the window with no panel, and closing it
    // still resumes the battle menu.
    Show(unlockPanel(*this, HeroUnlocks, islandid, course));
}

void Window_PassInfo::OpenWeaponUnlockInfo(int islandid, int course) {
    isUnlock = true;
    HideAllPanels();
    Show(unlockPanel(*this, WeaponUnlocks, islandid, course));
}

void Window_PassInfo::onDestroy() {
    if (CG) {
        // A fade still running would go on to its callback, which uses this window, so it is ended
        // along with the window.
        engine::Tweens::kill(CG.get());
    }
}
