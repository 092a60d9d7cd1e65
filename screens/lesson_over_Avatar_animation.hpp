#pragma once
// An avatar that drops into its place a moment after it is shown, from wherever its resource
// put it.

#include "engine/Component.hpp"

class lesson_over_Avatar_animation : public engine::Component {
public:
    static constexpr double DropDelay = 0.5;
    static constexpr double DropSeconds = 0.4;

protected:
    void onEnable() override;
};
