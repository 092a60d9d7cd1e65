#pragma once
// The run of --to-hub: a launch as a learner makes it, timed from outside. The start button is
// tapped at its centre as soon as a tap there reaches it, and the loop is asked to stop once the
// hub page has started.

#include "engine/World.hpp"

namespace quillmere {

class LaunchToHub : public engine::WorldService {
public:
    void onFrame(engine::FramePhase phase, double deltaTime) override;
    bool hubStarted() const { return hubStarted_; }

private:
    bool tapped_ = false;
    bool hubStarted_ = false;
};

}  // namespace quillmere
