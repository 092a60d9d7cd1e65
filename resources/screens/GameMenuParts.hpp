#pragma once
// Builders of the battle menu's pieces: a level button, a hero toggle with its lock, the
// hero-unlock animation, the bosses window, the notice about the number of heroes and the
// word-list cover with its auto-play switch; and the placing of an element for one orientation
// that the menu and the card pages share.

#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class ToggleGroup;
}  // namespace engine
class LevelButtonScript;
class Page_GameMenu;

namespace game_menu_build {

/// Where an element stands in one orientation: its anchors, its size beyond them and its position
/// from them.
struct Placement {
    engine::Vec2 min, max, size, position;
};
void place(engine::Object* o, const Placement& where);

/// The size of a level button's cell.
inline constexpr engine::Vec2 LevelCell{220, 270};
/// The side of a hero toggle.
inline constexpr float HeroCell = 130;

/// One level button of the choice group, centred at position from the top of parent.
LevelButtonScript* levelButton(engine::Object* parent, int index, engine::Vec2 position,
                               engine::ToggleGroup* group);

/// The hero toggle of index i, with its lock mark beside it in the page's lists.
void heroToggle(engine::Object* row, Page_GameMenu* page, int i, engine::Vec2 position);

/// The hero-unlock animation, hidden, placed over a toggle when it plays.
engine::Object* unlockAnimation(engine::Object* parent);

/// The bosses window filling parent, hidden, closed by its button.
engine::Object* bossesWindow(engine::Object* parent);

/// The notice about the number of heroes filling parent, hidden, closed by its button; the page
/// writes the notice.
void heroNotice(engine::Object* parent, Page_GameMenu* page);

/// The word-list cover filling parent: its title, close button, the list of the battle's words
/// and the auto-play switch.
void wordListCover(engine::Object* parent, Page_GameMenu* page);

}  // namespace game_menu_build
