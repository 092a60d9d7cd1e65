#pragma once
// Widens a title by device class, and its layout element's minimum width with it.

#include "engine/Component.hpp"

class TitleWidthScript : public engine::Component {
public:
    static constexpr float WidthLongPhone = 550;
    static constexpr float WidthPhone = 650;
    static constexpr float WidthTablet = 750;

protected:
    void start() override;
};
