#pragma once
// Draws a whole frame: the battle world through its camera, then every canvas over it; the world
// only when no canvas covers the whole screen.

namespace engine {

class Painter;

void drawScene(Painter& painter);

}  // namespace engine
