#pragma once
// Behaviour attached to an object, with the lifecycle callbacks the world calls.

#include <vector>

#include "engine/Handle.hpp"
#include "engine/Routine.hpp"

namespace engine {

class Object;

class Component : public Tracked {
public:
    ~Component() override;

    Object& object() const { return *object_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool isDestroying() const { return destroying_; }
    /// Destroys this component alone at the end of the frame.
    static void destroy(Component* component);

    /// Runs the routine at once up to its first wait; it then goes on once a frame while this
    /// component lives. Returns an id for stopRoutine.
    int startRoutine(Routine routine);
    void stopRoutine(int id);
    void stopAllRoutines();

protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    /// The base update and fixed update do nothing: a component that keeps them is left out of
    /// those walks from its first call on.
    virtual void update();
    virtual void fixedUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    /// After the object moved under another parent.
    virtual void onParentChanged() {}

private:
    friend class Object;
    friend class World;

    void runAwake();
    void runEnable();
    void runDisable();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not run since
    bool destroying_ = false;
    bool hasUpdate_ = true;
    bool hasFixedUpdate_ = true;
    std::vector<int> routineIds_;
};

}  // namespace engine
