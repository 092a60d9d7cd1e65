#pragma once
// The game started headless up to the hub, with the settings window opened by key as the hub
// opens it, the stored settings read straight from user.db, a finger to drag the sliders, and a
// restart of the whole app on the same data folder.

#include <string>

#include "engine/Object.hpp"
#include "engine/World.hpp"
#include "engine/ui/Slider.hpp"
#include "rewards/Window_Settings.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/Pointer.hpp"

namespace settings_testing {

class SettingsGame {
public:
    /// The services and the main screen started, the hub shown, the start-up load done.
    SettingsGame();

    /// The first component of that type in the world, or null.
    template <class T>
    static T* first() {
        auto all = engine::World::instance().findAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Opens the window by key and returns it once its entrance has settled.
    Window_Settings* open();
    /// Closes every window and runs until the window is gone.
    void closeWindows();
    /// The app quits and starts again on the same data folder: the world is gone, the mirrors
    /// hold their starting values again, and the services load what was stored.
    void restart();

    /// The stored text of a setting; "<none>" without a row.
    std::string stored(const std::string& key) const;
    /// Removes a setting's row, so that what the window stores afterwards shows.
    void forget(const std::string& key) const;

    /// The screen point of a slider at that fraction of its range.
    engine::Vec2 at(const engine::Slider& slider, float fraction) const;
    /// Presses the slider's knob and moves it to the fraction, still holding.
    void dragWithoutRelease(const engine::Slider& slider, float to);
    /// The same, then lets go there.
    void drag(const engine::Slider& slider, float to);
    /// A tap at the middle of the element.
    void tap(engine::Object& o);

    testing_support::HeadlessApp app;
    testing_support::Pointer finger{&app};

private:
    void start();
};

/// The mirrors' starting values, as a new run has them before the load.
void resetMirrors();

}  // namespace settings_testing
