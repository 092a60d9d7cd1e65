#pragma once
// A decoded sound, shared by the sources that play it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    /// A WAV or Ogg Vorbis clip from its file's bytes; null, logged, when they are unreadable.
    static std::shared_ptr<AudioClip> fromBytes(std::string name,
                                                std::span<const std::uint8_t> bytes);
    /// The clip in a file, named after the file without its extension.
    static std::shared_ptr<AudioClip> fromFile(const std::filesystem::path& path);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& name() const { return name_; }
    /// Samples divided by rate; known with or without a sound device.
    float lengthSeconds() const { return lengthSeconds_; }

private:
    friend class AudioService;

    AudioClip(std::string name, float lengthSeconds, Mix_Chunk* chunk)
        : name_(std::move(name)), lengthSeconds_(lengthSeconds), chunk_(chunk) {}

    std::string name_;
    float lengthSeconds_;
    Mix_Chunk* chunk_;  // null when the clip was made without a sound device
};

}  // namespace engine
