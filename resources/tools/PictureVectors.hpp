#pragma once
// The pictures, and the parts of pictures, that are drawn rather than taken from a glyph: the
// speaker's frames, rings, soft puffs and glows, confetti, the star outline, the opening
// padlock's parts and backings.

#include "resources/tools/PictureCanvas.hpp"

namespace picture::vectors {

/// Shapes over the whole canvas, in shares of its size (0 to 1, y down).
void disc(Canvas& c, float cx, float cy, float radius, Rgba colour);
void roundedBox(Canvas& c, float left, float top, float right, float bottom, float radius,
                Rgba colour);
void ring(Canvas& c, float cx, float cy, float radius, float width, Rgba colour);

/// The speaker, white so that the game tints it, with 0 to 3 sound waves.
void speaker0(Canvas& c);
void speaker1(Canvas& c);
void speaker2(Canvas& c);
void speaker3(Canvas& c);
/// A white ring, which the game fills round as progress.
void progressRing(Canvas& c);
/// A white round glow, opaque in the middle and fading out.
void glow(Canvas& c);
/// A soft grey puff of dust.
void dust(Canvas& c);
/// A five-pointed star drawn as an outline in a soft grey.
void starOutline(Canvas& c);
/// The opening padlock in two parts that move apart: the steel shackle, an arch whose legs run
/// to the canvas's foot, and the gold body with its keyhole, as wide as the canvas and 0.8 of
/// its height, in the middle.
void lockShackle(Canvas& c);
void lockBody(Canvas& c);
/// The number badge: a white disc in a red ring.
void badge(Canvas& c);
/// A white bar with round ends, which the game tints and scales (hit points, energy).
void bar(Canvas& c);
/// Confetti: a slanted ribbon in one of four colours.
void confetti0(Canvas& c);
void confetti1(Canvas& c);
void confetti2(Canvas& c);
void confetti3(Canvas& c);

}  // namespace picture::vectors
