#pragma once
// An object of the scene tree: name, active flag, ordered children, transform and components.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace engine {

/// How many component lists the world keeps (active, live, updating, fixed updating).
inline constexpr size_t kComponentListKinds = 4;

class Object : public Tracked {
public:
    /// Creates an object under parent, or as a root of the scene when parent is null.
    static Object* create(std::string name, Object* parent = nullptr);
    /// Creates an object outside the scene: it and its children stay asleep (no awake, no
    /// callbacks) until it is attached, so a whole tree can be built before any of it awakes.
    static std::unique_ptr<Object> createDetached(std::string name);
    /// Puts a detached tree into the scene under parent (null: a root); returns it.
    static Object* attach(std::unique_ptr<Object> tree, Object* parent);
    /// Destroys the object and its children at the end of the frame; calling again does nothing.
    static void destroy(Object* object);

    ~Object() override;

    // Objects are made and freed at every hit: they come from blocks of their own.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isDestroying() const { return destroying_; }
    /// Keeps this root object when a new screen is loaded.
    void dontDestroyOnLoad();
    bool persistsAcrossScreens() const { return persistent_; }

    Object* parent() const { return parent_; }
    /// Moves the object under a new parent (null: a root), last among its siblings.
    void setParent(Object* parent, bool keepWorldPosition = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* child(int index) const;
    /// The direct child of that name, or null.
    Object* findChild(std::string_view name) const;
    /// A descendant by a path of child names separated by "/", or null.
    Object* find(std::string_view path) const;
    /// Whether this object is other or one of its descendants.
    bool isDescendantOf(const Object* other) const;

    // Transform: position, per-axis scale and rotation about z (degrees) relative to the parent.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    float localRotationZ() const { return localRotationZ_; }
    void setLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    /// Maps a point from this object's space to world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        adoptComponent(std::move(component));
        return raw;
    }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroying_) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroying_) {
                found.push_back(t);
            }
        }
        return found;
    }

    /// This object's component of type T, else the first in its descendants, in tree order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit([&](const Object& o) {
            if (found != nullptr || (!includeInactive && !o.activeInHierarchy_ && &o != this)) {
                return found == nullptr && (includeInactive || o.activeInHierarchy_);
            }
            found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        visit([&](const Object& o) {
            if (!includeInactive && !o.activeInHierarchy_ && &o != this) {
                return false;
            }
            for (T* t : o.getComponents<T>()) {
                found.push_back(t);
            }
            return true;
        });
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

    /// Visits this object and its descendants in tree order; the visitor returns false to skip
    /// the children of the object it was given.
    template <class Visitor>
    void visit(Visitor&& visitor) const {
        if (!visitor(*this)) {
            return;
        }
        for (size_t i = 0; i < children_.size(); ++i) {
            children_[i]->visit(visitor);
        }
    }

private:
    friend class World;
    friend class Component;

    explicit Object(std::string name) : name_(std::move(name)) {}
    void adoptComponent(std::unique_ptr<Component> component);
    /// Recomputes activeInHierarchy for this subtree and runs the callbacks of the change.
    void refreshActivation();
    bool parentActive() const;
    std::unique_ptr<Object> detachFromParent();

    // First what the walks over the world read of every object (its transform, whether it is
    // active or going): an object's block starts a cache line, and these fill that line.
    Object* parent_ = nullptr;
    Vec3 localPosition_{};
    float localRotationZ_ = 0;
    Vec3 localScale_{1, 1, 1};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool attached_ = false;  // in the scene: a root of the world or under an attached parent
    bool destroying_ = false;
    bool persistent_ = false;
    std::string name_;
    // Where this subtree's components sit in each of the world's component lists, counted from
    // where its parent's sit (a root's from the start), and how many; World::relist keeps them.
    std::array<size_t, kComponentListKinds> listedStart_{};
    std::array<size_t, kComponentListKinds> listedCount_{};
    bool listsDirty_ = true;   // something in this subtree changed since the lists were made
    bool listsRemake_ = true;  // the whole subtree is to be listed afresh
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
