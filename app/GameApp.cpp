#include "app/GameApp.hpp"

#include "data/ServerSettings.hpp"
#include "engine/HeadlessLoop.hpp"
#include "engine/Platform.hpp"
#include "engine/WindowLoop.hpp"
#include "engine/audio/AudioService.hpp"
#include "resources/screens/ScreenCatalog.hpp"

namespace quillmere {

int GameApp::run(const Options& options) {
    if (!options.dataDir.empty()) {
        engine::Platform::setDataDir(options.dataDir);
    }
    if (!options.packageDir.empty()) {
        engine::Platform::setPackageDir(options.packageDir);
    }
    ServerSettings::SetCommandLine(options.eventServer, options.sheetEndpoint);
    registerAllScreens();
    loadTitleScreen();
    if (options.headless) {
        return engine::HeadlessLoop::run(options.frames);
    }
    engine::AudioService::setHeadless(false);
    return engine::WindowLoop::run(options.frames);
}

}  // namespace quillmere
