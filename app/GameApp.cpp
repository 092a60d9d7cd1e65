/*
 * Applies the options to the platform and server settings, registers the screens, loads the title
 * and then runs one of two loops until it returns an exit code. The settings come first, so they
 * are in place before the title screen loads.
 */
#include "app/GameApp.hpp"

#include <cstdio>

#include "app/LaunchToHub.hpp"
#include "data/ServerSettings.hpp"
#include "engine/HeadlessLoop.hpp"
#include "engine/Platform.hpp"
#include "engine/WindowLoop.hpp"
#include "engine/audio/AudioService.hpp"
#include "resources/screens/ScreenCatalog.hpp"

namespace quillmere {

int GameApp::run(const Options& options) {
    // An empty text means the option was not given, so the platform's own choice stays.
    if (!options.dataDir.empty()) {
        engine::Platform::setDataDir(options.dataDir);
    }
    if (!options.packageDir.empty()) {
        engine::Platform::setPackageDir(options.packageDir);
    }
    ServerSettings::SetCommandLine(options.eventServer, options.sheetEndpoint);
    ServerSettings::SetLinksCommandLine(options.storeListing, options.supportMail);
    registerAllScreens();
    loadTitleScreen();
    LaunchToHub* launch =
        options.toHub ? &engine::World::instance().service<LaunchToHub>() : nullptr;
    int code = 0;
    if (options.headless) {
        code = engine::HeadlessLoop::run(options.frames);
    } else {
        engine::AudioService::setHeadless(false);
        code = engine::WindowLoop::run(options.frames);
    }
    // Only a successful run is turned into a failure: a loop's own error code passes through
    // unchanged. With --to-hub, running out of frames before the hub starts gives 1.
    if (code == 0 && launch != nullptr && !launch->hubStarted()) {
        std::fputs("quillmere: the hub never started\n", stderr);
        return 1;
    }
    return code;
}

}  // namespace quillmere
