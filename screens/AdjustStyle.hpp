#pragma once
// Restyles an element for dark mode once, when it is created: colours, picture, alpha, or the
// element itself removed in one of the two modes.

#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

class AdjustStyle : public engine::Component {
public:
    /// The dark background every isDarkBG element takes: (9, 51, 66) out of 255.
    static constexpr engine::Color DarkBackground{9 / 255.0f, 51 / 255.0f, 66 / 255.0f, 1};

    bool changeImageColor = false;
    engine::Handle<engine::Image> image;
    engine::Color imageColor{};
    bool changeImageSprite = false;
    std::string ImageSprite;  // a picture by name
    bool isDarkBG = false;
    bool changeDisableImage = false;
    bool changeTextMeshColor = false;
    engine::Handle<engine::Label> textMesh;
    engine::Color textMeshColor{};
    bool changeCGAlpha = false;
    engine::Handle<engine::CanvasGroup> CG;
    float theAlpha = 1;
    bool isBrightModeDestroy = false;
    bool isDarkModeDestroy = false;

protected:
    void awake() override;
};
