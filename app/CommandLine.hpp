#pragma once
// The options of the quillmere executable.

#include <optional>
#include <string>

namespace quillmere {

struct Options {
    bool showHelp = false;
    bool headless = false;
    long frames = -1;  // run until closed
    bool toHub = false;
    std::string dataDir;
    std::string packageDir;
    std::string eventServer;
    std::string sheetEndpoint;
    std::string storeListing;
    std::string supportMail;
};

class CommandLine {
public:
    /// None, after a message on standard error, when the arguments are wrong.
    static std::optional<Options> parse(int argc, char** argv);
    static void printHelp();
};

}  // namespace quillmere
