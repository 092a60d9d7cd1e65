/*
 * Turns test gestures into pointer events on the current event system, each carrying this
 * pointer's id. Every press, move and release records its position before sending it, which lets a
 * release without coordinates happen where the pointer last was. Drags are built from those same
 * calls, with frames run in between.
 */
#include "tests/support/Pointer.hpp"

#include <algorithm>

#include "engine/ui/EventSystem.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace testing_support {

Pointer::Pointer(HeadlessApp* app, int pointerId) : app_(app), id_(pointerId) {}

void Pointer::tap(float x, float y) {
    press(x, y);
    release(x, y);
}

void Pointer::press(float x, float y) {
    position_ = {x, y};
    engine::EventSystem::current().pointerDown(id_, position_);
}

void Pointer::moveTo(float x, float y) {
    position_ = {x, y};
    engine::EventSystem::current().pointerMove(id_, position_);
}

void Pointer::release(float x, float y) {
    position_ = {x, y};
    engine::EventSystem::current().pointerUp(id_, position_);
}

void Pointer::release() {
    release(position_.x, position_.y);
}

void Pointer::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    dragWithoutRelease(from, to, steps);
    release(to.x, to.y);
}

void Pointer::dragWithoutRelease(engine::Vec2 from, engine::Vec2 to, int steps) {
    // Zero or negative steps become one, which avoids dividing by zero and still reaches the end
    // point.
    steps = std::max(1, steps);
    press(from.x, from.y);
    frame();
    for (int i = 1; i <= steps; ++i) {
        // The last step has t = 1, so the pointer ends at the target: from 0 to 100 in 4 steps it
        // visits 25, 50, 75 and 100.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        moveTo(engine::lerp(from.x, to.x, t), engine::lerp(from.y, to.y, t));
        frame();
    }
}

void Pointer::frame() {
    if (app_ != nullptr) {
        app_->step();
    }
}

}  // namespace testing_support
