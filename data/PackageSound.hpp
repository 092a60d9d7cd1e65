#pragma once
// One effect sound or music piece of the package: known by its file at start, read and decoded
// the first time it is played, so that starting the game does not wait for every sound.

#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.hpp"

class PackageSound {
public:
    explicit PackageSound(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    /// The clip, read on the first call; null (logged once) when the file cannot be decoded.
    std::shared_ptr<engine::AudioClip> clip();
    /// Whether the file has been read yet.
    bool loaded() const { return tried_; }

private:
    std::filesystem::path file_;
    std::shared_ptr<engine::AudioClip> clip_;
    bool tried_ = false;
};
