#pragma once
// The badge of the chosen card type on the battle screen: each time it is shown during a battle
// it shows the battle's card type, and hides itself when the battle has no card.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class Card_Script : public engine::Component {
public:
    /// One picture per card type 0 to 3.
    std::vector<engine::Handle<engine::Object>> Cards;

protected:
    void awake() override;
    void onEnable() override;
};
