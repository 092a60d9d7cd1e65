#pragma once
// The game's world run headless for tests: a fresh world and data folder, a virtual clock that
// the test advances, and the log lines captured.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LocalClock.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Platform.hpp"

namespace testing_support {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

class HeadlessApp {
public:
    /// A fresh world at frame 0, 60 frames a second, seed 1, a new empty data folder.
    HeadlessApp();
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    void setScreenSize(int width, int height);
    void setSafeArea(engine::ScreenRect area);
    void setLocalTime(const engine::DateTime& time);
    void seed(unsigned long long seed);
    void setFrameRate(int framesPerSecond);

    /// Runs frames of 1 / frame rate seconds each.
    void step(int frames = 1);
    /// Runs as many frames as the given seconds need (rounded up).
    void advance(double seconds);
    /// Runs frames until the condition holds, at most maxFrames; whether it came to hold.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 6000);

    /// A root by name or a descendant by path "root/child/...".
    engine::Object* find(std::string_view path) const;

    const std::vector<LogLine>& log() const { return log_; }
    /// Whether a line containing the text was logged (at the given level, when given).
    bool logged(std::string_view text) const;
    bool loggedError(std::string_view text) const;
    void clearLog() { log_.clear(); }

    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    std::vector<LogLine> log_;
    int sinkId_ = 0;
};

}  // namespace testing_support
