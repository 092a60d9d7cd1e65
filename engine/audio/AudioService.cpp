/*
 * Starts sounds on SDL_mixer channels, or times them by the world clock when nothing is audible.
 * One shared state holds the headless flag, the device and a table of which start owns each
 * channel. start() hands out a Voice with a fresh serial, and sounding(), stop() and setVolume()
 * compare it with the table before touching the channel, so a Voice whose channel has been reused
 * leaves the newer sound alone. A Voice with channel -1 has no mixer sound behind it.
 */
#include "engine/audio/AudioService.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioClip.hpp"

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr int kChunkSamples = 1024;
constexpr int kOutputChannels = 2;
// The world clock sums frame lengths; this absorbs the rounding at a clip's end.
constexpr double kTimeEpsilon = 1e-9;

// Unavailable is kept apart from Closed so that a failed open is not tried again at every sound;
// shutdown() leaves it as it is.
enum class Device { Closed, Open, Unavailable };

struct State {
    bool headless = true;
    Device device = Device::Closed;
    // Which start owns each channel: a finished channel is reused by the next sound, and the
    // source that played before must not stop or adjust that one.
    std::vector<std::uint64_t> channelSerials;
    // Starts at 1 because 0 in channelSerials marks a channel that no start has claimed.
    std::uint64_t nextSerial = 1;
    std::vector<PlayedSound> played;
};

State& state() {
    // Never destroyed: sources still stop their sounds while the world goes away at exit.
    static State* s = new State();
    return *s;
}

bool openDevice() {
    State& s = state();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) !=
        0) {
        // Undone here because shutdown() does nothing unless the device is Open.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Mix_AllocateChannels returns the count it reached, so the table is sized by that and not by
    // kChannels.
    s.channelSerials.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    return true;
}

// Maps 0..1 onto the mixer's 0..128, to the nearest step: 0.5 gives 64, and 1.7 is clamped to 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// False for a silent Voice, for one whose channel has a newer serial, and for every Voice once the
// device is closed.
bool owns(int channel, std::uint64_t serial) {
    const State& s = state();
    return channel >= 0 && s.device == Device::Open &&
           static_cast<size_t>(channel) < s.channelSerials.size() &&
           s.channelSerials[static_cast<size_t>(channel)] == serial;
}

int freeChannel() {
    State& s = state();
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        // Every channel is busy: effects over each other are many at times, so grow.
        const int count = Mix_AllocateChannels(static_cast<int>(s.channelSerials.size()) * 2);
        // Existing entries keep their serials, so sounds already playing stay owned; the first
        // growth goes from 32 channels to 64.
        s.channelSerials.resize(static_cast<size_t>(count), 0);
        channel = Mix_GroupAvailable(-1);
    }
    return channel;
}

}  // namespace

void AudioService::setHeadless(bool headless) {
    if (headless) {
        shutdown();
    }
    state().headless = headless;
}

bool AudioService::headless() {
    return state().headless;
}

bool AudioService::audible() {
    State& s = state();
    if (s.headless) {
        return false;
    }
    if (s.device == Device::Closed) {
        if (openDevice()) {
            s.device = Device::Open;
        } else {
            s.device = Device::Unavailable;
            Log::debug("audio: no sound device, playing silently");
        }
    }
    return s.device == Device::Open;
}

const std::vector<PlayedSound>& AudioService::played() {
    return state().played;
}
void AudioService::clearPlayed() {
    state().played.clear();
}

void AudioService::shutdown() {
    State& s = state();
    if (s.device != Device::Open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.channelSerials.clear();
    s.device = Device::Closed;
}

AudioService::Voice AudioService::start(std::shared_ptr<const AudioClip> clip, float volume,
                                        bool loop, const std::string& source) {
    State& s = state();
    Voice voice{std::move(clip), -1, s.nextSerial++, Time::time(), loop};
    if (s.headless) {
        s.played.push_back({source, voice.clip->name(), volume, voice.startedAt, loop});
        return voice;
    }
    // The chunk is tested first, so a clip without one does not open the device.
    if (voice.clip->chunk_ == nullptr || !audible()) {
        return voice;
    }
    const int channel = freeChannel();
    if (channel < 0) {
        return voice;
    }
    // Set before playing, since the channel still has the volume of its previous sound.
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, voice.clip->chunk_, loop ? -1 : 0) < 0) {
        return voice;
    }
    // Claimed only once playing has begun; a failed start leaves the Voice at channel -1, timed by
    // the clock.
    s.channelSerials[static_cast<size_t>(channel)] = voice.serial;
    voice.channel = channel;
    return voice;
}

bool AudioService::sounding(const Voice& voice) {
    if (owns(voice.channel, voice.serial)) {
        return Mix_Playing(voice.channel) != 0;
    }
    if (voice.channel >= 0) {
        return false;  // its channel went to another sound, or the device was closed
    }
    // A silent 2 s clip started at 10 sounds until the clock reaches 12; a looping one lasts until
    // its source drops the Voice.
    return voice.loop ||
           Time::time() + kTimeEpsilon < voice.startedAt + voice.clip->lengthSeconds();
}

void AudioService::stop(const Voice& voice) {
    if (owns(voice.channel, voice.serial)) {
        Mix_HaltChannel(voice.channel);
    }
}

void AudioService::setVolume(const Voice& voice, float volume) {
    if (owns(voice.channel, voice.serial)) {
        Mix_Volume(voice.channel, mixerVolume(volume));
    }
}

}  // namespace engine
