#pragma once
// The main loop in a real window, paced to the target frame rate.

namespace engine {

class WindowLoop {
public:
    /// How each frame advances the game's clock.
    enum class Clock {
        /// By the wall time since the previous frame: the game keeps real time when frames are
        /// late.
        Wall,
        /// By exactly 1 / target frame rate, however long the frame took: the same frames play
        /// the same game on a busy machine as on an idle one.
        FixedStep,
    };

    /// Opens the window and runs until it is closed (or frames have run, when not negative);
    /// returns the exit code, non-zero when no display can be opened. With frames given and
    /// QUILLMERE_SCREENSHOT set to a path, the last frame is also saved there as a PNG.
    static int run(long frames, Clock clock = Clock::Wall);
};

}  // namespace engine
