#pragma once
// A component that plays clips: one at a time with play(), any number over it with
// playOneShot().

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioService.hpp"

namespace engine {

class AudioSource : public Component {
public:
    /// name: how the source shows in the headless record; the object's name when empty.
    explicit AudioSource(std::string name = {}) : name_(std::move(name)) {}
    ~AudioSource() override;

    std::string name() const;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// A new clip stops what play() started with the old one.
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    /// Clamped to 0..1; applies at once to everything the source is playing.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    /// Applies from the next play().
    void setLoop(bool loop) { loop_ = loop; }

    /// Plays the clip from its start, in place of what play() started before; one-shots go on.
    /// A source that is not active and enabled plays nothing.
    void play();
    /// Plays a clip once over whatever is playing, at volume × volumeScale.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    /// Stops everything the source plays.
    void stop();
    bool isPlaying() const;

protected:
    void onDisable() override { stop(); }

private:
    struct OneShot {
        AudioService::Voice voice;
        float volumeScale;
    };

    bool canPlay() const;
    void forgetFinishedOneShots();

    std::string name_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    std::optional<AudioService::Voice> main_;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
