#pragma once
// The main loop in a real window, paced to the target frame rate.

namespace engine {

class WindowLoop {
public:
    /// Opens the window and runs until it is closed (or frames have run, when not negative);
    /// returns the exit code, non-zero when no display can be opened. With frames given and
    /// QUILLMERE_SCREENSHOT set to a path, the last frame is also saved there as a PNG.
    static int run(long frames);
};

}  // namespace engine
