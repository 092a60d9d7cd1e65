#pragma once
// Resources by name: builders registered for the whole run, loaded asynchronously with a latency
// in frames, instantiated under a parent and released.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {

class ResourceCatalog {
public:
    /// Builds a fresh detached tree (Object::createDetached), so nothing in it awakes before it
    /// is attached.
    using Builder = std::function<std::unique_ptr<Object>()>;
    using LoadDone = std::function<void(bool ok)>;
    using InstantiateDone = std::function<void(Object* instance)>;

    /// Registers (or replaces) the builder of a name for the whole run; it survives World::reset.
    static void registerBuilder(std::string name, Builder builder);
    static bool has(std::string_view name);
    /// Every registered name, in alphabetical order.
    static std::vector<std::string> names();

    /// Frames a load of the name takes; the default applies to names without their own.
    static void setLatency(std::string name, int frames);
    static void setDefaultLatency(int frames);

    /// Loads the name; done runs in the after-update phase of the frame at which the latency has
    /// run out, with false for an unknown name (logged at once). When an owner is given, done is
    /// skipped if the owner is gone by then. Pending loads belong to the world.
    static void loadAsync(std::string name, LoadDone done, const Tracked* owner = nullptr);

    /// Builds the name and attaches it under parent (null: a root): the whole tree awakes before
    /// any of it starts. Null, logged, for an unknown name.
    static Object* instantiate(std::string_view name, Object* parent);

    /// Loads the name, then instantiates it under parent and hands the instance to done. Nothing
    /// is created, and done gets null, when the name is unknown or the parent is gone by then.
    static void instantiateAsync(std::string name, Object* parent, InstantiateDone done,
                                 const Tracked* owner = nullptr);

    /// Destroys an instance at the end of the frame.
    static void release(Object* instance);
};

}  // namespace engine
