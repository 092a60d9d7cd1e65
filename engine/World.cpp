#include "engine/World.hpp"

#include <algorithm>

#include "engine/Time.hpp"

namespace engine {
namespace {

std::unique_ptr<World>& worldSlot() {
    static std::unique_ptr<World> world;
    return world;
}

// Fixed steps and timers compare accumulated float time; this absorbs the rounding.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

World& World::instance() {
    auto& slot = worldSlot();
    if (!slot) {
        slot.reset(new World());
    }
    return *slot;
}

void World::reset() {
    auto& slot = worldSlot();
    if (slot) {
        World& w = *slot;
        while (!w.roots_.empty()) {
            w.destroyNow(w.roots_.back().get());
        }
        for (auto& entry : w.routines_) {
            if (entry.handle) {
                entry.handle.destroy();
            }
        }
        w.routines_.clear();
        w.serviceOrder_.clear();
        w.services_.clear();
        slot.reset();
    }
    Time::reset();
}

World::~World() {
    // Members must outlive the objects, whose components stop their routines as they go.
    for (auto& entry : routines_) {
        if (entry.handle) {
            entry.handle.destroy();
        }
    }
    routines_.clear();
    roots_.clear();
    serviceOrder_.clear();
}

void World::frame(double deltaTime) {
    Time::deltaTime_ = deltaTime;
    Time::time_ += deltaTime;
    ++Time::frameCount_;

    runServices(FramePhase::Input, deltaTime);

    // Every component that will run this frame has started before any fixed step or update.
    const SharedComponents starting = liveComponents();
    for (Component* c : *starting) {
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }

    fixedAccumulator_ += deltaTime;
    while (fixedAccumulator_ + kTimeEpsilon >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        const SharedComponents stepping = fixedUpdatingComponents();
        for (Component* c : *stepping) {
            if (c->started_ && c->isActiveAndEnabled()) {
                c->fixedUpdate();
            }
        }
    }

    const SharedComponents updating = updatingComponents();
    for (Component* c : *updating) {
        if (c->started_ && c->isActiveAndEnabled()) {
            c->update();
        }
    }

    runServices(FramePhase::AfterUpdate, deltaTime);
    runRoutines();
    runServices(FramePhase::Tweens, deltaTime);

    runDestroyQueue();
    if (pendingScreen_) {
        auto build = std::move(pendingScreen_);
        pendingScreen_ = nullptr;
        std::vector<Object*> doomed;
        for (auto& root : roots_) {
            if (!root->persistent_) {
                doomed.push_back(root.get());
            }
        }
        for (Object* o : doomed) {
            destroyNow(o);
        }
        runDestroyQueue();
        build();
    }
    runServices(FramePhase::EndOfFrame, deltaTime);
}

void World::loadScreen(std::function<void()> build) {
    pendingScreen_ = std::move(build);
}

Object* World::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->name() == rootName) {
            return slash == std::string_view::npos ? root.get()
                                                   : root->find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void World::componentsChanged(Object* object) {
    ++componentsVersion_;
    if (object == nullptr) {
        return;  // the roots are walked on every change
    }
    // Ancestors of a marked object in the scene are marked already; a mark left under an
    // inactive object is harmless, as that subtree is listed afresh when it activates.
    object->listsDirty_ = true;
    for (Object* o = object->parent_; o != nullptr && !o->listsDirty_; o = o->parent_) {
        o->listsDirty_ = true;
    }
}

void World::subtreeComponentsChanged(Object& object) {
    object.listsRemake_ = true;
    componentsChanged(&object);
}

void World::relist(Object& object, bool remake, bool underDestroyed, const ListOffsets& oldParent,
                   const ListOffsets& newParent, const ComponentLists* old, ComponentLists& out) {
    remake = remake || object.listsRemake_;
    ListOffsets oldStart{};
    ListOffsets newStart{};
    for (size_t k = 0; k < ComponentLists::KindCount; ++k) {
        oldStart[k] = oldParent[k] + object.listedStart_[k];
        newStart[k] = out.of[k].size();
        object.listedStart_[k] = newStart[k] - newParent[k];
    }
    if (!remake && !object.listsDirty_) {
        // Nothing in the subtree changed, nor what it inherits: its spans are still right.
        for (size_t k = 0; k < ComponentLists::KindCount; ++k) {
            const auto from = old->of[k].begin() + static_cast<std::ptrdiff_t>(oldStart[k]);
            out.of[k].insert(out.of[k].end(), from,
                             from + static_cast<std::ptrdiff_t>(object.listedCount_[k]));
        }
        return;
    }
    object.listsDirty_ = false;
    object.listsRemake_ = false;
    if (object.activeInHierarchy()) {
        // A destroyed subtree no longer starts or updates, though it is in the scene until freed.
        underDestroyed = underDestroyed || object.isDestroying();
        for (auto& c : object.components()) {
            if (c->destroying_) {
                continue;
            }
            out.of[ComponentLists::Active].push_back(c.get());
            if (!underDestroyed) {
                out.of[ComponentLists::Live].push_back(c.get());
                if (c->hasUpdate_) {
                    out.of[ComponentLists::Updating].push_back(c.get());
                }
                if (c->hasFixedUpdate_) {
                    out.of[ComponentLists::FixedUpdating].push_back(c.get());
                }
            }
        }
        for (auto& child : object.children()) {
            relist(*child, remake, underDestroyed, oldStart, newStart, old, out);
        }
    }
    for (size_t k = 0; k < ComponentLists::KindCount; ++k) {
        object.listedCount_[k] = out.of[k].size() - newStart[k];
    }
}

const std::shared_ptr<World::ComponentLists>& World::componentLists() const {
    if (componentLists_ && componentLists_->version == componentsVersion_) {
        return componentLists_;
    }
    // The new lists are made from the current ones, which stay as they are for any phase that
    // holds them; the version before is reused unless a phase still holds it too.
    if (!spareLists_ || spareLists_.use_count() > 1) {
        spareLists_ = std::make_shared<ComponentLists>();
    }
    ComponentLists& lists = *spareLists_;
    for (auto& list : lists.of) {
        list.clear();
    }
    const ComponentLists* old = componentLists_.get();
    const ListOffsets origin{};
    for (auto& root : roots_) {
        relist(*root, old == nullptr, false, origin, origin, old, lists);
    }
    lists.version = componentsVersion_;
    std::swap(componentLists_, spareLists_);
    return componentLists_;
}

World::SharedComponents World::activeComponents() const {
    const auto& lists = componentLists();
    return {lists, &lists->of[ComponentLists::Active]};
}

World::SharedComponents World::liveComponents() const {
    // Raw pointers are safe for the rest of the phase: destruction waits for the end of the frame.
    const auto& lists = componentLists();
    return {lists, &lists->of[ComponentLists::Live]};
}

World::SharedComponents World::updatingComponents() const {
    const auto& lists = componentLists();
    return {lists, &lists->of[ComponentLists::Updating]};
}

World::SharedComponents World::fixedUpdatingComponents() const {
    const auto& lists = componentLists();
    return {lists, &lists->of[ComponentLists::FixedUpdating]};
}

void World::applicationPause(bool paused) {
    const SharedComponents live = liveComponents();
    for (Component* c : *live) {
        if (c->isActiveAndEnabled()) {
            c->onApplicationPause(paused);
        }
    }
}

void World::applicationQuit() {
    const SharedComponents live = liveComponents();
    for (Component* c : *live) {
        if (c->isActiveAndEnabled()) {
            c->onApplicationQuit();
        }
    }
}

void World::runServices(FramePhase phase, double deltaTime) {
    for (size_t i = 0; i < serviceOrder_.size(); ++i) {
        serviceOrder_[i]->onFrame(phase, deltaTime);
    }
}

void World::scheduleDestroy(Object* object) {
    object->destroying_ = true;
    subtreeComponentsChanged(*object);
    objectsToDestroy_.emplace_back(object);
}

void World::scheduleDestroy(Component* component) {
    component->destroying_ = true;
    componentsChanged(component->object_);
    componentsToDestroy_.emplace_back(component);
}

void World::runDestroyQueue() {
    // Destroy callbacks may destroy more; keep going until nothing is left.
    while (!objectsToDestroy_.empty() || !componentsToDestroy_.empty()) {
        auto components = std::move(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (auto& c : components) {
            if (c) {
                destroyComponentNow(c.get());
            }
        }
        auto objects = std::move(objectsToDestroy_);
        objectsToDestroy_.clear();
        for (auto& o : objects) {
            if (o) {
                destroyNow(o.get());
            }
        }
    }
}

void World::destroyNow(Object* object) {
    Handle<Object> handle(object);
    object->visit([](const Object& o) {
        const_cast<Object&>(o).destroying_ = true;
        return true;
    });
    subtreeComponentsChanged(*object);
    if (object->activeSelf_) {
        object->activeSelf_ = false;
        object->refreshActivation();  // onDisable for everything that was enabled
    }
    if (!handle) {
        return;
    }
    std::vector<Handle<Component>> awoken;
    object->visit([&](const Object& o) {
        for (auto& c : o.components()) {
            c->destroying_ = true;
            if (c->awoken_) {
                awoken.emplace_back(c.get());
            }
        }
        return true;
    });
    subtreeComponentsChanged(*object);
    for (auto& c : awoken) {
        if (c) {
            c->onDestroy();
        }
    }
    if (handle) {
        auto owned = handle->detachFromParent();
        owned.reset();
    }
}

void World::destroyComponentNow(Component* component) {
    Handle<Component> handle(component);
    if (component->enableCalled_) {
        component->runDisable();
    }
    if (handle && component->awoken_) {
        component->onDestroy();
    }
    if (!handle) {
        return;
    }
    auto& list = component->object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == component; });
    if (it != list.end()) {
        auto owned = std::move(*it);
        list.erase(it);
        componentsChanged(component->object_);
    }
}

int World::addRoutine(Component* owner, Routine::HandleType handle) {
    if (!handle) {
        return 0;
    }
    const int id = nextRoutineId_++;
    routines_.push_back(RoutineEntry{id, owner, handle});
    resumeRoutine(id);
    return id;
}

World::RoutineEntry* World::findRoutine(int id) {
    // Ids grow with every routine and removal keeps the order, so the list is sorted by id.
    auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                               [](const RoutineEntry& e, int wanted) { return e.id < wanted; });
    return it != routines_.end() && it->id == id ? &*it : nullptr;
}

