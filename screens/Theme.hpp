#pragma once
// The game's look in one place: colours, corner radius and font sizes that every screen
// builder and component reads, so no colour or size is written twice.

#include "engine/Math.hpp"

namespace screens::theme {

/// A colour from 0-255 channels, alpha 0-1.
constexpr engine::Color rgb(int r, int g, int b, float a = 1.0f) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, a};
}

// The four theme colours (the page manager's MainColor1..4): a calm teal for the main
// actions, a warm coral for highlights, a sunny yellow for rewards and a soft violet for
// secondary accents.
constexpr engine::Color MainColor1 = rgb(38, 166, 154);
constexpr engine::Color MainColor2 = rgb(255, 122, 89);
constexpr engine::Color MainColor3 = rgb(255, 196, 61);
constexpr engine::Color MainColor4 = rgb(124, 108, 214);

// Bright mode.
constexpr engine::Color Background = rgb(244, 247, 246);
constexpr engine::Color Surface = rgb(255, 255, 255);
constexpr engine::Color Text = rgb(38, 50, 56);
constexpr engine::Color TextSecondary = rgb(96, 112, 120);
constexpr engine::Color TextOnColor = rgb(255, 255, 255);
constexpr engine::Color Divider = rgb(220, 226, 228);

// Dark mode; DarkBackground is the fixed dark tint of restyled backgrounds.
constexpr engine::Color DarkBackground = rgb(9, 51, 66);
constexpr engine::Color DarkSurface = rgb(22, 70, 88);
constexpr engine::Color DarkText = rgb(255, 255, 255, 0.87f);
constexpr engine::Color DarkTextSecondary = rgb(255, 255, 255, 0.6f);

// Feedback colours.
constexpr engine::Color Correct = rgb(76, 175, 80);
constexpr engine::Color Wrong = rgb(239, 79, 75);
constexpr engine::Color WrongDark = rgb(231, 97, 144);

// Overlays and covers.
constexpr engine::Color Black = rgb(0, 0, 0);
constexpr engine::Color Clear = rgb(0, 0, 0, 0.0f);
constexpr engine::Color Dim = rgb(0, 0, 0, 0.5f);
constexpr engine::Color White = rgb(255, 255, 255);

// Shapes.
constexpr float CornerRadius = 24.0f;
constexpr float CornerRadiusSmall = 12.0f;
constexpr float Padding = 24.0f;

// Font sizes in reference-canvas units.
constexpr float FontTitle = 72.0f;
constexpr float FontHeading = 48.0f;
constexpr float FontBody = 36.0f;
constexpr float FontSmall = 28.0f;
constexpr float FontCaption = 22.0f;

}  // namespace screens::theme
