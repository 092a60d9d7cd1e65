/*
 * Moves a component between enabled and disabled, and leaves its routines and destruction to the
 * World. enableCalled_ records whether onEnable() has run without its onDisable(), which keeps the
 * two in pairs.
 */
#include "engine/Component.hpp"

#include "engine/Object.hpp"
#include "engine/World.hpp"

namespace engine {

Component::~Component() {
    stopAllRoutines();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without an active object only the flag changes; no callback runs.
    if (object_ == nullptr || !object_->activeInHierarchy()) {
        return;
    }
    if (enabled && !enableCalled_) {
        if (!awoken_) {
            runAwake();
        }
        runEnable();
    } else if (!enabled && enableCalled_) {
        runDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && object_ != nullptr && object_->activeInHierarchy();
}

void Component::destroy(Component* component) {
    if (component == nullptr || component->destroying_) {
        return;
    }
    World::instance().scheduleDestroy(component);
}

int Component::startRoutine(Routine routine) {
    const int id = World::instance().addRoutine(this, routine.release());
    if (id != 0) {
        routineIds_.push_back(id);
    }
    return id;
}

void Component::stopRoutine(int id) {
    World::instance().stopRoutine(id);
}

void Component::stopAllRoutines() {
    // The list is moved out first, so the loop is unaffected if stopping a routine changes
    // routineIds_.
    auto ids = std::move(routineIds_);
    routineIds_.clear();
    for (int id : ids) {
        World::instance().stopRoutine(id);
    }
}

void Component::update() {
    // Reached when a subclass does not override update(): the first call switches further ones off
    // and tells the World.
    hasUpdate_ = false;
    World::instance().componentsChanged(object_);
}

void Component::fixedUpdate() {
    hasFixedUpdate_ = false;
    World::instance().componentsChanged(object_);
}

void Component::runAwake() {
    // Set before the callback, so that setEnabled() called from awake() does not run it twice.
    awoken_ = true;
    awake();
}

void Component::runEnable() {
    enableCalled_ = true;
    onEnable();
}

void Component::runDisable() {
    enableCalled_ = false;
    onDisable();
}

}  // namespace engine
