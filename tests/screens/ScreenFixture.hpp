#pragma once
// Shared set-up of the screens tests: a headless world whose canvas units are screen pixels, the
// sound service with the effect keys the controls play and a word clip, and helpers to build a
// small UI tree and to follow a value over frames.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/SoundManager.hpp"
#include "engine/Object.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/Pointer.hpp"

namespace screens_testing {

/// The word clip in the test's word-audio archive, and its length.
inline const std::string kWordClip = "apple";
constexpr float kWordClipSeconds = 0.5f;

class ScreenFixture {
public:
    ScreenFixture();

    /// A detached element whose rectangle is (x, y, width, height) from its parent's bottom-left
    /// corner; with parent, a child of it.
    static std::unique_ptr<engine::Object> detached(const std::string& name, engine::Rect r);
    static engine::Object* element(engine::Object* parent, const std::string& name, engine::Rect r);
    /// Puts a tree built detached under the canvas, where it awakes.
    engine::Object* attach(std::unique_ptr<engine::Object> tree);

    /// Presses, and releases, at the centre of the object's rectangle.
    void press(engine::Object* o);
    void release(engine::Object* o);
    void tap(engine::Object* o);
    /// Releases far from every control.
    void releaseOutside();

    /// The effect and word clips played since the fixture was made, oldest first.
    std::vector<std::string> played() const;

    /// Runs frames for the given seconds, sampling value after each frame.
    std::vector<float> sample(double seconds, const std::function<float()>& value);

    testing_support::HeadlessApp app;
    testing_support::Pointer pointer{&app};
    engine::Object* canvas = nullptr;
    SoundManager* sound = nullptr;
};

/// The values at which a sampled curve turns (the peaks and troughs), then its last value.
std::vector<float> turningPoints(const std::vector<float>& samples);

}  // namespace screens_testing
