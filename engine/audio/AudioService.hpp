#pragma once
// The sound device behind every audio source: opened on first need, or never (headless), in
// which case sources play silently and the sounds started are recorded for tests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

struct PlayedSound {
    std::string source;
    std::string clip;
    float volume;
    double time;  // Time::time() when it started
    bool loop;
};

class AudioService {
public:
    /// Headless never opens a device and records every sound started. It is the default, so
    /// tests and tools stay quiet; the windowed app turns it off before its first clip.
    static void setHeadless(bool headless);
    static bool headless();

    /// Whether sounds reach a device, opening it on the first call unless headless. A machine
    /// without one is logged once and plays silently from then on.
    static bool audible();

    /// The sounds started while headless, oldest first.
    static const std::vector<PlayedSound>& played();
    static void clearPlayed();

    /// Stops every sound and closes the device; call before SDL_Quit.
    static void shutdown();

private:
    friend class AudioSource;

    /// One sound started on a source: a mixer channel, or a span of the world clock when silent.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        int channel = -1;
        std::uint64_t serial = 0;
        double startedAt = 0;
        bool loop = false;
    };

    static Voice start(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                       const std::string& source);
    static bool sounding(const Voice& voice);
    static void stop(const Voice& voice);
    static void setVolume(const Voice& voice, float volume);
};

}  // namespace engine
