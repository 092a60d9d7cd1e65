/*
 * Keeps one main voice and a list of one-shots, and passes play, volume and stop requests for them
 * to AudioService. Nothing reports back when a sound ends: isPlaying() asks sounding(), and ended
 * one-shots are cleared out when the volume is set or another one starts.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/Object.hpp"

namespace engine {

AudioSource::~AudioSource() {
    // A looping channel would otherwise play on with no Voice left to stop it.
    stop();
}

std::string AudioSource::name() const {
    return name_.empty() ? object().name() : name_;
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again lets it play on.
    if (clip == clip_) {
        return;
    }
    if (main_) {
        AudioService::stop(*main_);
        main_.reset();
    }
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (main_) {
        AudioService::setVolume(*main_, volume_);
    }
    forgetFinishedOneShots();
    for (auto& shot : oneShots_) {
        AudioService::setVolume(shot.voice, volume_ * shot.volumeScale);
    }
}

bool AudioSource::canPlay() const {
    if (isActiveAndEnabled()) {
        return true;
    }
    Log::debug("audio: " + name() + " is not active; nothing played");
    return false;
}

void AudioSource::play() {
    if (clip_ == nullptr || !canPlay()) {
        return;
    }
    // Stopped before main_ is overwritten, as the old Voice is the only handle on its channel.
    if (main_) {
        AudioService::stop(*main_);
    }
    main_ = AudioService::start(clip_, volume_, loop_, name());
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (clip == nullptr || !canPlay()) {
        return;
    }
    forgetFinishedOneShots();
    // The scale is stored without an upper limit and only the resulting volume is capped, so
    // setVolume() can work it out afresh: a scale of 2 plays at 1 under volume 0.5, and at 0.5
    // under 0.25.
    volumeScale = std::max(volumeScale, 0.0f);
    const float volume = std::min(volume_ * volumeScale, 1.0f);
    oneShots_.push_back({AudioService::start(std::move(clip), volume, false, name()), volumeScale});
}

void AudioSource::stop() {
    if (main_) {
        AudioService::stop(*main_);
        main_.reset();
    }
    for (auto& shot : oneShots_) {
        AudioService::stop(shot.voice);
    }
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    if (main_ && AudioService::sounding(*main_)) {
        return true;
    }
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [](const OneShot& shot) { return AudioService::sounding(shot.voice); });
}

void AudioSource::forgetFinishedOneShots() {
    std::erase_if(oneShots_,
                  [](const OneShot& shot) { return !AudioService::sounding(shot.voice); });
}

}  // namespace engine
