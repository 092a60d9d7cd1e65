#pragma once
// The scene: root objects, the frame loop's phases, deferred destruction, screen loading,
// routines and the per-world services (tweens, resources, requests) that hook into the frame.

#include <array>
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

    /// Every component of type T on objects active in the hierarchy, in tree order. Kept between
    /// changes of the tree, so asking every frame costs a copy, not a walk.
    template <class T>
    std::vector<T*> findAll() const {
        auto& slot = found_[typeid(T)];
        if (!slot) {
            slot = std::make_unique<Found<T>>();
        }
        auto& cache = static_cast<Found<T>&>(*slot);
        if (cache.version != componentsVersion_) {
            cache.list.clear();
            const SharedComponents active = activeComponents();
            for (Component* c : *active) {
                if (auto* t = dynamic_cast<T*>(c)) {
                    cache.list.push_back(t);
                }
            }
            cache.version = componentsVersion_;
        }
        return cache.list;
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

    /// The components in tree order as of one version: those on active objects (not being
    /// destroyed); of them the live ones (not under an object being destroyed); of those, the ones
    /// with their own update and fixed update. A phase holds its list while it runs, so a change
    /// during the phase makes new lists, never edits the one in use.
    struct ComponentLists {
        enum Kind : size_t { Active, Live, Updating, FixedUpdating, KindCount };
        static_assert(KindCount == kComponentListKinds);
        long version = -1;
        std::array<std::vector<Component*>, KindCount> of;
    };
    using ListOffsets = std::array<size_t, ComponentLists::KindCount>;
    using SharedComponents = std::shared_ptr<const std::vector<Component*>>;

    struct FoundBase {
        virtual ~FoundBase() = default;
        long version = -1;
    };
    template <class T>
    struct Found : FoundBase {
        std::vector<T*> list;
    };

    World() = default;
    /// The object's own components changed (added, destroyed, found to keep the base update) or
    /// the set or order of its children did (null: the roots').
    void componentsChanged(Object* object);
    /// The object's whole subtree is listed afresh: it was attached, moved, activated,
    /// deactivated or began to be destroyed.
    void subtreeComponentsChanged(Object& object);
    const std::shared_ptr<ComponentLists>& componentLists() const;
    /// Appends the object's subtree to out: copied from old where nothing in it changed,
    /// collected where something did or remake holds.
    static void relist(Object& object, bool remake, bool underDestroyed,
                       const ListOffsets& oldParent, const ListOffsets& newParent,
                       const ComponentLists* old, ComponentLists& out);
    SharedComponents activeComponents() const;
    void scheduleDestroy(Object* object);
    void scheduleDestroy(Component* component);
    void destroyNow(Object* object);
    void destroyComponentNow(Component* component);
    void runDestroyQueue();
    void runServices(FramePhase phase, double deltaTime);
    SharedComponents liveComponents() const;
    SharedComponents updatingComponents() const;
    SharedComponents fixedUpdatingComponents() const;

    int addRoutine(Component* owner, Routine::HandleType handle);
    void stopRoutine(int id);
    void runRoutines();
    void resumeRoutine(int id);
    RoutineEntry* findRoutine(int id);
    /// Frees the coroutine of a stopped routine unless it is running; its entry goes later.
    void endRoutine(RoutineEntry& entry);
    void removeEndedRoutines();

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Handle<Object>> objectsToDestroy_;
    std::vector<Handle<Component>> componentsToDestroy_;
    std::function<void()> pendingScreen_;
    std::vector<RoutineEntry> routines_;
    int nextRoutineId_ = 1;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    long componentsVersion_ = 0;
    mutable std::shared_ptr<ComponentLists> componentLists_;
    mutable std::shared_ptr<ComponentLists> spareLists_;  // the previous version, storage to reuse
    mutable std::unordered_map<std::type_index, std::unique_ptr<FoundBase>> found_;
    std::unordered_map<std::type_index, WorldService*> services_;
    std::vector<std::unique_ptr<WorldService>> serviceOrder_;
};

}  // namespace engine
