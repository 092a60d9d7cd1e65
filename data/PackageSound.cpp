/*
 * Marks the file as tried before reading it, so a failed decode is not repeated.
 */
#include "data/PackageSound.hpp"

std::shared_ptr<engine::AudioClip> PackageSound::clip() {
    if (!tried_) {
        tried_ = true;
        clip_ = engine::AudioClip::fromFile(file_);
    }
    return clip_;
}
