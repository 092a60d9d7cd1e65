#pragma once
// The game's look in one place: colours, corner radius and font sizes that every screen
// builder and component reads, so no colour or size is written twice.

#include <cmath>

#include "engine/Math.hpp"

namespace screens::theme {

/// A colour from 0-255 channels, alpha 0-1.
constexpr engine::Color rgb(int r, int g, int b, float a = 1.0f) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, a};
}

// The four theme colours (the page manager's MainColor1..4): a calm teal for the main
// actions, a warm coral for highlights, a sunny yellow for rewards and a soft violet for
// secondary accents. The teal, coral and violet are deep enough for white text (4.5:1); the
// yellow takes dark text (inkOn).
constexpr engine::Color MainColor1 = rgb(0, 121, 107);
constexpr engine::Color MainColor2 = rgb(199, 62, 29);
constexpr engine::Color MainColor3 = rgb(255, 196, 61);
constexpr engine::Color MainColor4 = rgb(104, 88, 200);

// Bright mode.
constexpr engine::Color Background = rgb(244, 247, 246);
constexpr engine::Color Surface = rgb(255, 255, 255);
constexpr engine::Color Text = rgb(38, 50, 56);
constexpr engine::Color TextSecondary = rgb(84, 98, 106);
constexpr engine::Color TextOnColor = rgb(255, 255, 255);
constexpr engine::Color Divider = rgb(220, 226, 228);

// Dark mode; DarkBackground is the fixed dark tint of restyled backgrounds.
constexpr engine::Color DarkBackground = rgb(9, 51, 66);
constexpr engine::Color DarkSurface = rgb(22, 70, 88);
constexpr engine::Color DarkText = rgb(255, 255, 255, 0.87f);
constexpr engine::Color DarkTextSecondary = rgb(255, 255, 255, 0.6f);

// Feedback colours, deep enough for white text.
constexpr engine::Color Correct = rgb(46, 125, 50);
constexpr engine::Color Wrong = rgb(198, 40, 40);
constexpr engine::Color WrongDark = rgb(231, 97, 144);

// Overlays and covers.
constexpr engine::Color Black = rgb(0, 0, 0);
constexpr engine::Color Clear = rgb(0, 0, 0, 0.0f);
constexpr engine::Color Dim = rgb(0, 0, 0, 0.5f);
constexpr engine::Color White = rgb(255, 255, 255);

/// The text colour that reads best on a fill: white on deep colours, Text on light ones (by
/// relative luminance, whichever has the higher contrast).
inline engine::Color inkOn(engine::Color fill) {
    const auto linear = [](float c) {
        return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    const auto luminance = [&](engine::Color c) {
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float lit = luminance(fill);
    const float onWhite = 1.05f / (lit + 0.05f);
    const float onText = (lit + 0.05f) / (luminance(Text) + 0.05f);
    return onWhite >= onText ? TextOnColor : Text;
}

// Shapes.
constexpr float CornerRadius = 24.0f;
constexpr float CornerRadiusSmall = 12.0f;
constexpr float Padding = 24.0f;

// Font sizes in reference-canvas units. The portrait canvas is 2436 units high, so in the
// default 920-pixel window a unit is 0.378 px: 38 units (14.4 px) is the smallest readable text.
constexpr float FontTitle = 72.0f;
constexpr float FontHeading = 48.0f;
constexpr float FontBody = 40.0f;
constexpr float FontSmall = 38.0f;
constexpr float FontCaption = 38.0f;

}  // namespace screens::theme
