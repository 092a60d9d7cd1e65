#pragma once
// A picture that shows one of the twelve battle cards.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class Card_Big_All_Script : public engine::Component {
public:
    /// One picture per card id 0 to 11.
    std::vector<engine::Handle<engine::Object>> Cards;

    /// Shows the picture of card which and hides the others.
    void OpenCard(int which);

protected:
    void awake() override;
};
