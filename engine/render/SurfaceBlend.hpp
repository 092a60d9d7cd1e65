#pragma once
// Blending a colour over a rectangle of a surface in memory, two channels at a time: the software
// renderer's own blended fill works a channel at a time and costs ten times as much, which a
// translucent cover over the whole screen (a dimmed page behind a dialog) makes felt.

#include <SDL.h>

namespace engine {

/// Whether blendFill can write to the surface.
bool canBlendInto(const SDL_Surface& surface);
/// Blends the colour over the rectangle (cut to the surface) as SDL's blend mode does:
/// colour times alpha plus what is there times one less alpha, and the same for alpha.
void blendFill(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color);

}  // namespace engine
