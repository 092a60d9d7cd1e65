/*
 * Looks up the selected island's colour once, at start, and gives it to the sprite.
 */
#include "screens/Shadow_Color.hpp"

#include <optional>

#include "battle/TheGameData.hpp"
#include "engine/Object.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "screens/Page_Index.hpp"

namespace {

/// TheGameData.ShadowColorDictionary[islandId]; none when the table has no entry.
std::optional<engine::Color> shadowColorOfIsland(int islandId) {
    if (!TheGameData::me) {
        return std::nullopt;
    }
    const auto& table = TheGameData::me->ShadowColorDictionary;
    if (auto it = table.find(islandId); it != table.end()) {
        return it->second;
    }
    return std::nullopt;
}

}  // namespace

void Shadow_Color::start() {
    auto* sprite = object().getComponent<engine::SpriteRenderer>();
    // With no island selected the sprite keeps the colour it has; DefaultShadow is for a selected
    // island whose colour cannot be found.
    if (sprite == nullptr || !Page_Index::selectedIslandLevel) {
        return;
    }
    sprite->setColor(
        shadowColorOfIsland(Page_Index::selectedIslandLevel->id).value_or(DefaultShadow));
}
