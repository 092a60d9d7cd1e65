/*
 * Works out where the game's files live, keeps the screen's size and safe area, and hands links to
 * the desktop. Both folder lookups go from the most explicit choice to the least and are made anew
 * on each call, so a folder set later counts from the next call on. The set folders sit in
 * function-local statics, built at first use, and the screen values in static members.
 */
#include "engine/Platform.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/Log.hpp"

extern char** environ;

namespace engine {
namespace {

std::optional<std::filesystem::path>& setDataFolder() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

std::optional<std::filesystem::path>& setPackageFolder() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

std::filesystem::path executableDir() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read the path is empty, and the folders packageDir builds from it
    // are then relative to the working directory.
    return error ? std::filesystem::path{} : exe.parent_path();
}

}  // namespace

std::filesystem::path Platform::dataDir() {
    std::filesystem::path dir;
    if (setDataFolder()) {
        dir = *setDataFolder();
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        dir = std::filesystem::path(xdg) / "quillmere";
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        dir = std::filesystem::path(home) / ".local/share/quillmere";
    } else {
        dir = std::filesystem::temp_directory_path() / "quillmere";
    }
    std::error_code error;
    // A folder that already exists is no error, and a failure comes back in the code instead of as
    // an exception; the path is returned either way.
    std::filesystem::create_directories(dir, error);
    // Said once per folder: the folder is asked for on every file, and every save would repeat it.
    static std::filesystem::path reportedFolder;
    if (error && dir != reportedFolder) {
        reportedFolder = dir;
        Log::error("cannot create the data folder " + dir.string() + ": " + error.message() +
                   "; progress and settings will not be saved");
    } else if (!error) {
        // A success forgets the reported folder, so if the same one fails again later, that is
        // logged anew.
        reportedFolder.clear();
    }
    return dir;
}

void Platform::setDataDir(std::filesystem::path dir) {
    setDataFolder() = std::move(dir);
}

std::filesystem::path Platform::packageDir() {
    if (setPackageFolder()) {
        return *setPackageFolder();
    }
    if (const char* env = std::getenv("QUILLMERE_PACKAGE_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    const auto beside = executableDir() / "package";
    if (std::filesystem::is_directory(beside)) {
        return beside;
    }
    // One level above the executable's folder: for /usr/bin/game this is
    // /usr/share/quillmere/package.
    const auto installed = executableDir().parent_path() / "share/quillmere/package";
    if (std::filesystem::is_directory(installed)) {
        return installed;
    }
    return QUILLMERE_BUILD_PACKAGE_DIR;
}

void Platform::setPackageDir(std::filesystem::path dir) {
    setPackageFolder() = std::move(dir);
}

void Platform::setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

ScreenRect Platform::safeArea() {
    if (safeAreaSet_) {
        return safeArea_;
    }
    // Follows setScreenSize until an area is set; after that a new screen size leaves the area as
    // it was, until clearSafeArea.
    return {0, 0, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
}

void Platform::setSafeArea(ScreenRect area) {
    safeArea_ = area;
    safeAreaSet_ = true;
}

// True means only that the helper was started, not that the link opened.
bool Platform::openUrl(const std::string& url) {
    Log::debug("open link: " + url);
    pid_t pid = 0;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    // The call returns its error number directly, so 0 is success. The child gets this process's
    // environment, where the helper finds the desktop session.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::error("cannot open link: xdg-open is missing");
        return false;
    }
    // Reap it without blocking the frame; xdg-open returns quickly after handing the link on.
    waitpid(pid, nullptr, WNOHANG);
    return true;
}

}  // namespace engine
