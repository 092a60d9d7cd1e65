#pragma once
// Draws a whole frame: the battle world through its camera, then every canvas over it.

namespace engine {

class Painter;

void drawScene(Painter& painter);

}  // namespace engine
