/*
 * Gives a test its own run of the engine by resetting the process-wide state on construction and
 * driving frames by hand. The world, clock, random generators, platform and log are reached
 * through static calls, so two instances alive at once would share them. Time passes only through
 * step(), which advance() and runUntil() build on. Log lines arrive through a sink into log_,
 * where the search methods look.
 */
#include "tests/support/HeadlessApp.hpp"

#include <unistd.h>

#include <cmath>

#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"

namespace testing_support {

HeadlessApp::HeadlessApp() {
    // The world is emptied before the sink is added, so lines logged by this reset are not
    // captured for the test.
    engine::World::reset();
    engine::Time::setTargetFrameRate(60);
    engine::Random::seed(1);
    engine::LooksRandom::seed(1);
    engine::LocalClock::clear();
    engine::Platform::clearSafeArea();
    engine::Platform::setScreenSize(1080, 2340);
    // The process id keeps parallel test processes apart, and the object's address keeps instances
    // within one process apart.
    auto base = std::filesystem::temp_directory_path() /
                ("quillmere-test-" + std::to_string(::getpid()) + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // An earlier process may have had the same id and address, so leftovers go before the folder
    // is made anew.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base);
    dataDir_ = base;
    engine::Platform::setDataDir(dataDir_);
    engine::Log::setEcho(std::getenv("QUILLMERE_TEST_ECHO") != nullptr);
    sinkId_ = engine::Log::addSink([this](engine::LogLevel level, const std::string& text) {
        log_.push_back({level, text});
    });
}

HeadlessApp::~HeadlessApp() {
    // The sink still listens during this reset and writes to log_. It must be removed before the
    // members go, because it captured this.
    engine::World::reset();
    engine::Log::removeSink(sinkId_);
    std::error_code error;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(dataDir_, error);
}

void HeadlessApp::setScreenSize(int width, int height) {
    engine::Platform::setScreenSize(width, height);
}
void HeadlessApp::setSafeArea(engine::ScreenRect area) {
    engine::Platform::setSafeArea(area);
}
void HeadlessApp::setLocalTime(const engine::DateTime& time) {
    engine::LocalClock::set(time);
}
void HeadlessApp::seed(unsigned long long seed) {
    engine::Random::seed(seed);
    engine::LooksRandom::seed(seed);
}
void HeadlessApp::setFrameRate(int framesPerSecond) {
    engine::Time::setTargetFrameRate(framesPerSecond);
}

void HeadlessApp::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::World::instance().frame(1.0 / engine::Time::targetFrameRate());
    }
}

void HeadlessApp::advance(double seconds) {
    // A part frame counts as a whole one: 0.51 s at 60 frames is 30.6, so 31 run. The small
    // subtraction keeps rounding error just above 30 from adding a frame.
    step(static_cast<int>(std::ceil(seconds * engine::Time::targetFrameRate() - 1e-6)));
}

bool HeadlessApp::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        step();
    }
    // The last frame may have met the condition, so it is asked once more; with maxFrames 0 this
    // is the one check made.
    return condition();
}

engine::Object* HeadlessApp::find(std::string_view path) const {
    return engine::World::instance().find(path);
}

bool HeadlessApp::logged(std::string_view text) const {
    for (auto& line : log_) {
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool HeadlessApp::loggedError(std::string_view text) const {
    for (auto& line : log_) {
        if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace testing_support
