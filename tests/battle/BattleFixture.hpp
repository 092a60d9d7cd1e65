#pragma once
// A battle on the main screen, as the battle tests drive it: the services on a fresh learner,
// the battle's words, heroes, card and upgrades chosen as the preparation menu leaves them, the
// battle page opened through the page manager, and a stand-in menu page to leave to.

#include <array>
#include <string>
#include <vector>

#include "battle/TheGame.hpp"
#include "engine/Object.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace battle_testing {

constexpr int IslandLevels = 10;

struct BattleSetup {
    int island = 1;
    int level = 2;
    int words = 5;
    std::array<bool, 5> heroes{true, true, false, false, false};
    int card = -1;
    int power = 0;
    int towersp1 = 0;
    int towersp2 = 0;
    int screenWidth = 1080;
    int screenHeight = 1920;
};

class Battle {
public:
    explicit Battle(const BattleSetup& setup = {});

    /// Opens the battle page and runs until its controller has had its first frame.
    TheGame* open();
    /// Runs the intro to its end (the how-to-play window's button first, when it shows).
    void playIntro();

    /// A learner who answers every open question right and sends every hero that is ready,
    /// for that long or until the battle ends.
    void playWell(double seconds);

    TheGame& game() const;
    /// Whether the page of that resource is the one shown now.
    bool pageShown(const std::string& resource) const;
    void advance(double seconds) { app.advance(seconds); }
    bool shown(const engine::Object* o) const { return o != nullptr && o->activeInHierarchy(); }
    int mission(int id) const;

    testing_support::HeadlessApp app;
    BattleSetup setup;
};

}  // namespace battle_testing
