#pragma once
// Tints the sprite of its own object with the shadow colour of the island being played.

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class Shadow_Color : public engine::Component {
public:
    /// The tint of an island the battle tables do not list.
    static constexpr engine::Color DefaultShadow{0, 0, 0, 0.5f};

protected:
    void start() override;
};
