#pragma once
// Frame time as the game sees it: set by the world's loop, read everywhere.

namespace engine {

class Time {
public:
    /// Length of one fixed step in seconds.
    static constexpr double fixedDeltaTime = 0.02;

    static double deltaTime() { return deltaTime_; }
    /// Seconds since the world started, advanced once a frame.
    static double time() { return time_; }
    static long frameCount() { return frameCount_; }

    /// Frames a second the loop aims for; the headless clock advances 1 / rate a frame.
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int rate) { targetFrameRate_ = rate > 0 ? rate : 60; }

private:
    friend class World;
    static void reset() {
        deltaTime_ = 0;
        time_ = 0;
        frameCount_ = 0;
    }

    static inline double deltaTime_ = 0;
    static inline double time_ = 0;
    static inline long frameCount_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace engine
