#pragma once
// Sets the platform up from the options and runs the main loop.

#include "app/CommandLine.hpp"

namespace quillmere {

class GameApp {
public:
    /// Returns the process exit code.
    static int run(const Options& options);
};

}  // namespace quillmere
