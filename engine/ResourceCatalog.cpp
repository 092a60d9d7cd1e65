/*
 * Maps names to builder functions and turns them into objects, at once or after a set number of
 * frames. An asynchronous load reads nothing: it waits in PendingLoads until its frame comes, then
 * reports whether the name had a builder when it was asked for. instantiateAsync is such a load
 * whose completion calls instantiate, which builds a detached tree and attaches it to the scene.
 */
#include "engine/ResourceCatalog.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

constexpr int kDefaultLatencyFrames = 1;

// The transparent comparison lets a string_view be looked up without making a string.
struct Registry {
    std::map<std::string, ResourceCatalog::Builder, std::less<>> builders;
    std::map<std::string, int, std::less<>> latencies;
    int defaultLatency = kDefaultLatencyFrames;
};

Registry& registry() {
    static Registry r;
    return r;
}

const ResourceCatalog::Builder* findBuilder(std::string_view name) {
    auto& builders = registry().builders;
    auto it = builders.find(name);
    return it == builders.end() ? nullptr : &it->second;
}

// The world's loads in flight, completed in request order once their frame has come.
class PendingLoads : public WorldService {
public:
    void add(std::string_view name, ResourceCatalog::LoadDone done, const Tracked* owner) {
        // Settled at the request: a builder registered while the load waits does not change the
        // result. An unknown name is still queued, so its callback gets false after the usual
        // delay.
        const bool known = findBuilder(name) != nullptr;
        if (!known) {
            Log::error("resource not found: " + std::string(name));
        }
        auto& r = registry();
        auto latency = r.latencies.find(name);
        const int frames = latency == r.latencies.end() ? r.defaultLatency : latency->second;
        // Empty means nobody asked to be watched and the callback always runs; a handle that has
        // gone null means the owner died.
        std::optional<Handle<const Tracked>> watched;
        if (owner != nullptr) {
            watched.emplace(owner);
        }
        // Asked for in frame 10 with a latency of 2, a load is due in frame 12. Later latency
        // changes do not move it.
        loads_.push_back({Time::frameCount() + frames, known, std::move(done), std::move(watched)});
    }

    void onFrame(FramePhase phase, double /*deltaTime*/) override {
        if (phase != FramePhase::AfterUpdate) {
            return;
        }
        // Completions may start further loads; those due already (latency 0) run in this pass.
        for (size_t i = 0; i < loads_.size();) {
            // A load not yet due is stepped over, so a later request with a shorter latency can
            // finish first.
            if (loads_[i].dueFrame > Time::frameCount()) {
                ++i;
                continue;
            }
            // Taken out of the list before its callback runs, because the callback may add loads
            // and move the vector's storage. The index stays put, as the next load has slid into
            // this place.
            Load load = std::move(loads_[i]);
            loads_.erase(loads_.begin() + static_cast<std::ptrdiff_t>(i));
            // The owner is gone, so the load is dropped without calling back.
            if (load.owner && !*load.owner) {
                continue;
            }
            if (load.done) {
                load.done(load.ok);
            }
        }
    }

private:
    struct Load {
        long dueFrame;
        bool ok;
        ResourceCatalog::LoadDone done;
        std::optional<Handle<const Tracked>> owner;
    };
    std::vector<Load> loads_;
};

}  // namespace

void ResourceCatalog::registerBuilder(std::string name, Builder builder) {
    registry().builders.insert_or_assign(std::move(name), std::move(builder));
}

bool ResourceCatalog::has(std::string_view name) {
    return findBuilder(name) != nullptr;
}

std::vector<std::string> ResourceCatalog::names() {
    std::vector<std::string> list;
    for (const auto& [name, builder] : registry().builders) {
        list.push_back(name);
    }
    return list;
}

void ResourceCatalog::setLatency(std::string name, int frames) {
    registry().latencies.insert_or_assign(std::move(name), std::max(0, frames));
}

void ResourceCatalog::setDefaultLatency(int frames) {
    registry().defaultLatency = std::max(0, frames);
}

void ResourceCatalog::loadAsync(std::string name, LoadDone done, const Tracked* owner) {
    World::instance().service<PendingLoads>().add(name, std::move(done), owner);
}

Object* ResourceCatalog::instantiate(std::string_view name, Object* parent) {
    const Builder* builder = findBuilder(name);
    if (builder == nullptr) {
        Log::error("resource not found: " + std::string(name));
        return nullptr;
    }
    std::unique_ptr<Object> tree = (*builder)();
    if (!tree) {
        Log::error("resource built nothing: " + std::string(name));
        return nullptr;
    }
    return Object::attach(std::move(tree), parent);
}

void ResourceCatalog::instantiateAsync(std::string name, Object* parent, InstantiateDone done,
                                       const Tracked* owner) {
    // Keeps "no parent asked for" apart from "the parent has died"; with a bare null, an object
    // whose parent vanished would turn up as a root.
    std::optional<Handle<Object>> under;
    if (parent != nullptr) {
        under.emplace(parent);
    }
    // The name is copied here because it is moved into loadAsync afterwards.
    auto finish = [name, under, done = std::move(done)](bool ok) {
        Object* instance = nullptr;
        // A destroyed parent lives on until the end of the frame, so its handle alone would not
        // show that it is going.
        const bool parentLives = !under || (*under && !(*under)->isDestroying());
        if (ok && parentLives) {
            instance = instantiate(name, under ? under->get() : nullptr);
        }
        if (done) {
            // Called with null when the name was unknown, the parent is gone or nothing was built.
            done(instance);
        }
    };
    loadAsync(std::move(name), std::move(finish), owner);
}

void ResourceCatalog::release(Object* instance) {
    Object::destroy(instance);
}

}  // namespace engine
