// The world keeps its component lists between changes of the tree and patches only what changed;
// after any mix of changes they must read as a fresh walk of the tree would.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/World.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::Component;
using engine::Handle;
using engine::Object;
using engine::World;

namespace {

std::vector<const Component*> updated;

class Probe : public Component {
protected:
    void update() override { updated.push_back(this); }
};

// Keeps the base update, so it leaves the update walk after its first call.
class Quiet : public Component {};

// What findAll answers: probes not being destroyed on objects active in the hierarchy.
void walkActive(const Object& o, std::vector<const Component*>& out) {
    if (!o.activeInHierarchy()) {
        return;
    }
    for (const auto& c : o.components()) {
        if (!c->isDestroying() && dynamic_cast<const Probe*>(c.get()) != nullptr) {
            out.push_back(c.get());
        }
    }
    for (const auto& child : o.children()) {
        walkActive(*child, out);
    }
}

// Who updates in a frame without changes: enabled probes outside destroyed subtrees.
void walkUpdating(const Object& o, std::vector<const Component*>& out) {
    if (!o.activeInHierarchy() || o.isDestroying()) {
        return;
    }
    for (const auto& c : o.components()) {
        if (!c->isDestroying() && c->enabled() && dynamic_cast<const Probe*>(c.get()) != nullptr) {
            out.push_back(c.get());
        }
    }
    for (const auto& child : o.children()) {
        walkUpdating(*child, out);
    }
}

template <class Walk>
std::vector<const Component*> fromTree(Walk walk) {
    std::vector<const Component*> out;
    for (const auto& root : World::instance().roots()) {
        walk(*root, out);
    }
    return out;
}

std::vector<const Component*> listed() {
    const auto probes = World::instance().findAll<Probe>();
    return {probes.begin(), probes.end()};
}

class Shuffle {
public:
    explicit Shuffle(unsigned seed) : draw_(seed) {}

    // One random change of the tree, its components or their flags.
    void change() {
        dropFreed();
        Object* o = pick();
        switch (below(9)) {
            case 0:
                make(below(5) == 0 ? nullptr : o);
                break;
            case 1:
                if (o != nullptr) {
                    o->addComponent<Probe>();
                }
                break;
            case 2:
                if (o != nullptr && below(3) == 0) {
                    Object::destroy(o);
                }
                break;
            case 3:
                if (Component* c = pickComponent(o)) {
                    Component::destroy(c);
                }
                break;
            case 4:
                if (o != nullptr) {
                    o->setActive(!o->activeSelf());
                }
                break;
            case 5:
                if (o != nullptr) {
                    o->setParent(below(4) == 0 ? nullptr : pick());
                }
                break;
            case 6:
                if (o != nullptr) {
                    o->setSiblingIndex(below(6));
                }
                break;
            case 7:
                if (Component* c = pickComponent(o)) {
                    c->setEnabled(!c->enabled());
                }
                break;
            case 8:
                attachTree(o);
                break;
        }
    }

    void make(Object* parent) {
        Object* o = Object::create("o", parent);
        o->addComponent<Probe>();
        if (below(3) == 0) {
            o->addComponent<Quiet>();
        }
        objects_.emplace_back(o);
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(draw_); }

    Object* pick() { return objects_.empty() ? nullptr : objects_[below(objects_.size())].get(); }

    Component* pickComponent(Object* o) {
        if (o == nullptr || o->components().empty()) {
            return nullptr;
        }
        return o->components()[below(o->components().size())].get();
    }

    // A small tree built outside the scene, partly inactive, put in at once.
    void attachTree(Object* parent) {
        auto tree = Object::createDetached("tree");
        tree->addComponent<Probe>();
        Object* inner = Object::attach(Object::createDetached("inner"), tree.get());
        inner->addComponent<Probe>();
        inner->setActive(below(2) == 0);
        Object::attach(Object::createDetached("leaf"), inner)->addComponent<Probe>();
        Object* attached = Object::attach(std::move(tree), parent);
        objects_.emplace_back(attached);
        objects_.emplace_back(inner);
    }

    void dropFreed() {
        std::erase_if(objects_, [](const Handle<Object>& h) { return !h; });
    }

    int below(size_t n) { return below(static_cast<int>(n)); }

    std::mt19937 draw_;
    std::vector<Handle<Object>> objects_;
};

TEST(WorldComponentLists, ReadAsAFreshWalkAfterEveryChange) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testing_support::HeadlessApp app;
        Shuffle shuffle(seed);
        for (int i = 0; i < 6; ++i) {
            shuffle.make(nullptr);
        }
        for (int step = 0; step < 400; ++step) {
            shuffle.change();
            ASSERT_EQ(listed(), fromTree(walkActive)) << "after change " << step;
            if (step % 7 == 0) {
                // Several changes between two reads, and a frame, whose updates follow the tree.
                shuffle.change();
                shuffle.change();
                const auto expected = fromTree(walkUpdating);
                updated.clear();
                app.step();
                ASSERT_EQ(updated, expected) << "in the frame after change " << step;
                ASSERT_EQ(listed(), fromTree(walkActive)) << "after the frame " << step;
            }
        }
    }
}

// Changes below an inactive object leave marks that the lists never read; the subtree must still
// be listed right once it is moved out, or its parent activates.
TEST(WorldComponentLists, ChangesUnderAnInactiveObjectShowOnceItIsReached) {
    testing_support::HeadlessApp app;
    Object* before = Object::create("before");
    before->addComponent<Probe>();
    Object* hidden = Object::create("hidden");
    Object* middle = Object::create("middle", hidden);
    Object* deep = Object::create("deep", middle);
    Object* after = Object::create("after");
    after->addComponent<Probe>();
    hidden->setActive(false);
    EXPECT_EQ(listed(), fromTree(walkActive));
    auto* first = deep->addComponent<Probe>();
    EXPECT_EQ(listed(), fromTree(walkActive));
    deep->addComponent<Probe>();  // the mark stops at deep's parent, marked already
    middle->addComponent<Probe>();
    EXPECT_EQ(listed(), fromTree(walkActive));
    deep->setParent(after);
    const auto moved = listed();
    EXPECT_EQ(moved, fromTree(walkActive));
    EXPECT_EQ(moved.size(), 4u);
    EXPECT_EQ(moved[2], first);
    hidden->setActive(true);
    EXPECT_EQ(listed(), fromTree(walkActive));
    EXPECT_EQ(listed().size(), 5u);
}

}  // namespace
