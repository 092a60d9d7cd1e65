#pragma once
// Draws the battle world: every enabled sprite and particle burst on an active object, through
// the main world camera, lowest sorting order first and equal orders in tree order.

#include <vector>

namespace engine {

class Painter;
class WorldDrawable;

class WorldRenderer {
public:
    /// What drawAll draws, in its order.
    static std::vector<WorldDrawable*> drawables();
    /// Draws nothing when there is no world camera.
    static void drawAll(Painter& painter);
};

}  // namespace engine
