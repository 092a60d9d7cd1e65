// Checks the effect sounds and music loops that the build puts into the package's sounds folder:
// every key the screens play is there as a readable WAV of a fitting length, audible, unclipped,
// and free of clicks where it starts, stops or loops.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/ClipHeader.hpp"

namespace {

// The keys the screens hand to SoundManager.PlaySoundEffect and SoundManager.StartBGM.
constexpr const char* kEffects[] = {
    "applause01",      "bubble_break01", "bubble_break03", "button_press", "button_press03",
    "correct02",       "correct5",       "explode_01",     "explode_02",   "magic01",
    "positive_string", "star_ding",      "upgrade01",      "victory02",    "victory03",
    "waiting_drum",    "woosh01",        "woosh02",        "woosh03",      "wrong5",
};
constexpr const char* kMusic[] = {
    "battle_01",    "gamemenu",    "music_front", "music_index",
    "music_others", "music_store", "victory01",
};

constexpr double kFullScale = 32767;
// Quieter than this at its loudest and a sound is lost under the music.
constexpr double kAudiblePeak = 0.1 * kFullScale;
// A jump of this much between two samples is heard as a click.
constexpr double kEffectEdge = 0.01 * kFullScale;
constexpr double kLoopSeam = 0.03 * kFullScale;

std::filesystem::path soundPath(const std::string& key) {
    const char* dir = std::getenv("QUILLMERE_PACKAGE_DIR");
    return std::filesystem::path(dir != nullptr ? dir : "") / "sounds" / (key + ".wav");
}

std::uint32_t readLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

struct Wav {
    std::vector<std::uint8_t> bytes;
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;
};

// The file's format fields and, when it is 16-bit PCM, its samples.
std::optional<Wav> readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Wav wav;
    wav.bytes.assign(std::istreambuf_iterator<char>(in), {});
    const auto& bytes = wav.bytes;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag(bytes.begin() + static_cast<long>(at),
                              bytes.begin() + static_cast<long>(at) + 4);
        const std::size_t size = readLittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            return std::nullopt;
        }
        if (tag == "fmt " && size >= 16) {
            wav.format = static_cast<std::uint16_t>(readLittleEndian(bytes, body, 2));
            wav.channels = static_cast<std::uint16_t>(readLittleEndian(bytes, body + 2, 2));
            wav.rate = readLittleEndian(bytes, body + 4, 4);
            wav.bits = static_cast<std::uint16_t>(readLittleEndian(bytes, body + 14, 2));
        } else if (tag == "data" && wav.bits == 16) {
            for (std::size_t i = body; i + 1 < body + size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(readLittleEndian(bytes, i, 2)));
            }
        }
        at = body + size + (size & 1);
    }
    return wav;
}

int peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// One sound's file, read once per case.
class SoundFile : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        wav_ = readWav(soundPath(GetParam()));
        ASSERT_TRUE(wav_.has_value()) << soundPath(GetParam()) << " cannot be read";
        ASSERT_EQ(wav_->format, 1) << "not PCM";
        ASSERT_EQ(wav_->channels, 1);
        ASSERT_EQ(wav_->bits, 16);
        ASSERT_TRUE(wav_->rate == 44100 || wav_->rate == 22050) << wav_->rate;
        ASSERT_FALSE(wav_->samples.empty());
    }

    double seconds() const {
        const auto length = engine::ClipHeader::wavLengthSeconds(wav_->bytes);
        EXPECT_TRUE(length.has_value()) << "the header gives no length";
        return length.value_or(0);
    }

    void expectAudibleAndUnclipped() const {
        const int peak = peakOf(wav_->samples);
        EXPECT_GT(peak, kAudiblePeak);
        // Samples at full scale are what a mix above full scale is clamped to.
        EXPECT_LT(peak, kFullScale);
    }

    const std::vector<std::int16_t>& samples() const { return wav_->samples; }

private:
    std::optional<Wav> wav_;
};

class EffectSound : public SoundFile {};
class MusicLoop : public SoundFile {};

TEST_P(EffectSound, IsShortAudibleAndUnclipped) {
    const double length = seconds();
    EXPECT_GE(length, 0.05);
    EXPECT_LE(length, 2.0);
    expectAudibleAndUnclipped();
}

TEST_P(EffectSound, StartsAndEndsInSilence) {
    // A sound cut in or out mid-wave clicks; effects start over whatever plays on their source.
    EXPECT_LE(std::abs(samples().front()), kEffectEdge);
    EXPECT_LE(std::abs(samples().back()), kEffectEdge);
}

TEST_P(MusicLoop, LastsOneLoopAudibleAndUnclipped) {
    const double length = seconds();
    EXPECT_GE(length, 8.0);
    EXPECT_LE(length, 16.0);
    expectAudibleAndUnclipped();
}

TEST_P(MusicLoop, EndMeetsTheBeginningWithoutAClick) {
    const int seam = std::abs(samples().back() - samples().front());
    EXPECT_LE(seam, kLoopSeam) << "last " << samples().back() << ", first " << samples().front();
}

std::string keyName(const ::testing::TestParamInfo<const char*>& info) {
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(Keys, EffectSound, ::testing::ValuesIn(kEffects), keyName);
INSTANTIATE_TEST_SUITE_P(Keys, MusicLoop, ::testing::ValuesIn(kMusic), keyName);

TEST(SoundFiles, EveryKeyHasASoundOfItsOwn) {
    // Two keys sharing one recipe would make, say, a wrong answer sound like a right one.
    std::map<std::vector<std::int16_t>, std::string> owners;
    std::vector<std::string> keys(std::begin(kEffects), std::end(kEffects));
    keys.insert(keys.end(), std::begin(kMusic), std::end(kMusic));
    for (const auto& key : keys) {
        const auto wav = readWav(soundPath(key));
        ASSERT_TRUE(wav.has_value()) << key;
        const auto [it, added] = owners.emplace(wav->samples, key);
        EXPECT_TRUE(added) << key << " sounds exactly like " << it->second;
    }
}

}  // namespace
