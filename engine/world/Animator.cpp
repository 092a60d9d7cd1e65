/*
 * Stores named parameters and turns changes of one of them into state entries. Setters only record
 * values; update compares the state parameter with current_ and calls enter on a difference, so
 * several changes between two updates lead to one entry, for the last value. The clip starts
 * before the handler runs.
 */
#include "engine/world/Animator.hpp"

#include "engine/Object.hpp"
#include "engine/world/FrameAnimation.hpp"

namespace engine {
namespace {

template <class T>
T lookUp(const std::map<std::string, T, std::less<>>& values, std::string_view name) {
    auto it = values.find(name);
    return it != values.end() ? it->second : T{};
}

template <class T>
void store(std::map<std::string, T, std::less<>>& values, std::string_view name, T value) {
    // The transparent comparator finds a string_view directly, so a std::string is built only for
    // a new name.
    if (auto it = values.find(name); it != values.end()) {
        it->second = value;
    } else {
        values.emplace(std::string(name), value);
    }
}

}  // namespace

void Animator::setInteger(std::string_view name, int value) {
    store(integers_, name, value);
}
int Animator::getInteger(std::string_view name) const {
    return lookUp(integers_, name);
}
void Animator::setFloat(std::string_view name, float value) {
    store(floats_, name, value);
}
float Animator::getFloat(std::string_view name) const {
    return lookUp(floats_, name);
}
void Animator::setBool(std::string_view name, bool value) {
    store(bools_, name, value);
}
bool Animator::getBool(std::string_view name) const {
    return lookUp(bools_, name);
}

void Animator::setSpeed(float speed) {
    speed_ = speed;
    if (auto* frames = object().getComponent<FrameAnimation>()) {
        frames->speed = speed;
    }
}

void Animator::setState(int value, std::string clip, std::function<void()> onEnter) {
    // Replaces an existing state of that value, but does not enter it again if it is already
    // current.
    states_[value] = State{std::move(clip), std::move(onEnter)};
}

std::vector<int> Animator::stateValues() const {
    std::vector<int> values;
    values.reserve(states_.size());
    for (const auto& [value, state] : states_) {
        values.push_back(value);
    }
    return values;
}

void Animator::update() {
    if (stateParameter.empty()) {
        return;
    }
    const int value = getInteger(stateParameter);
    // An empty current_ differs from every int, so the first update enters even state 0.
    if (current_ != value) {
        enter(value);
    }
}

void Animator::enter(int value) {
    // Recorded before the lookup and the handler: a value without a state is not retried each
    // frame, and a handler that sets the parameter takes effect at the next update.
    current_ = value;
    auto it = states_.find(value);
    if (it == states_.end()) {
        return;
    }
    if (!it->second.clip.empty()) {
        if (auto* frames = object().getComponent<FrameAnimation>()) {
            // Applied again here, because setSpeed reaches only a frame animation that was present
            // when it was called.
            frames->speed = speed_;
            const float offset =
                cycleOffsetParameter.empty() ? 0.0f : getFloat(cycleOffsetParameter);
            frames->play(it->second.clip, offset);
        }
    }
    // A copy: the handler may replace the states.
    auto handler = it->second.onEnter;
    if (handler) {
        handler();
    }
}

}  // namespace engine
