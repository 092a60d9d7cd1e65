/*
 * Writes silent WAV files and a word archive under the app's data directory, then points the
 * platform and the game's static state at them. Sound, game state, canvas and row template follow,
 * and the constructor runs the app until missions have loaded. Afterwards tests drive objects
 * through the pointer calls and read results from the audio service's shared play log.
 */
#include "tests/learning/WordFixture.hpp"

#include <cstdint>
#include <filesystem>

#include "data/GameManager.hpp"
#include "data/SoundManager.hpp"
#include "engine/AssetArchive.hpp"
#include "engine/Files.hpp"
#include "engine/Platform.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/ui/Canvas.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "tests/support/SilentWav.hpp"

#include <gtest/gtest.h>

namespace word_testing {
namespace {

constexpr double kEffectSeconds = 0.1;

}  // namespace

WordRef makeWord(int id, const std::string& word, const std::string& phonetic,
                 const std::string& meanings) {
    // The array fills each column after the id, so its order is the table's; meanings goes in
    // twice. The last entry must match a Clip name given to the fixture.
    return std::make_shared<Data_EnglishContent>(
        id, std::array<std::string, Data_EnglishContent::ColumnCount - 1>{
                word, phonetic, "n.", meanings, meanings, "", "", "", "錯", "錯", "clip_" + word});
}

// app refers into data, so data must stay declared before app and pointer in the class.
WordFixture::WordFixture(const std::vector<Clip>& clips) : app(data.app), pointer(&data.app) {
    app.setScreenSize(1080, 1920);
    const auto package = app.dataDir() / "package";
    const auto sounds = package / SoundManager::SoundsFolder;
    std::filesystem::create_directories(sounds);
    for (const char* key : {"button_press", "bubble_break03"}) {
        engine::Files::writeAtomically(sounds / (std::string(key) + ".wav"),
                                       testing_support::silentWav(kEffectSeconds));
    }
    engine::Platform::setPackageDir(package);
    std::vector<engine::AssetArchive::Clip> entries;
    for (const Clip& c : clips) {
        entries.push_back({c.name, testing_support::silentWav(c.seconds)});
    }
    const auto archive = package / "words.qar";
    engine::AssetArchive::write(archive.string(), entries);
    // The archive pointer is static, so each fixture replaces it and clips of an earlier one do
    // not carry over.
    GameManager::wordAudioArchive = std::make_shared<engine::AssetArchive>();
    GameManager::wordAudioArchive->open(archive.string());

    data.services->addComponent<SoundManager>();
    // Only its fields are wanted: on an inactive object it never starts its timers and requests.
    engine::Object* state = engine::Object::create("state");
    // Deactivated before the component is added, so the component never sees an active object.
    state->setActive(false);
    state->addComponent<GameManager>();

    canvas = engine::Object::create("canvas");
    canvas->addComponent<engine::Canvas>()->setReferenceResolution({1080, 1920});
    register_ItemPrefab_Word();
    // The database's start-up loads the stored settings; the tests set theirs after it.
    EXPECT_TRUE(app.runUntil([] { return !Page_Mission::missionDict.empty(); }, 600));
    // Cleared last, so sounds from start-up do not count as the test's.
    engine::AudioService::clearPlayed();
}

std::vector<std::string> WordFixture::played() const {
    std::vector<std::string> clips;
    for (const auto& sound : engine::AudioService::played()) {
        clips.push_back(sound.clip);
    }
    return clips;
}

// Matches the exact name and returns an empty list if it never played, so check before calling
// front(). With clip_w1 at 0.5 and clip_w2 at 1.9, asking for clip_w2 gives {1.9}.
std::vector<double> WordFixture::playTimes(const std::string& clip) const {
    std::vector<double> times;
    for (const auto& sound : engine::AudioService::played()) {
        if (sound.clip == clip) {
            times.push_back(sound.time);
        }
    }
    return times;
}

engine::Vec2 WordFixture::centre(engine::Object* o) {
    return engine::RectTransform::of(*o).worldRect().center();
}

void WordFixture::press(engine::Object* o) {
    const auto p = centre(o);
    pointer.press(p.x, p.y);
}

void WordFixture::release(engine::Object* o) {
    const auto p = centre(o);
    pointer.release(p.x, p.y);
}

// The centre is measured again for the release, so it follows an object that the press moved.
void WordFixture::tap(engine::Object* o) {
    press(o);
    release(o);
}

}  // namespace word_testing
