/*
 * Builds a small world on disk and in memory for screen tests, then drives it with a pointer and
 * reads back sounds and values. The constructor writes silent clips and a word archive, points the
 * platform and GameManager at them, and only then creates the sound service and the canvas. Tests
 * place elements by pixel rectangles, press at their centres, and step frames while sampling a
 * value, which turningPoints reduces to its peaks and troughs. The package folder, the word
 * archive and the list of played sounds are global state, so each new fixture sets them again.
 */
#include "tests/screens/ScreenFixture.hpp"

#include <cstdint>
#include <filesystem>

#include "data/GameManager.hpp"
#include "engine/AssetArchive.hpp"
#include "engine/Files.hpp"
#include "engine/Platform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "tests/support/SilentWav.hpp"

namespace screens_testing {
namespace {

// World coordinates can go straight to the pointer because the canvas reference matches the screen
// size.
engine::Vec2 centre(engine::Object* o) {
    return engine::RectTransform::of(*o).worldRect().center();
}

}  // namespace

ScreenFixture::ScreenFixture() {
    app.setScreenSize(1080, 1920);
    const auto package = app.dataDir() / "package";
    const auto sounds = package / SoundManager::SoundsFolder;
    std::filesystem::create_directories(sounds);
    for (const char* key : {"button_press", "button_press03", "magic01", "woosh03"}) {
        engine::Files::writeAtomically(sounds / (std::string(key) + ".wav"),
                                       testing_support::silentWav(0.1));
    }
    engine::Platform::setPackageDir(package);
    const auto archive = package / "tempasset.qar";
    // The archive holds a single entry and must be written in full before it is opened below.
    engine::AssetArchive::write(archive.string(),
                                {{kWordClip, testing_support::silentWav(kWordClipSeconds)}});
    GameManager::wordAudioArchive = std::make_shared<engine::AssetArchive>();
    GameManager::wordAudioArchive->open(archive.string());

    sound = engine::Object::create("services")->addComponent<SoundManager>();
    canvas = engine::Object::create("canvas");
    canvas->addComponent<engine::Canvas>()->setReferenceResolution({1080, 1920});
    // The list outlives a fixture, so it is emptied last and played() starts from nothing in each
    // test.
    engine::AudioService::clearPlayed();
}

// With both anchors on one point, the size delta is the size itself. The pivot is the centre, so
// half the size is added to the corner: {100, 200, 300, 80} is placed at (250, 240).
std::unique_ptr<engine::Object> ScreenFixture::detached(const std::string& name, engine::Rect r) {
    auto tree = engine::Object::createDetached(name);
    auto& rect = engine::RectTransform::of(*tree);
    rect.setAnchors({0, 0}, {0, 0});
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta({r.width, r.height});
    rect.setAnchoredPosition({r.x + r.width / 2, r.y + r.height / 2});
    return tree;
}

engine::Object* ScreenFixture::element(engine::Object* parent, const std::string& name,
                                       engine::Rect r) {
    engine::Object* o = engine::Object::create(name, parent);
    auto& rect = engine::RectTransform::of(*o);
    rect.setAnchors({0, 0}, {0, 0});
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta({r.width, r.height});
    rect.setAnchoredPosition({r.x + r.width / 2, r.y + r.height / 2});
    return o;
}

engine::Object* ScreenFixture::attach(std::unique_ptr<engine::Object> tree) {
    return engine::Object::attach(std::move(tree), canvas);
}

void ScreenFixture::press(engine::Object* o) {
    const auto p = centre(o);
    pointer.press(p.x, p.y);
}

// The centre is read again here, so an object that moved or shrank since the press is released
// where it now stands.
void ScreenFixture::release(engine::Object* o) {
    const auto p = centre(o);
    pointer.release(p.x, p.y);
}

void ScreenFixture::tap(engine::Object* o) {
    press(o);
    release(o);
}

// This point is 10 pixels in from the top right corner of the 1080 x 1920 screen; tests that use
// it must keep controls away from there.
void ScreenFixture::releaseOutside() {
    pointer.release(1070, 1910);
}

std::vector<std::string> ScreenFixture::played() const {
    std::vector<std::string> clips;
    for (const auto& sound : engine::AudioService::played()) {
        clips.push_back(sound.clip);
    }
    return clips;
}

// Counts 60 frames to the second, rounded to the nearest: 0.1 seconds gives 6 samples. The first
// is taken after a step, so the starting value is not among them.
std::vector<float> ScreenFixture::sample(double seconds, const std::function<float()>& value) {
    std::vector<float> samples;
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
        app.step();
        samples.push_back(value());
    }
    return samples;
}

// Flat stretches keep the last direction, so a plateau yields one point: {0, 1, 1, 0.4, 0.8} gives
// 1, 0.4, 0.8. The first sample is never reported as a turn, and empty input gives an empty
// result.
std::vector<float> turningPoints(const std::vector<float>& samples) {
    std::vector<float> points;
    int direction = 0;  // +1 rising, -1 falling
    for (size_t i = 1; i < samples.size(); ++i) {
        const float change = samples[i] - samples[i - 1];
        // Steps of up to a millionth count as flat, so float noise does not register as a turn.
        const int now = change > 1e-6f ? 1 : change < -1e-6f ? -1 : 0;
        if (now != 0 && direction != 0 && now != direction) {
            points.push_back(samples[i - 1]);
        }
        if (now != 0) {
            direction = now;
        }
    }
    if (!samples.empty()) {
        points.push_back(samples.back());
    }
    return points;
}

}  // namespace screens_testing
