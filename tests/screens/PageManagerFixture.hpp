#pragma once
// The main screen built through the catalog, with stand-in pages and windows whose load time the
// test chooses, and a clock counted from the moment the test starts a change.

#include <string>

#include "engine/Object.hpp"
#include "screens/UIController.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace screens_testing {

class PageManagerFixture {
public:
    /// Frames a stand-in resource takes to load (60 frames a second).
    static constexpr int LoadFrames = 30;
    static constexpr double L = LoadFrames / 60.0;

    PageManagerFixture();

    /// Builds the main screen and runs until the hub is shown.
    void startMainScreen();
    /// Runs frames until t seconds after the last mark().
    void at(double t);
    void mark() { since_ = 0; }

    UIController& ui() const { return *UIController::me; }
    engine::Object* page(const std::string& name) const;
    bool blockerShown() const { return ui().BlockGO->activeSelf(); }

    testing_support::HeadlessApp app;

private:
    double since_ = 0;
};

}  // namespace screens_testing
