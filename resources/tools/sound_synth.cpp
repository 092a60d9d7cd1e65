// Synthesises the game's effect sounds and music loops, one 16-bit mono WAV file per key:
//   sound_synth <sounds folder> <key>...
// The keys named must be exactly the keys that have a recipe, so the build's list of outputs and
// the recipes cannot drift apart. WAV files in the folder under any other name are removed, as the
// game loads every sound it finds there.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/tools/SoundRecipes.hpp"

namespace {

constexpr const char* kUsage = "usage: sound_synth <sounds folder> <key>...\n";

void putLittleEndian(std::vector<char>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

std::vector<char> wavBytes(const sound::Buffer& buffer) {
    constexpr std::uint16_t kPcm = 1, kChannels = 1, kBits = 16;
    constexpr std::uint32_t kBytesPerFrame = kChannels * kBits / 8;
    const auto dataSize = static_cast<std::uint32_t>(buffer.samples.size() * kBytesPerFrame);
    std::vector<char> bytes;
    bytes.reserve(44 + dataSize);
    const auto tag = [&bytes](const char* text) { bytes.insert(bytes.end(), text, text + 4); };
    tag("RIFF");
    putLittleEndian(bytes, 36 + dataSize, 4);
    tag("WAVE");
    tag("fmt ");
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, kPcm, 2);
    putLittleEndian(bytes, kChannels, 2);
    putLittleEndian(bytes, static_cast<std::uint32_t>(buffer.rate), 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(buffer.rate) * kBytesPerFrame, 4);
    putLittleEndian(bytes, kBytesPerFrame, 2);
    putLittleEndian(bytes, kBits, 2);
    tag("data");
    putLittleEndian(bytes, dataSize, 4);
    for (const float sample : buffer.samples) {
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
        putLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }
    return bytes;
}

// Written beside its target and moved into place when whole, so an interrupted build leaves no
// truncated sound behind.
void writeWav(const std::filesystem::path& path, const sound::Buffer& buffer) {
    const std::filesystem::path partial = path.string() + ".part";
    const auto bytes = wavBytes(buffer);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    std::filesystem::rename(partial, path);
}

void checkKeys(const std::set<std::string>& asked) {
    std::set<std::string> known;
    for (const auto& recipe : sound::recipes()) {
        known.emplace(recipe.key);
    }
    std::string fault;
    for (const auto& key : asked) {
        if (!known.contains(key)) {
            fault += "\n  \"" + key + "\" has no recipe";
        }
    }
    for (const auto& key : known) {
        if (!asked.contains(key)) {
            fault += "\n  \"" + key + "\" has a recipe but is not among the keys to build";
        }
    }
    if (!fault.empty()) {
        throw std::runtime_error("the keys and the recipes differ:" + fault);
    }
}

void removeStaleSounds(const std::filesystem::path& folder, const std::set<std::string>& keys) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto& path = entry.path();
        if (entry.is_regular_file() && path.extension() == ".wav" &&
            !keys.contains(path.stem().string())) {
            std::filesystem::remove(path);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const std::set<std::string> keys(argv + 2, argv + argc);
        checkKeys(keys);
        std::filesystem::create_directories(folder);
        removeStaleSounds(folder, keys);
        for (const auto& recipe : sound::recipes()) {
            writeWav(folder / (std::string(recipe.key) + ".wav"), recipe.render());
        }
    } catch (const std::exception& error) {
        std::cerr << "sound_synth: error: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
