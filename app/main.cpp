// The quillmere executable: reads the command line and runs the game.

#include "app/CommandLine.hpp"
#include "app/GameApp.hpp"

int main(int argc, char** argv) {
    auto options = quillmere::CommandLine::parse(argc, argv);
    if (!options) {
        return 2;
    }
    if (options->showHelp) {
        quillmere::CommandLine::printHelp();
        return 0;
    }
    return quillmere::GameApp::run(*options);
}
