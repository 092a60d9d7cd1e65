#pragma once
// The information panel of what a pass completed or unlocked: a finished book, a new island, a
// new hero or weapon. It sits hidden inside the course list and the battle menu until used.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

class Window_PassInfo : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.1f;

    /// The parent of all information panels.
    engine::Handle<engine::Object> Content;
    std::vector<engine::Handle<engine::Button>> closeWindowButton;
    engine::Handle<engine::CanvasGroup> CG;
    /// An unlock information is shown.
    bool isUnlock = false;

    // Book-completed panels, by book id 0 to 12.
    engine::Handle<engine::Object> TOEIC_GO, Harwell_GO, GEPT1_GO, GEPT2_GO, GEPT3_GO,
        Elementary_GO, Junior1_GO, Junior2_GO, Junior3_GO, Senior1_GO, Senior2_GO, Senior3_GO,
        TOEFL_GO;
    // Island-unlocked panels, by island id 1 to 7.
    engine::Handle<engine::Object> Island_B_GO, Island_C_GO, Island_D_GO, Island_E_GO, Island_F_GO,
        Island_G_GO, Island_H_GO;
    engine::Handle<engine::Object> Hero3_GO, Hero4_GO, Hero5_GO;
    engine::Handle<engine::Object> Weapon3_GO, Weapon4_GO, Weapon5_GO;

    /// Shows the panel of a completed book (isBook) or of an unlocked island; an id outside the
    /// table shows the window with no panel.
    void OpenInfo(int which, bool isBook);
    /// The hero unlocked by a level: (0, 3), (1, 3) and (1, 7).
    void OpenHeroUnlockInfo(int islandid, int course);
    /// The weapon unlocked by a level: (2, 2), (3, 6) and (4, 8).
    void OpenWeaponUnlockInfo(int islandid, int course);

    /// The book panel of an id, or empty.
    engine::Handle<engine::Object> BookPanel(int book_id) const;
    /// The island panel of an id, or empty.
    engine::Handle<engine::Object> IslandPanel(int island_id) const;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void HideAllPanels();
    void Show(const engine::Handle<engine::Object>& panel);
    void Close();
};
