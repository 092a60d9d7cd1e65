// The sound service: effect sounds obey their switch, words' audio does not, the effect volume
// is scaled, the music fades in and out and stays silent while its switch is off.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/GameManager.hpp"
#include "data/SoundManager.hpp"
#include "engine/AssetArchive.hpp"
#include "engine/Files.hpp"
#include "engine/Object.hpp"
#include "engine/audio/AudioService.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/SilentWav.hpp"

namespace {

using engine::AudioService;

/// The sound service on a services object, with a package whose sounds folder holds "magic01"
/// (0.1 s) and "music_index" (2 s), and a word-audio archive holding "apple" (0.5 s).
class SoundFixture {
public:
    // Everything the service reads is put in place before the service exists: switches, package
    // folder, sound files and word archive. SoundManager fills soundDict while it is being added,
    // so a file written later is not in this instance's dictionary.
    explicit SoundFixture(bool withSounds = true) {
        // These settings are static members of GameManager and outlive a test. Without the reset,
        // a test that switches the music or the effects off would change the ones run after it.
        GameManager::openSoundEffect = true;
        GameManager::openMusic = true;
        GameManager::volume_music = 1;
        const auto package = app.dataDir() / "package";
        const auto sounds = package / SoundManager::SoundsFolder;
        std::filesystem::create_directories(package);
        if (withSounds) {
            std::filesystem::create_directories(sounds);
            write(sounds / "magic01.wav", testing_support::silentWav(0.1));
            write(sounds / "music_index.wav", testing_support::silentWav(2));
            // A file of another type in the same folder. It must not become a key, which the
            // dictionary test checks by expecting the two WAV names and nothing else.
            write(sounds / "readme.txt", {'h', 'i'});
        }
        engine::Platform::setPackageDir(package);

        const auto archive = package / "tempasset.qar";
        EXPECT_TRUE(engine::AssetArchive::write(archive.string(),
                                                {{"apple", testing_support::silentWav(0.5)}}));
        GameManager::wordAudioArchive = std::make_shared<engine::AssetArchive>();
        EXPECT_TRUE(GameManager::wordAudioArchive->open(archive.string()));

        sound = engine::Object::create("services")->addComponent<SoundManager>();
        // The list of played sounds is static too. Emptying it as the last step lets each test
        // index played() from 0.
        AudioService::clearPlayed();
    }

    // ASSERT_TRUE returns from the function it stands in and so needs a void function, which a
    // constructor is not. A failed write ends this helper, not the calling test.
    static void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(engine::Files::writeAtomically(path, bytes));
    }
    const std::vector<engine::PlayedSound>& played() const { return AudioService::played(); }
    float musicVolume() const { return sound->bgmSound->volume(); }

    testing_support::HeadlessApp app;
    SoundManager* sound = nullptr;
};

TEST(SoundManager, FillsItsDictionaryFromTheSoundFilesOfThePackage) {
    SoundFixture f;
    std::vector<std::string> keys;
    // The vector comparison below also pins the order of iteration: magic01 comes before
    // music_index.
    for (const auto& [key, clip] : f.sound->soundDict) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"magic01", "music_index"}));
    EXPECT_EQ(SoundManager::me.get(), f.sound);
}

TEST(SoundManager, ASoundIsReadWhenFirstPlayedAndKeptForLater) {
    SoundFixture f;
    for (const auto& [key, sound] : f.sound->soundDict) {
        EXPECT_FALSE(sound.loaded()) << key << " read at start";
    }
    f.sound->PlaySoundEffect("magic01");
    EXPECT_TRUE(f.sound->soundDict.at("magic01").loaded());
    EXPECT_FALSE(f.sound->soundDict.at("music_index").loaded());

    // With the file gone, the second play can only succeed from the clip kept in soundDict. A
    // service that read the file again would leave played() at one entry.
    std::filesystem::remove(f.sound->soundDict.at("magic01").file());
    f.sound->PlaySoundEffect("magic01");
    ASSERT_EQ(f.played().size(), 2u);
    EXPECT_EQ(f.played()[1].clip, "magic01");
}

