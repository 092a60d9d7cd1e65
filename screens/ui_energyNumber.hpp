#pragma once
// An illustration of energy being gained: a row of icons that counts 4, 5, 3, 4, 5, 3, ...,
// one step a second, for as long as its object lives.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

class ui_energyNumber : public engine::Component {
public:
    /// The icons, in order; the first currentNum of them show.
    std::vector<engine::Handle<engine::Object>> GOs;
    int currentNum = 3;

    static constexpr double StepSeconds = 1;
    static constexpr int LeastShown = 3;
    /// The count that goes back to the least: five icons at most ever show.
    static constexpr int WrapAt = 6;

protected:
    void start() override;
    void onDestroy() override;

private:
    void Count();
};
