// Audio sources and clips: lengths known with or without a device, and what headless records.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Files.hpp"
#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioTweens.hpp"
#include "engine/audio/ClipHeader.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::AudioClip;
using engine::AudioService;
using engine::AudioSource;
using engine::Files;
using engine::Object;

namespace {

// Low byte first, as WAV and Ogg both store numbers; bits above the sixteenth are dropped.
void put16(Files::Bytes& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Files::Bytes& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putTag(Files::Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// The cases fill this by position, so a new field belongs at the end, with a default.
struct WavSpec {
    int rate;
    int channels;
    int bits;
    // Samples per channel: the length is frames / rate whatever the number of channels.
    int frames;
    bool oddChunkFirst = false;  // a chunk of odd length, with its pad byte, before "fmt "
};

// A PCM WAV file of a 440 Hz tone.
Files::Bytes makeWav(const WavSpec& spec) {
    Files::Bytes out;
    putTag(out, "RIFF");
    // Holds the place of the RIFF size, which is known only once the samples are written and is
    // filled in at the end.
    put32(out, 0);
    putTag(out, "WAVE");
    if (spec.oddChunkFirst) {
        putTag(out, "LIST");
        // The stored length is 3 although four bytes follow, because a chunk's pad byte is not
        // counted.
        put32(out, 3);
        out.insert(out.end(), {'a', 'b', 'c', 0});
    }
    const int blockAlign = spec.channels * spec.bits / 8;
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<unsigned>(spec.channels));
    put32(out, static_cast<std::uint32_t>(spec.rate));
    put32(out, static_cast<std::uint32_t>(spec.rate * blockAlign));
    put16(out, static_cast<unsigned>(blockAlign));
    put16(out, static_cast<unsigned>(spec.bits));
    putTag(out, "data");
    put32(out, static_cast<std::uint32_t>(spec.frames * blockAlign));
    for (int i = 0; i < spec.frames; ++i) {
        const double wave = std::sin(2 * 3.14159265358979 * 440 * i / spec.rate);
        // Every channel gets the same sample, interleaved frame by frame as PCM requires.
        for (int c = 0; c < spec.channels; ++c) {
            if (spec.bits == 8) {
                // 8-bit WAV samples are unsigned around 128, so the tone runs from 28 to 228;
                // 16-bit ones are signed around 0.
                out.push_back(static_cast<std::uint8_t>(128 + 100 * wave));
            } else {
                put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(12000 * wave)));
            }
        }
    }
    // The size leaves out the tag and the size field, the first 8 bytes: 2205 mono 16-bit frames
    // make a file of 4454 bytes and a RIFF size of 4446.
    const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) {
        out[4 + i] = static_cast<std::uint8_t>(riffSize >> (8 * i));
    }
    return out;
}

// The two pages of an Ogg Vorbis stream that its length depends on, at 48 kHz.
Files::Bytes makeOggVorbisHeaders(std::uint64_t lastSample) {
    Files::Bytes out;
    // Writes one page header. The granule is the 64-bit sample position, stored as two 32-bit
    // halves with the low one first. A segment of 0 means a page without a body; otherwise the
    // segment table has one entry, the length of the body that the caller appends next.
    auto page = [&](std::uint8_t type, std::uint64_t granule, std::uint32_t sequence,
                    std::uint8_t segment) {
        putTag(out, "OggS");
        out.insert(out.end(), {0, type});
        put32(out, static_cast<std::uint32_t>(granule));
        put32(out, static_cast<std::uint32_t>(granule >> 32));
        put32(out, 0x1234);  // stream serial
        put32(out, sequence);
        put32(out, 0);  // checksum, not read
        out.push_back(segment == 0 ? 0 : 1);
        if (segment != 0) {
            out.push_back(segment);
        }
    };
    // Type 2 marks the first page of a stream. Its segment length of 30 must match the
    // identification header written below: 1 + 6 + 4 + 1 + 4 + 12 + 2 bytes.
    page(2, 0, 0, 30);
    out.push_back(1);
    out.insert(out.end(), {'v', 'o', 'r', 'b', 'i', 's'});
    put32(out, 0);     // version
    out.push_back(1);  // channels
    put32(out, 48000);
    out.insert(out.end(), 12, 0);  // bit rates
    out.insert(out.end(), {0xB8, 1});
    // Type 4 marks the last page. Its granule is the stream's total sample count, so 24000 at 48
    // kHz gives 0.5 s.
    page(4, lastSample, 1, 0);
    return out;
}

class AudioTest : public ::testing::Test {
protected:
    // The record of played sounds belongs to the service, not to a source, so without this the
    // counts would include sounds from earlier tests.
    void SetUp() override { AudioService::clearPlayed(); }

    // Always mono 16-bit, so at the default rate 2205 frames last 0.1 s and 22050 a full second.
    static std::shared_ptr<AudioClip> clip(const std::string& name, int frames, int rate = 22050) {
        return AudioClip::fromBytes(name, makeWav({rate, 1, 16, frames}));
    }