// Found unreadable only when first played: it then plays as an unknown key would.
TEST(SoundManager, ASoundFileThatCannotBeDecodedPlaysNothingAndKeepsTheMusic) {
    SoundFixture f;
    const auto sounds = engine::Platform::packageDir() / SoundManager::SoundsFolder;
    // Six bytes, while a RIFF header alone takes twelve before its first chunk, so decoding has to
    // fail.
    SoundFixture::write(sounds / "music_broken.wav", {'R', 'I', 'F', 'F', 0, 1});
    // A service that finds the broken file among the sounds.
    auto* sound = engine::Object::create("later")->addComponent<SoundManager>();
    EXPECT_FALSE(f.app.loggedError("")) << "nothing read at start";
    sound->StartBGM("music_index");
    // The unreadable piece falls back to the one before it, so music_index is started a second
    // time. The effect call after it adds nothing, which leaves two entries in played().
    sound->StartBGM("music_broken");
    sound->PlaySoundEffect("music_broken");
    ASSERT_EQ(f.played().size(), 2u);
    EXPECT_EQ(f.played()[1].clip, "music_index");
    EXPECT_TRUE(f.app.loggedError("audio: cannot read clip"));
}

TEST(SoundManager, WithoutASoundsFolderEverythingIsSilentAndNothingFails) {
    SoundFixture f(false);
    EXPECT_TRUE(f.sound->soundDict.empty());
    f.sound->PlaySoundEffect("magic01");
    f.sound->StartBGM("music_index");
    // The fade is given one second and the clock is moved by 1.5, so it runs through to its end
    // with no clip on the music source.
    f.sound->FadeBGMvalue(0, 1);
    f.app.advance(1.5);
    EXPECT_TRUE(f.played().empty());
    EXPECT_FALSE(f.app.loggedError(""));
}

struct EffectCase {
    const char* name;
    bool effectsOn;
    const char* key;
    bool plays;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const EffectCase& c, std::ostream* out) {
    *out << c.name;
}

