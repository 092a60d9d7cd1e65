/*
 * Plays effects, words and music through three sources that awake creates, so the playing methods
 * must not be called before it has run. awake also lists the sound files, but Find has each one
 * decoded only when its key is first asked for. Word clips bypass that dictionary and are decoded
 * from the archive on every call. Volume changes to the music go through one fade at a time, and
 * the switches and music volume are read from GameManager at each call.
 */
#include "data/SoundManager.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "data/GameManager.hpp"
#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/Tweens.hpp"
#include "engine/audio/AudioTweens.hpp"

SoundManager::SoundManager() {
    me = this;
}

void SoundManager::awake() {
    audioSourceForLearning = addSource("audioSourceForLearning", 1, false);
    sfxSound = addSource("sfxSound", EffectVolumeFactor, false);
    // Music starts silent; StartBGM and FadeBGMvalue raise it.
    bgmSound = addSource("bgmSound", 0, true);
    LoadSounds();
}

engine::AudioSource* SoundManager::addSource(const char* name, float volume, bool loop) {
    auto* source = engine::Object::create(name, &object())->addComponent<engine::AudioSource>();
    source->setVolume(volume);
    source->setLoop(loop);
    return source;
}

void SoundManager::LoadSounds() {
    const auto folder = engine::Platform::packageDir() / SoundsFolder;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With the error_code form, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file(error) && (extension == ".wav" || extension == ".ogg")) {
            files.push_back(entry.path());
        }
    }
    // Sorted, so that of NAME.ogg and NAME.wav the same one wins on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // emplace keeps the first entry for a key, so "bell.ogg", which sorts before "bell.wav",
        // wins. Only the path is stored here.
        soundDict.emplace(file.stem().string(), PackageSound(file));
    }
}

std::shared_ptr<engine::AudioClip> SoundManager::Find(std::string_view key) {
    const auto it = soundDict.find(key);
    return it == soundDict.end() ? nullptr : it->second.clip();
}

void SoundManager::PlaySoundEffect(std::string_view key) {
    if (!GameManager::openSoundEffect) {
        return;
    }
    if (auto clip = Find(key)) {
        sfxSound->playOneShot(std::move(clip));
    }
}

float SoundManager::PlaySound(const std::string& name) {
    const auto& archive = GameManager::wordAudioArchive;
    // A missing archive and a missing clip both end as null and share the logged path below.
    const auto bytes = archive ? archive->read(name) : std::nullopt;
    auto clip = bytes ? engine::AudioClip::fromBytes(name, *bytes) : nullptr;
    if (clip == nullptr) {
        engine::Log::error("NO SOUND:" + name);
        return 0;
    }
    // Taken before the move, which leaves clip null.
    const float seconds = clip->lengthSeconds();
    audioSourceForLearning->setClip(std::move(clip));
    audioSourceForLearning->play();
    return seconds;
}

void SoundManager::StartBGM(std::string_view key) {
    // Silenced before play, so the new piece is not heard at the old level. With music off it
    // still runs at volume 0, and a later FadeBGMvalue can make it audible.
    bgmSound->setVolume(0);
    if (auto clip = Find(key)) {
        bgmSound->setClip(std::move(clip));
    }
    bgmSound->play();
    if (GameManager::openMusic) {
        FadeBGMvalue(MusicPlayLevel, MusicFadeInSeconds);
    } else {
        // A fade still running from before the switch went off would bring the music back.
        engine::Tweens::kill(bgmSound);
    }
}

void SoundManager::FadeBGMvalue(float value, float duration) {
    // The earlier fade must end first, or both would keep writing the same source's volume.
    engine::Tweens::kill(bgmSound);
    if (!GameManager::openMusic) {
        bgmSound->setVolume(0);
        return;
    }
    // With volume_music at 0.5, StartBGM's level of 0.4 gives a target of 0.2.
    engine::AudioTweens::fadeVolume(bgmSound, GameManager::volume_music * value, duration);
}