void World::stopRoutine(int id) {
    if (RoutineEntry* entry = findRoutine(id)) {
        entry->stopped = true;
        endRoutine(*entry);
    }
}

void World::endRoutine(RoutineEntry& entry) {
    if (entry.running || !entry.handle) {
        return;  // a running routine ends when it next suspends
    }
    // The coroutine's locals may start or stop routines as they go: the entry is left first.
    const Routine::HandleType handle = entry.handle;
    entry.handle = nullptr;
    handle.destroy();
}

void World::resumeRoutine(int id) {
    findRoutine(id)->running = true;
    // The entry may move while the routine runs, as routines start; find it again.
    const Routine::HandleType handle = findRoutine(id)->handle;
    handle.resume();
    RoutineEntry& entry = *findRoutine(id);
    entry.running = false;
    if (handle.done()) {
        entry.stopped = true;
    }
    if (entry.stopped) {
        endRoutine(entry);
    }
}

void World::removeEndedRoutines() {
    std::erase_if(routines_, [](const RoutineEntry& entry) { return !entry.handle; });
}

void World::runRoutines() {
    // Routines started during the phase wait for the next one. Ended ones keep their place
    // (without a coroutine) until the phase ends, so the indexes hold.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (routines_[i].stopped) {
            continue;
        }
        // A condition may start routines, moving the list: keep the id, not the entry.
        const int id = routines_[i].id;
        const auto& wait = routines_[i].handle.promise().wait;
        bool ready = false;
        switch (wait.kind) {
            case Routine::Wait::Kind::None:
                ready = true;
                break;
            case Routine::Wait::Kind::NextFrame:
                ready = Time::frameCount() > wait.frame;
                break;
            case Routine::Wait::Kind::Seconds:
                ready =
                    Time::frameCount() > wait.frame && Time::time() + kTimeEpsilon >= wait.resumeAt;
                break;
            case Routine::Wait::Kind::Until:
                ready = Time::frameCount() > wait.frame && wait.condition && wait.condition();
                break;
        }
        if (ready) {
            resumeRoutine(id);
        }
    }
    removeEndedRoutines();
}

}  // namespace engine
