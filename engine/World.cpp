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
            entry.handle.destroy();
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
        entry.handle.destroy();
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
    for (Component* c : liveComponents()) {
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }

    fixedAccumulator_ += deltaTime;
    while (fixedAccumulator_ + kTimeEpsilon >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        for (Component* c : liveComponents()) {
            if (c->started_ && c->isActiveAndEnabled()) {
                c->fixedUpdate();
            }
        }
    }

    for (Component* c : liveComponents()) {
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

std::vector<Component*> World::liveComponents() const {
    // Raw pointers are safe for the rest of the phase: destruction waits for the end of the frame.
    std::vector<Component*> list;
    for (auto& root : roots_) {
        root->visit([&](const Object& o) {
            if (!o.activeInHierarchy() || o.isDestroying()) {
                return false;  // a destroyed subtree no longer starts or updates
            }
            for (auto& c : o.components()) {
                if (!c->destroying_) {
                    list.push_back(c.get());
                }
            }
            return true;
        });
    }
    return list;
}

void World::applicationPause(bool paused) {
    for (Component* c : liveComponents()) {
        if (c->isActiveAndEnabled()) {
            c->onApplicationPause(paused);
        }
    }
}

void World::applicationQuit() {
    for (Component* c : liveComponents()) {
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
    objectsToDestroy_.emplace_back(object);
}

void World::scheduleDestroy(Component* component) {
    component->destroying_ = true;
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
    }
}

int World::addRoutine(Component* owner, Routine::HandleType handle) {
    if (!handle) {
        return 0;
    }
    const int id = nextRoutineId_++;
    routines_.push_back(RoutineEntry{id, owner, handle});
    resumeRoutine(routines_.size() - 1);
    removeFinishedRoutines();
    return id;
}

void World::stopRoutine(int id) {
    for (auto& entry : routines_) {
        if (entry.id == id) {
            entry.stopped = true;
        }
    }
    removeFinishedRoutines();
}

void World::resumeRoutine(size_t index) {
    routines_[index].running = true;
    const int id = routines_[index].id;
    routines_[index].handle.resume();
    // The vector may have grown while the routine ran; find the entry again.
    for (auto& entry : routines_) {
        if (entry.id == id) {
            entry.running = false;
            if (entry.handle.done()) {
                entry.stopped = true;
            }
        }
    }
}

void World::removeFinishedRoutines() {
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->stopped && !it->running) {
            it->handle.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

void World::runRoutines() {
    std::vector<int> ids;
    ids.reserve(routines_.size());
    for (auto& entry : routines_) {
        ids.push_back(entry.id);
    }
    for (int id : ids) {
        auto it =
            std::find_if(routines_.begin(), routines_.end(), [&](auto& e) { return e.id == id; });
        if (it == routines_.end() || it->stopped) {
            continue;
        }
        const auto& wait = it->handle.promise().wait;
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
            resumeRoutine(static_cast<size_t>(it - routines_.begin()));
        }
    }
    removeFinishedRoutines();
}

}  // namespace engine
