#pragma once
// The enemy tower's look: one template for every island, tinted as the island being played
// when it is created.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/world/SpriteRenderer.hpp"

class Tower_Enemy_Script : public engine::Component {
public:
    /// The tower's picture, and its tint by island id (the last one for islands beyond).
    engine::Handle<engine::SpriteRenderer> towerSprite;
    std::vector<engine::Color> islandTints;

    /// Shows the look of the island id.
    void ShowIsland(int island);

protected:
    void awake() override;
};