    AudioSource* source(const std::string& objectName) {
        return Object::create(objectName)->addComponent<AudioSource>();
    }

    testing_support::HeadlessApp app;
};

// One WAV and the length expected of it once cutOff bytes are gone.
struct LengthCase {
    const char* name;
    WavSpec spec;
    size_t cutOff;  // bytes removed from the end, as from a file cut short
    double seconds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LengthCase; without it a failure prints the raw bytes of the struct.
void PrintTo(const LengthCase& c, std::ostream* out) {
    *out << c.name;
}

class WavLengthTest : public AudioTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(WavLengthTest, ClipLengthIsSamplesOverRate) {
    Files::Bytes wav = makeWav(GetParam().spec);
    // Only the end is removed and the header keeps its old data size. In DataCutShort 16000 bytes
    // are declared and 8000 remain: 4000 frames at 8000 per second, so 0.5 s and not 1 s.
    wav.resize(wav.size() - GetParam().cutOff);
    auto c = AudioClip::fromBytes("word", wav);
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->lengthSeconds(), GetParam().seconds, 1e-6);
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Wavs, WavLengthTest,
    ::testing::Values(LengthCase{"MonoAt22kHz", {22050, 1, 16, 11025}, 0, 0.5},
                      LengthCase{"StereoAt44kHz", {44100, 2, 16, 44100}, 0, 1.0},
                      LengthCase{"EightBitAfterAnOddChunk", {8000, 1, 8, 2000, true}, 0, 0.25},
                      LengthCase{"DataCutShort", {8000, 1, 16, 8000}, 8000, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, OggVorbisLengthComesFromItsLastPage) {
    EXPECT_NEAR(*engine::ClipHeader::lengthSeconds(makeOggVorbisHeaders(24000)), 0.5, 1e-9);
}

TEST_F(AudioTest, UnreadableBytesMakeNoClip) {
    // The bytes stop inside the RIFF size field, so there is a familiar tag but no format to read.
    const Files::Bytes noise{'R', 'I', 'F', 'F', 1, 2, 3};
    EXPECT_EQ(AudioClip::fromBytes("broken", noise), nullptr);
    EXPECT_TRUE(app.loggedError("audio: cannot read clip broken"));
    EXPECT_EQ(AudioClip::fromFile(app.dataDir() / "missing.wav"), nullptr);
}

TEST_F(AudioTest, ClipFromFileIsNamedAfterIt) {
    const auto path = app.dataDir() / "button_press.wav";
    ASSERT_TRUE(Files::writeAtomically(path, makeWav({22050, 1, 16, 2205})));
    auto c = AudioClip::fromFile(path);
    ASSERT_NE(c, nullptr);
    // The clip's name drops the folder and the extension.
    EXPECT_EQ(c->name(), "button_press");
    EXPECT_NEAR(c->lengthSeconds(), 0.1, 1e-6);
}

TEST_F(AudioTest, HeadlessRecordsSourceClipVolumeAndTime) {
    // Runs a few frames first, so that the recorded time is compared with a clock that has already
    // moved.
    app.step(3);
    // The name given to the component wins over the object's, so the record says "learning" and
    // not "SoundManager".
    AudioSource* learning = Object::create("SoundManager")->addComponent<AudioSource>("learning");
    learning->setClip(clip("apple", 11025));
    learning->setVolume(0.8f);
    learning->play();

    ASSERT_EQ(AudioService::played().size(), 1u);
    const auto& played = AudioService::played()[0];
    EXPECT_EQ(played.source, "learning");
    EXPECT_EQ(played.clip, "apple");
    EXPECT_FLOAT_EQ(played.volume, 0.8f);
    EXPECT_DOUBLE_EQ(played.time, engine::Time::time());
    EXPECT_FALSE(played.loop);
}

TEST_F(AudioTest, SourceIsNamedAfterItsObjectUnlessNamed) {
    AudioSource* sfx = source("sfxSound");
    sfx->playOneShot(clip("magic01", 100));
    ASSERT_EQ(AudioService::played().size(), 1u);
    EXPECT_EQ(AudioService::played()[0].source, "sfxSound");
}

TEST_F(AudioTest, OneShotsPlayOverEachOtherEachForItsLength) {
    AudioSource* sfx = source("sfx");
    sfx->setVolume(0.4f);
    sfx->playOneShot(clip("short", 2205), 1);     // 0.1 s
    sfx->playOneShot(clip("long", 11025), 0.5f);  // 0.5 s

    ASSERT_EQ(AudioService::played().size(), 2u);
    // A one-shot's own volume is multiplied by the source's: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(AudioService::played()[1].volume, 0.2f);
    // At 0.25 s the 0.1 s clip is over, so only the long one can keep the source playing; after
    // another 0.25 s that has ended too.
    app.advance(0.25);
    EXPECT_TRUE(sfx->isPlaying()) << "the long one still sounds";
    app.advance(0.25);
    EXPECT_FALSE(sfx->isPlaying());
}

TEST_F(AudioTest, PlayRestartsTheClipAndLeavesOneShotsAlone) {
    AudioSource* s = source("s");
    s->setClip(clip("word", 2205));         // 0.1 s
    s->playOneShot(clip("effect", 22050));  // 1 s
    s->play();
    app.advance(0.5);
    s->play();

    // One one-shot and two plays: a restart is recorded as a sound of its own.
    EXPECT_EQ(AudioService::played().size(), 3u);
    // The restarted 0.1 s clip ended at 0.6 s, so at 0.7 s the source plays only if play() left
    // the one-shot running.
    app.advance(0.2);
    EXPECT_TRUE(s->isPlaying()) << "the one-shot lasts a second";
}

TEST_F(AudioTest, LoopingMusicPlaysUntilStopped) {
    AudioSource* music = source("bgmSound");
    music->setClip(clip("music_index", 2205));
    music->setLoop(true);
    music->play();
    // A hundred times the clip's 0.1 s, so only the loop can still be sounding.
    app.advance(10);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(AudioService::played()[0].loop);

    music->stop();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, InactiveSourcePlaysNothingAndDeactivationStops) {
    AudioSource* s = source("s");
    s->setClip(clip("word", 22050));
    s->play();
    s->object().setActive(false);
    EXPECT_FALSE(s->isPlaying());

    // While the object is inactive both calls do nothing and leave no record, so the count stays
    // at the one play made before.
    s->play();
    s->playOneShot(clip("effect", 22050));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioService::played().size(), 1u);
}

TEST_F(AudioTest, VolumeStaysWithinZeroAndOne) {
    AudioSource* s = source("s");
    s->setVolume(1.5f);
    EXPECT_EQ(s->volume(), 1.0f);
    s->setVolume(-0.5f);
    EXPECT_EQ(s->volume(), 0.0f);
}

TEST_F(AudioTest, NoSoundDeviceIsLoggedOnceAndPlaysSilently) {
    // SDL reads the variable when its audio starts, so it has to be set before headless mode is
    // switched off.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioService::setHeadless(false);
    EXPECT_FALSE(AudioService::audible());
    auto word = clip("word", 11025);
    ASSERT_NE(word, nullptr);
    // The length is known although no device can decode the clip, so code that waits for a sound
    // to end keeps its timing.
    EXPECT_NEAR(word->lengthSeconds(), 0.5, 1e-6);

    AudioSource* s = source("learning");
    s->setClip(word);
    s->play();
    // A silent source still counts as playing for the clip's 0.5 s of game time.
    EXPECT_TRUE(s->isPlaying());
    app.advance(0.5);
    EXPECT_FALSE(s->isPlaying());

    int notices = 0;
    for (const auto& line : app.log()) {
        // The comparison adds 1 for each matching line; the clip and the play above must not
        // repeat the notice.
        notices += line.text == "audio: no sound device, playing silently";
    }
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(AudioService::played().empty()) << "only headless records";
}

TEST_F(AudioTest, WithADeviceClipsAreDecodedAndChannelsOverlap) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioService::setHeadless(false);
    if (!AudioService::audible()) {
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    auto word = clip("word", 11025);
    ASSERT_NE(word, nullptr);
    EXPECT_NEAR(word->lengthSeconds(), 0.5, 1e-3);

    AudioSource* s = source("sfx");
    s->setClip(word);
    s->setLoop(true);
    // The loop and the two one-shots use the same clip at once, so one clip has to serve several
    // channels.
    s->play();
    s->playOneShot(word);
    s->playOneShot(word);
    EXPECT_TRUE(s->isPlaying());
    s->setVolume(0.3f);

    // No game time has passed since the 0.5 s one-shots began, so stop() must have ended them as
    // well as the loop.
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    // The clip and the source are still alive here, so both have to outlast the shutdown.
    AudioService::shutdown();
}

}  // namespace

namespace {

TEST(AudioTweens, FadeMovesTheSourceVolumeAndStopsWithTheSource) {
    testing_support::HeadlessApp app;
    auto* object = engine::Object::create("music");
    auto* source = object->addComponent<engine::AudioSource>();
    source->setVolume(0);
    // With linear easing, half the frames give half the change: 15 of 30 frames towards 0.4 make
    // 0.2. One frame moves the volume by about 0.013, so the tolerance of 0.02 allows for one
    // frame either way.
    engine::AudioTweens::fadeVolume(source, 0.4f, 0.5)->setEase(engine::Ease::Linear);
    app.step(16);  // the tween starts a frame late, then runs 15 of its 30 frames
    EXPECT_NEAR(source->volume(), 0.2f, 0.02f);
    // The tween is found by its source. The 30 frames that follow would have carried the fade to
    // 0.4, so a volume still near 0.2 shows that it was dropped and not finished.
    engine::Tweens::kill(source);
    app.step(30);
    EXPECT_NEAR(source->volume(), 0.2f, 0.02f);
}

}  // namespace
