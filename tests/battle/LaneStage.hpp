#pragma once
// A battle lane to test the units and the controller's lane on: the battle world's parents, a
// controller and a page manager on inactive objects (so neither sets itself up), the unit
// templates, and the virtual clock.

#include <string>

#include "battle/SoldierScript.hpp"
#include "battle/TheGame.hpp"
#include "engine/Object.hpp"
#include "screens/UIController.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace lane_testing {

class LaneStage {
public:
    LaneStage();
    ~LaneStage();

    /// A unit of that template at a place; it starts on the next frame.
    SoldierScript* place(const std::string& resource, float x, float y = 0);
    /// The same, already started.
    SoldierScript* spawn(const std::string& resource, float x, float y = 0);
    int unitsShown() const;
    int souls() const;

    testing_support::HeadlessApp app;
    engine::Object* world = nullptr;
    UIController* ui = nullptr;
    TheGame* game = nullptr;
};

}  // namespace lane_testing
