#pragma once
// A state animator: named integer, float and bool parameters that the game sets, a speed, and
// states picked by the value of one integer parameter. Entering a state may play a clip of the
// object's frame animation and run a handler; the animator moves nothing else by itself.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"

namespace engine {

class Animator : public Component {
public:
    /// The integer parameter whose value picks the state ("mymotion" on a unit).
    std::string stateParameter;
    /// The float parameter that says how far into its cycle a state's clip starts (0 to 1),
    /// so that like objects run out of step; empty: clips start at their first frame.
    std::string cycleOffsetParameter;

    void setInteger(std::string_view name, int value);
    /// 0 for a parameter never set, as for the floats and bools.
    int getInteger(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    float speed() const { return speed_; }
    /// Also the speed of the frame animation on the same object.
    void setSpeed(float speed);

    /// What entering the state of that value does: play the named clip (empty: none) of the
    /// object's frame animation, then run the handler (may be empty).
    void setState(int value, std::string clip, std::function<void()> onEnter = {});
    /// The values that have a state, in increasing order.
    std::vector<int> stateValues() const;
    /// The value of the state last entered; empty before the first update.
    std::optional<int> currentState() const { return current_; }

protected:
    /// A change of the state parameter takes effect here, so a change made while disabled
    /// waits for the animator to run again, and values set in start count from the first frame.
    void update() override;

private:
    struct State {
        std::string clip;
        std::function<void()> onEnter;
    };

    void enter(int value);

    std::map<std::string, int, std::less<>> integers_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<int, State> states_;
    std::optional<int> current_;
    float speed_ = 1;
};

}  // namespace engine
