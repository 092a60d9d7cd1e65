#pragma once
// The sound service: effect sounds, music and the words' audio, each on its own source.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/PackageSound.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"

/// Effect sounds and music pieces by key, each read when first played.
using StringAudioClipDictionary = std::map<std::string, PackageSound, std::less<>>;

class SoundManager : public engine::Component {
public:
    /// Effect sources play at this share of the learner's effect volume.
    static constexpr float EffectVolumeFactor = 0.4f;
    /// The music's level in normal play, and how fast StartBGM brings it in.
    static constexpr float MusicPlayLevel = 0.4f;
    static constexpr float MusicFadeInSeconds = 0.5f;
    /// The package folder whose NAME.wav and NAME.ogg files fill soundDict under the key NAME;
    /// a key's file is read the first time it is played.
    static constexpr const char* SoundsFolder = "sounds";

    SoundManager();

    /// The one instance, set when it is created.
    static inline engine::Handle<SoundManager> me;

    // Children of the service's object, made when it awakes.
    engine::AudioSource* audioSourceForLearning = nullptr;
    engine::AudioSource* sfxSound = nullptr;
    engine::AudioSource* bgmSound = nullptr;

    StringAudioClipDictionary soundDict;

    /// The effect source's volume.
    float soundEffectVolume() const { return sfxSound->volume(); }
    /// Sets the effect source's volume to v (0 to 1, the stored setting) times the factor.
    void setSoundEffectVolume(float v) { sfxSound->setVolume(v * EffectVolumeFactor); }

    /// Plays the effect once over whatever the effect source plays; nothing when effects are
    /// off or the key is unknown.
    void PlaySoundEffect(std::string_view key);
    /// Plays a word's clip from the word-audio archive, whatever the effect switch says, and
    /// returns its length in seconds; 0, logged, when the archive has no such clip.
    float PlaySound(const std::string& name);
    /// Starts the music of that key (the previous piece when the key is unknown) from its
    /// beginning at volume 0, fading in when music is on.
    void StartBGM(std::string_view key);
    /// Fades the music to volume_music × value over duration seconds; with music off it is
    /// silenced at once instead.
    void FadeBGMvalue(float value, float duration);

protected:
    void awake() override;

private:
    engine::AudioSource* addSource(const char* name, float volume, bool loop);
    void LoadSounds();
    /// The clip of that key, read now when it has not been yet; null when unknown or unreadable.
    std::shared_ptr<engine::AudioClip> Find(std::string_view key);
};
