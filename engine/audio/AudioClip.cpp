/*
 * Builds shared clips from encoded sound, taking one of two routes. When audio is audible,
 * SDL_mixer decodes the bytes into a chunk the clip owns; otherwise just the length is worked out
 * from the bytes and the chunk stays null. Loading from a file ends in the same byte route, and a
 * failure on either is logged and gives a null pointer.
 */
#include "engine/audio/AudioClip.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/audio/ClipHeader.hpp"

namespace engine {
namespace {

float decodedLengthSeconds(const Mix_Chunk& chunk) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate == 0 || channels == 0) {
        return 0;
    }
    // The chunk is already converted to the mixer's output format, so its bytes are counted in
    // that format: 16-bit stereo has 4-byte frames, and 176400 bytes at 44100 Hz last 1 second.
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<Uint32>(channels);
    return static_cast<float>(static_cast<double>(chunk.alen / frameBytes) / rate);
}

std::shared_ptr<AudioClip> unreadable(const std::string& what) {
    Log::error("audio: cannot read clip " + what);
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::fromBytes(std::string name,
                                                std::span<const std::uint8_t> bytes) {
    if (AudioService::audible()) {
        // SDL takes the size as an int, which a larger count would not fit.
        if (bytes.size() > INT_MAX) {
            return unreadable(name);
        }
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 makes the mixer close the source, even when decoding fails.
        Mix_Chunk* chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (chunk == nullptr) {
            return unreadable(name);
        }
        const float length = decodedLengthSeconds(*chunk);
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), length, chunk));
    }
    const auto length = ClipHeader::lengthSeconds(bytes);
    if (!length) {
        return unreadable(name);
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), static_cast<float>(*length), nullptr));
}

std::shared_ptr<AudioClip> AudioClip::fromFile(const std::filesystem::path& path) {
    const auto bytes = Files::readAll(path);
    if (!bytes) {
        return unreadable(path.string());
    }
    return fromBytes(path.stem().string(), *bytes);
}

AudioClip::~AudioClip() {
    if (chunk_ != nullptr) {
        Mix_FreeChunk(chunk_);
    }
}

}  // namespace engine
