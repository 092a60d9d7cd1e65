#pragma once
// A finger or mouse for tests: presses, moves and releases in screen pixels (origin bottom left,
// y up), sent straight to the UI's event system.

#include "engine/Math.hpp"

namespace testing_support {

class HeadlessApp;

class Pointer {
public:
    /// With an app, a drag runs one frame after the press and after every move, so that what
    /// measures speed over frames (a scroll view's coasting) sees the movement; without one, no
    /// frame runs.
    explicit Pointer(HeadlessApp* app = nullptr, int pointerId = 0);

    /// A press and a release at the same point.
    void tap(float x, float y);
    void press(float x, float y);
    void moveTo(float x, float y);
    void release(float x, float y);
    /// Releases where the pointer is.
    void release();
    /// Presses at from, moves to `to` in equal steps, and releases there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);
    /// Presses at from and moves to `to` in equal steps, still holding.
    void dragWithoutRelease(engine::Vec2 from, engine::Vec2 to, int steps = 10);

    engine::Vec2 position() const { return position_; }

private:
    void frame();

    HeadlessApp* app_;
    int id_;
    engine::Vec2 position_{};
};

}  // namespace testing_support
