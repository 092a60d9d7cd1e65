#pragma once
// The scene: root objects, the frame loop's phases, deferred destruction, screen loading,
// routines and the per-world services (tweens, resources, requests) that hook into the frame.

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace engine {

enum class FramePhase { Input, AfterUpdate, Tweens, EndOfFrame };

/// A service that lives as long as its world and takes part in the frame.
class WorldService {
public:
    virtual ~WorldService() = default;
    virtual void onFrame(FramePhase /*phase*/, double /*deltaTime*/) {}
};

class World {
public:
    static World& instance();
    /// Destroys every object (with their callbacks) and service, and starts a fresh world.
    static void reset();

    ~World();

    /// One frame of deltaTime seconds: input, starts, fixed steps, updates, routines, tweens,
    /// end-of-frame destruction and screen loading.
    void frame(double deltaTime);

    /// At the end of this frame, destroys every root not marked to persist, then runs build.
    void loadScreen(std::function<void()> build);

    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    /// A root by name, or a descendant by a path "root/child/...".
    Object* find(std::string_view path) const;

    /// Every component of type T on objects active in the hierarchy, in tree order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (auto& root : roots_) {
            if (root->activeInHierarchy()) {
                for (T* t : root->getComponentsInChildren<T>()) {
                    found.push_back(t);
                }
            }
        }
        return found;
    }

    template <class T>
    T& service() {
        auto it = services_.find(typeid(T));
        if (it == services_.end()) {
            auto created = std::make_unique<T>();
            T* raw = created.get();
            services_.emplace(typeid(T), raw);
            serviceOrder_.push_back(std::move(created));
            return *raw;
        }
        return *static_cast<T*>(it->second);
    }

    void applicationPause(bool paused);
    void applicationQuit();
    /// Asks the loop to stop after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class Object;
    friend class Component;

    struct RoutineEntry {
        int id;
        Component* owner;
        Routine::HandleType handle;
        bool running = false;
        bool stopped = false;
    };

    World() = default;
    void scheduleDestroy(Object* object);
    void scheduleDestroy(Component* component);
    void destroyNow(Object* object);
    void destroyComponentNow(Component* component);
    void runDestroyQueue();
    void runServices(FramePhase phase, double deltaTime);
    std::vector<Component*> liveComponents() const;

    int addRoutine(Component* owner, Routine::HandleType handle);
    void stopRoutine(int id);
    void runRoutines();
    void resumeRoutine(size_t index);
    void removeFinishedRoutines();

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Handle<Object>> objectsToDestroy_;
    std::vector<Handle<Component>> componentsToDestroy_;
    std::function<void()> pendingScreen_;
    std::vector<RoutineEntry> routines_;
    int nextRoutineId_ = 1;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    std::unordered_map<std::type_index, WorldService*> services_;
    std::vector<std::unique_ptr<WorldService>> serviceOrder_;
};

}  // namespace engine
