#pragma once
// The sound service: effect sounds, music and the words' audio.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

class SoundManager : public engine::Component {
public:
    /// Effect sources play at this share of the learner's effect volume.
    static constexpr float EffectVolumeFactor = 0.4f;

    SoundManager();

    /// The one instance, set when it is created.
    static inline engine::Handle<SoundManager> me;

    /// The effect source's volume.
    float soundEffectVolume() const { return sfxVolume_; }
    /// Sets the effect source's volume to v (0 to 1, the stored setting) times the factor.
    void setSoundEffectVolume(float v) { sfxVolume_ = v * EffectVolumeFactor; }

private:
    float sfxVolume_ = EffectVolumeFactor;  // the resource's own volume until a setting loads
};
