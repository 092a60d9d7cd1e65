#pragma once
// Facts about the machine the game runs on: folders, screen, version, links.

#include <filesystem>
#include <string>

#include "engine/Math.hpp"

namespace engine {

/// A rectangle in screen pixels, origin at the bottom left as the layout code expects.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class Platform {
public:
    /// Where the learner's files live: the set folder, else $XDG_DATA_HOME/quillmere, else
    /// ~/.local/share/quillmere. Created on first use.
    static std::filesystem::path dataDir();
    static void setDataDir(std::filesystem::path dir);

    /// The files that ship with the game: the set folder, else $QUILLMERE_PACKAGE_DIR, else a
    /// "package" folder beside the executable, else the installed share folder, else the build's.
    static std::filesystem::path packageDir();
    static void setPackageDir(std::filesystem::path dir);

    static int screenWidth() { return screenWidth_; }
    static int screenHeight() { return screenHeight_; }
    static void setScreenSize(int width, int height);
    /// The part of the screen free of cut-outs; the whole screen unless set.
    static ScreenRect safeArea();
    static void setSafeArea(ScreenRect area);
    static void clearSafeArea() { safeAreaSet_ = false; }

    static std::string appVersion() { return QUILLMERE_VERSION; }

    /// Opens a web or mail link with the desktop's handler; the text is passed as one argument,
    /// never through a shell.
    static bool openUrl(const std::string& url);
    /// A hook for haptic feedback; desktops have none.
    static void vibrate() {}

private:
    static inline int screenWidth_ = 1080;
    static inline int screenHeight_ = 2340;
    static inline ScreenRect safeArea_{};
    static inline bool safeAreaSet_ = false;
};

}  // namespace engine
