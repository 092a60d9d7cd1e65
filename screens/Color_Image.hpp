#pragma once
// Colours an image with one of the page manager's four theme colours, or a colour of its own.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Image.hpp"

class Color_Image : public engine::Component {
public:
    engine::Handle<engine::Image> img;
    // The first switch that is on chooses the colour.
    bool isMainColor1 = false;
    bool isMainColor2 = false;
    bool isMainColor3 = false;
    bool isMainColor4 = false;
    bool isMyColor = false;
    engine::Color MyColor{};

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};