class EffectSounds : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectSounds, PlayOnlyWhenSwitchedOnAndKnown) {
    SoundFixture f;
    const auto& c = GetParam();
    GameManager::openSoundEffect = c.effectsOn;
    f.sound->PlaySoundEffect(c.key);
    f.sound->PlaySoundEffect(c.key);  // a second one plays over the first
    if (c.plays) {
        // Two entries show that the second call was not swallowed while the first sound was still
        // playing.
        ASSERT_EQ(f.played().size(), 2u);
        EXPECT_EQ(f.played()[1].source, "sfxSound");
        EXPECT_EQ(f.played()[1].clip, c.key);
        EXPECT_EQ(f.sound->sfxSound->isPlaying(), true);
    } else {
        EXPECT_TRUE(f.played().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectSounds,
                         ::testing::Values(EffectCase{"on", true, "magic01", true},
                                           EffectCase{"off", false, "magic01", false},
                                           EffectCase{"unknown_key", true, "magic02", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundManager, EffectVolumeIsTheSettingTimesTheFactor) {
    SoundFixture f;
    EXPECT_FLOAT_EQ(f.sound->soundEffectVolume(), SoundManager::EffectVolumeFactor);
    // The getter gives the scaled volume, not the setting passed in: a setting of 0.5 times the
    // factor 0.4 reads back as 0.2, the same as on the source itself.
    for (const auto& [setting, source] : {std::pair{1.0f, 0.4f}, {0.5f, 0.2f}, {0.0f, 0.0f}}) {
        f.sound->setSoundEffectVolume(setting);
        EXPECT_FLOAT_EQ(f.sound->sfxSound->volume(), source) << setting;
        EXPECT_FLOAT_EQ(f.sound->soundEffectVolume(), source) << setting;
    }
    f.sound->setSoundEffectVolume(1);
    f.sound->PlaySoundEffect("magic01");
    ASSERT_EQ(f.played().size(), 1u);
    EXPECT_FLOAT_EQ(f.played()[0].volume, 0.4f);
}

TEST(SoundManager, WordAudioPlaysWhateverTheEffectSwitchSaysAndGivesItsLength) {
    for (bool effectsOn : {true, false}) {
        // A new fixture for each pass empties played(). Its constructor also switches the effects
        // on, so the switch has to be set after it and not before.
        SoundFixture f;
        GameManager::openSoundEffect = effectsOn;
        EXPECT_FLOAT_EQ(f.sound->PlaySound("apple"), 0.5f) << effectsOn;
        ASSERT_EQ(f.played().size(), 1u) << effectsOn;
        EXPECT_EQ(f.played()[0].source, "audioSourceForLearning");
        EXPECT_EQ(f.played()[0].clip, "apple");
        EXPECT_FALSE(f.played()[0].loop);
    }
}

TEST(SoundManager, AMissingWordClipIsLoggedAndLastsNothing) {
    SoundFixture f;
    EXPECT_EQ(f.sound->PlaySound("pear"), 0);
    EXPECT_TRUE(f.app.loggedError("NO SOUND:pear"));
    // A null archive must end the same way as an archive without the word: the message is logged,
    // the length is 0 and nothing is played.
    GameManager::wordAudioArchive.reset();  // the archive never opened
    EXPECT_EQ(f.sound->PlaySound("apple"), 0);
    EXPECT_TRUE(f.app.loggedError("NO SOUND:apple"));
    EXPECT_TRUE(f.played().empty());
}

TEST(SoundManager, MusicStartsSilentAndFadesInToItsLevel) {
    SoundFixture f;
    GameManager::volume_music = 0.5f;
    f.sound->StartBGM("music_index");
    ASSERT_EQ(f.played().size(), 1u);
    EXPECT_EQ(f.played()[0].source, "bgmSound");
    EXPECT_EQ(f.played()[0].clip, "music_index");
    EXPECT_FLOAT_EQ(f.played()[0].volume, 0);
    EXPECT_TRUE(f.played()[0].loop);
    // Two points of the fade-in are sampled. After 0.25 s the volume lies strictly between 0 and
    // the target, and after 0.6 s in total it has arrived at 0.5 × 0.4 = 0.2.
    f.app.advance(0.25);
    EXPECT_GT(f.musicVolume(), 0);
    EXPECT_LT(f.musicVolume(), 0.2f);
    f.app.advance(0.35);
    EXPECT_FLOAT_EQ(f.musicVolume(), 0.2f);  // volume_music × 0.4
}

TEST(SoundManager, AnUnknownMusicKeyRestartsThePreviousPiece) {
    SoundFixture f;
    f.sound->StartBGM("music_index");
    // Moves the clock so that the restart gets a later time than the first start, which the last
    // check compares.
    f.app.advance(1);
    f.sound->StartBGM("music_nowhere");
    ASSERT_EQ(f.played().size(), 2u);
    EXPECT_EQ(f.played()[1].clip, "music_index");
    EXPECT_GT(f.played()[1].time, f.played()[0].time);
}

TEST(SoundManager, ALaterFadeReplacesARunningOne) {
    SoundFixture f;
    f.sound->StartBGM("music_index");
    // At 0.2 s the fade-in is still under way. If it kept running beside the new fade to 0, it
    // could lift the volume again before the check at 1.3 s.
    f.app.advance(0.2);
    f.sound->FadeBGMvalue(0, 1);
    f.app.advance(1.1);
    EXPECT_FLOAT_EQ(f.musicVolume(), 0);
}

// With music off, neither call may leave a fade running that brings the music back.
class MusicOff : public ::testing::TestWithParam<bool> {};

TEST_P(MusicOff, StaysSilentEvenWhenAFadeWasRunning) {
    SoundFixture f;
    const bool restart = GetParam();
    f.sound->StartBGM("music_index");
    // Stops in the middle of the fade-in, so that a fade is pending when the switch goes off.
    f.app.advance(0.1);
    GameManager::SetSoundEffectOrMusic(false, false);
    if (restart) {
        f.sound->StartBGM("music_index");
        // The piece is still started with music off, but at volume 0: the source plays on silently
        // instead of staying stopped.
        EXPECT_FLOAT_EQ(f.played().back().volume, 0);
        EXPECT_TRUE(f.sound->bgmSound->isPlaying());
    } else {
        f.sound->FadeBGMvalue(SoundManager::MusicPlayLevel, 1);
    }
    EXPECT_FLOAT_EQ(f.musicVolume(), 0);
    // Two seconds outlast both the fade-in and the one-second fade asked for above, so a fade left
    // running would show here.
    f.app.advance(2);
    EXPECT_FLOAT_EQ(f.musicVolume(), 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, MusicOff, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "StartBGM" : "FadeBGMvalue");
});

}  // namespace
