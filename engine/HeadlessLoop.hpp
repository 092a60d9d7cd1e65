#pragma once
// The main loop without a window: a virtual clock that advances one frame at a time.

namespace engine {

class HeadlessLoop {
public:
    /// Runs frames of 1 / target frame rate seconds until frames have run (all, when negative)
    /// or the world asks to quit; returns the exit code.
    static int run(long frames);
};

}  // namespace engine
