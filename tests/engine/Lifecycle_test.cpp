// The order in which the world calls a component's lifecycle callbacks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/World.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::Object;
using engine::World;

namespace {

// Records lifecycle callbacks as text and compares the list with the expected order. Recorder
// components append to this one shared list, and the scenarios add markers of their own to show on
// which side of a frame or an action a callback fell. Since the list outlives each test, a test
// that compares it must clear it first. Most orders are given as rows of a scenario table run by
// one parameterised test; the separate tests after it cover handles, tree lookup, positions and
// component queries.
std::vector<std::string> calls;

// A component that writes its tag and the callback's name. The entry is written before the hook
// runs, so whatever a hook causes appears after the callback that caused it.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    // Optional hooks, set after the component is added. On an active object awake has already run
    // by then, so a hook for it would come too late there.
    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void awake() override {
        calls.push_back(tag_ + ".awake");
        if (onAwake) {
            onAwake();
        }
    }
    void onEnable() override { calls.push_back(tag_ + ".enable"); }
    void start() override {
        calls.push_back(tag_ + ".start");
        if (onStart) {
            onStart();
        }
    }
    void update() override {
        calls.push_back(tag_ + ".update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void onDisable() override { calls.push_back(tag_ + ".disable"); }
    void onDestroy() override { calls.push_back(tag_ + ".destroy"); }

private:
    std::string tag_;
};

// The steps to act out on a fresh app, and the whole list they must leave, markers included.
struct Scenario {
    const char* name;
    std::function<void(testing_support::HeadlessApp&)> act;
    std::vector<std::string> expected;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

class LifecycleTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(LifecycleTest, CallsCallbacksInOrder) {
    testing_support::HeadlessApp app;
    // Entries of earlier tests are still in the list here. Some scenarios clear it again
    // themselves, so that only what follows their setup is compared.
    calls.clear();
    GetParam().act(app);
    EXPECT_EQ(calls, GetParam().expected);
}

// The names become test names, so they must be unique and made of letters, digits and underscores
// only.
const Scenario kScenarios[] = {
    {"active_creation_awakes_at_once_and_starts_before_first_update",
     [](auto& app) {
         Object::create("a")->addComponent<Recorder>("a");
         // The marker parts what happened on creation from what the frame did: awake and enable
         // come before it, start and update after.
         calls.push_back("--frame");
         app.step();
     },
     {"a.awake", "a.enable", "--frame", "a.start", "a.update"}},
    {"inactive_creation_waits_for_activation",
     [](auto& app) {
         auto* o = Object::create("a");
         // The object is switched off before the component is added; the other way round, awake
         // and enable would run at once.
         o->setActive(false);
         o->addComponent<Recorder>("a");
         app.step();
         calls.push_back("--activate");
         o->setActive(true);
         app.step();
     },
     {"--activate", "a.awake", "a.enable", "a.start", "a.update"}},
    {"reactivation_enables_again_without_awake_or_start",
     [](auto& app) {
         auto* o = Object::create("a");
         o->addComponent<Recorder>("a");
         app.step();
         o->setActive(false);
         // Each repeated call asks for the state the object is already in and must add no entry,
         // so there is one disable and one enable.
         o->setActive(false);
         o->setActive(true);
         o->setActive(true);
         app.step();
     },
     {"a.awake", "a.enable", "a.start", "a.update", "a.disable", "a.enable", "a.update"}},
    {"disabled_component_awakes_but_neither_enables_nor_starts",
     [](auto& app) {
         auto tree = Object::createDetached("a");
         // Nothing runs while the tree is detached, so the component can be disabled before its
         // awake. Attaching then gives awake alone, and two frames add neither start nor update.
         tree->addComponent<Recorder>("a")->setEnabled(false);
         Object::attach(std::move(tree), nullptr);
         app.step(2);
     },
     {"a.awake"}},
    {"detached_tree_awakes_whole_before_any_enable",
     [](auto& app) {
         auto tree = Object::createDetached("root");
         tree->addComponent<Recorder>("root");
         // Joining a parent that is itself detached wakes nothing; the marker before the real
         // attach proves it. After that each phase passes over the whole tree, parent first,
         // before the next phase begins.
         auto* child = Object::attach(Object::createDetached("child"), tree.get());
         child->addComponent<Recorder>("child");
         calls.push_back("--attach");
         Object::attach(std::move(tree), nullptr);
         app.step();
     },
     {"--attach", "root.awake", "child.awake", "root.enable", "child.enable", "root.start",
      "child.start", "root.update", "child.update"}},
    {"destroy_during_update_is_deferred_to_end_of_frame",
     [](auto& app) {
         auto* a = Object::create("a");
         auto* r = a->addComponent<Recorder>("a");
         Object::create("b")->addComponent<Recorder>("b");
         // The object's own update asks for its destruction. The entries for a still come after
         // b.update, and the second frame holds b.update alone.
         r->onUpdate = [a] { Object::destroy(a); };
         app.step();
         app.step();
     },
     {"a.awake", "a.enable", "b.awake", "b.enable", "a.start", "b.start", "a.update", "b.update",
      "a.disable", "a.destroy", "b.update"}},
    {"destroy_twice_runs_callbacks_once_and_destroys_children",
     [](auto& app) {
         auto* a = Object::create("a");
         a->addComponent<Recorder>("a");
         Object::create("c", a)->addComponent<Recorder>("c");
         Object::destroy(a);
         // The second request must change nothing. The child was never named but goes with its
         // parent, and both are disabled before either is destroyed.
         Object::destroy(a);
         app.step();
     },
     {"a.awake", "a.enable", "c.awake", "c.enable", "a.disable", "c.disable", "a.destroy",
      "c.destroy"}},
    {"inactive_object_destroyed_gets_destroy_only_when_awoken",
     [](auto& app) {
         auto* a = Object::create("a");
         a->setActive(false);
         // Added to an inactive object, this component never awakes, so it leaves no entry at all,
         // not even destroy. The other one has been disabled by deactivation already and must not
         // be disabled again on destruction.
         a->addComponent<Recorder>("sleeper");
         auto* b = Object::create("b");
         b->addComponent<Recorder>("b");
         b->setActive(false);
         Object::destroy(a);
         Object::destroy(b);
         app.step();
     },
     {"b.awake", "b.enable", "b.disable", "b.destroy"}},
    {"object_created_in_start_starts_next_frame",
     [](auto& app) {
         auto* r = Object::create("a")->addComponent<Recorder>("a");
         // The new object awakes inside a's start, so its entries precede a.update, but its own
         // start waits. In the second frame b.start comes before both updates.
         r->onStart = [] { Object::create("b")->addComponent<Recorder>("b"); };
         app.step();
         app.step();
     },
     {"a.awake", "a.enable", "a.start", "b.awake", "b.enable", "a.update", "b.start", "a.update",
      "b.update"}},
    {"screen_load_keeps_persistent_roots_and_builds_after_destroying_the_rest",
     [](auto& app) {
         auto* keep = Object::create("keep");
         keep->addComponent<Recorder>("keep");
         // Marks the root as one that survives the screen load; "old" has no such mark and is
         // destroyed.
         keep->dontDestroyOnLoad();
         Object::create("old")->addComponent<Recorder>("old");
         app.step();
         // Drops the setup and the first frame, so the expected list begins with the frame that
         // carries out the load.
         calls.clear();
         // The load takes effect after that frame's updates: old still updates once, is then
         // disabled and destroyed, and only then is the new screen built. New awakes but does not
         // start within this frame.
         World::instance().loadScreen([] { Object::create("new")->addComponent<Recorder>("new"); });
         app.step();
     },
     {"keep.update", "old.update", "old.disable", "old.destroy", "new.awake", "new.enable"}},
    {"updates_follow_the_tree_after_it_was_reordered_moved_or_deactivated",
     [](auto& app) {
         auto* a = Object::create("a");
         a->addComponent<Recorder>("a");
         auto* b = Object::create("b");
         b->addComponent<Recorder>("b");
         // Created last but placed under a. It therefore awakes third, yet starts and updates
         // second, since those follow the tree: a, c, b.
         auto* c = Object::create("c", a);
         c->addComponent<Recorder>("c");
         app.step();
         b->setAsFirstSibling();
         // With b now first and c beneath it, the next frame updates b, c, a. Switching b off then
         // takes c along and leaves a alone.
         c->setParent(b);
         calls.push_back("--frame");
         app.step();
         b->setActive(false);
         calls.push_back("--frame");
         app.step();
     },
     {"a.awake",  "a.enable", "b.awake",   "b.enable",  "c.awake",  "c.enable", "a.start",
      "c.start",  "b.start",  "a.update",  "c.update",  "b.update", "--frame",  "b.update",
      "c.update", "a.update", "b.disable", "c.disable", "--frame",  "a.update"}},
    {"changes_made_during_the_update_walk_hold_for_the_rest_of_it",
     [](auto& app) {
         auto* a = Object::create("a")->addComponent<Recorder>("a");
         auto* b = Object::create("b")->addComponent<Recorder>("b");
         auto* c = Object::create("c")->addComponent<Recorder>("c");
         auto* late = Object::create("late")->addComponent<Recorder>("late");
         // Disabled before the first frame, so it has been awoken and enabled but never started.
         // That is why enabling it during the later walk does not give it an update at once.
         late->setEnabled(false);
         Object::create("d")->addComponent<Recorder>("d");
         app.step();
         calls.clear();
         // Runs in the first update of the walk, so all the others still have their turn ahead.
         // Neither b nor c updates: b is disabled on the spot, while c gets its disable and
         // destroy only after d has updated.
         a->onUpdate = [b, c, late] {
             b->setEnabled(false);
             engine::Component::destroy(c);
             late->setEnabled(true);  // it has not started, so it waits for the next frame
             Object::create("e")->addComponent<Recorder>("e");
         };
         app.step();
         // The hook is removed so that the last frame shows just the settled order: pending starts
         // for late and e, then the updates in tree order.
         a->onUpdate = nullptr;
         calls.push_back("--frame");
         app.step();
     },
     {"a.update", "b.disable", "late.enable", "e.awake", "e.enable", "d.update", "c.disable",
      "c.destroy", "--frame", "late.start", "e.start", "a.update", "late.update", "d.update",
      "e.update"}},
    {"object_made_during_the_update_walk_before_later_ones_updates_from_the_next_frame",
     [](auto& app) {
         auto* a = Object::create("a");
         auto* r = a->addComponent<Recorder>("a");
         Object::create("b")->addComponent<Recorder>("b");
         app.step();
         calls.clear();
         // Being a child of a, n comes before b in the tree, a place the walk has yet to reach. It
         // still gets no update in this frame; in the next it starts first and then updates
         // between a and b.
         r->onUpdate = [a, r] {
             Object::create("n", a)->addComponent<Recorder>("n");
             r->onUpdate = nullptr;
         };
         app.step();
         calls.push_back("--frame");
         app.step();
     },
     {"a.update", "n.awake", "n.enable", "b.update", "--frame", "n.start", "a.update", "n.update",
      "b.update"}},
    {"object_moved_during_the_update_walk_keeps_its_turn_there_and_moves_from_the_next",
     [](auto& app) {
         auto* a = Object::create("a");
         a->addComponent<Recorder>("a");
         auto* b = Object::create("b")->addComponent<Recorder>("b");
         auto* c = Object::create("c");
         c->addComponent<Recorder>("c");
         app.step();
         calls.clear();
         // The walk has already passed a when c moves beneath it. Following the new tree at once
         // would cost c its update; instead it keeps its turn after b, and the order a, c, b holds
         // from the next frame.
         b->onUpdate = [a, b, c] {
             c->setParent(a);
             b->onUpdate = nullptr;
         };
         app.step();
         calls.push_back("--frame");
         app.step();
     },
     {"a.update", "b.update", "c.update", "--frame", "a.update", "c.update", "b.update"}},
    {"activation_changed_during_the_update_walk",
     [](auto& app) {
         auto* a = Object::create("a")->addComponent<Recorder>("a");
         auto* sleeper = Object::create("sleeper");
         sleeper->setActive(false);
         sleeper->addComponent<Recorder>("sleeper");
         auto* blink = Object::create("blink");
         blink->addComponent<Recorder>("blink");
         auto* off = Object::create("off");
         off->addComponent<Recorder>("off");
         app.step();
         calls.clear();
         // Three changes from the first update of the walk. Being switched off costs "off" its
         // turn, while "blink" is active again by the time its turn comes and so loses nothing.
         a->onUpdate = [a, sleeper, blink, off] {
             sleeper->setActive(true);  // not in this walk's list: it starts next frame
             blink->setActive(false);   // back before its turn: it still has it
             blink->setActive(true);
             off->setActive(false);
             a->onUpdate = nullptr;
         };
         app.step();
         calls.push_back("--frame");
         app.step();
     },
     {"a.update", "sleeper.awake", "sleeper.enable", "blink.disable", "blink.enable", "off.disable",
      "blink.update", "--frame", "sleeper.start", "a.update", "sleeper.update", "blink.update"}},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, LifecycleTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// Enable and disable follow the component's flag and its object's activity together. After the
// first disable, deactivating the object adds no entry, and setting the flag on the inactive
// object adds none either; only the reactivation brings the second enable.
TEST(Lifecycle, ComponentEnableTogglesOnlyOnRealTransitions) {
    testing_support::HeadlessApp app;
    calls.clear();
    auto* o = Object::create("a");
    auto* r = o->addComponent<Recorder>("a");
    r->setEnabled(false);
    r->setEnabled(false);
    o->setActive(false);
    r->setEnabled(true);  // inactive object: nothing runs yet
    o->setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.enable", "a.disable", "a.enable"}));
}

TEST(Lifecycle, HandleReadsEmptyOnceTargetIsDestroyed) {
    testing_support::HeadlessApp app;
    auto* o = Object::create("a");
    auto* r = o->addComponent<Recorder>("a");
    engine::Handle<Object> objectHandle(o);
    engine::Handle<Recorder> componentHandle(r);
    // A handle to the derived type converts to one of the base type, and must become empty along
    // with the others.
    engine::Handle<engine::Component> baseHandle = componentHandle;
    Object::destroy(o);
    EXPECT_TRUE(objectHandle);  // destruction waits for the end of the frame
    app.step();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(baseHandle.get(), nullptr);
}

// Life tokens are reused once nothing watches them: a handle to a gone object must stay empty
// while new objects take the places the old ones freed, and the new ones' handles must read.
TEST(Lifecycle, HandlesOfGoneObjectsStayEmptyAsTheirPlacesAreReused) {
    testing_support::HeadlessApp app;
    // Kept across rounds, while the live handles last one round. The first round finds it empty,
    // the second checks 350 handles and the third 700.
    std::vector<engine::Handle<Object>> gone;
    for (int round = 0; round < 3; ++round) {
        std::vector<Object*> made;
        for (int i = 0; i < 700; ++i) {  // more than one block of tokens
            made.push_back(Object::create("n"));
            made.back()->addComponent<Recorder>("n");
        }
        std::vector<engine::Handle<Object>> live(made.begin(), made.end());
        for (const auto& handle : gone) {
            EXPECT_FALSE(handle);
        }
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(live[i].get(), made[i]);
            EXPECT_TRUE(made[i]->getComponent<Recorder>() != nullptr);
            // Every other handle is kept, so watched and unwatched tokens lie mixed: of 700
            // objects, 350 stay watched after the round and the rest can be reused by the next.
            if (i % 2 == 0) {
                gone.push_back(live[i]);
            }
            Object::destroy(made[i]);
        }
        // Carries out the 700 destructions. The raw pointers gathered in this round must not be
        // used after it.
        app.step();
    }
    for (const auto& handle : gone) {
        EXPECT_FALSE(handle);
    }
}

TEST(Lifecycle, ComponentDestroyedAloneLeavesItsObject) {
    testing_support::HeadlessApp app;
    calls.clear();
    auto* o = Object::create("a");
    auto* r = o->addComponent<Recorder>("a");
    // Destroys the component, not its object, so the object pointer may still be asked after the
    // step.
    engine::Component::destroy(r);
    app.step();
    EXPECT_EQ(o->getComponent<Recorder>(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.awake", "a.enable", "a.disable", "a.destroy"}));
}

TEST(Tree, FindsByPathAndKeepsSiblingOrder) {
    testing_support::HeadlessApp app;
    auto* root = Object::create("root");
    auto* a = Object::create("a", root);
    auto* b = Object::create("b", root);
    Object::create("leaf", b);
    EXPECT_EQ(app.find("root/b/leaf"), b->findChild("leaf"));
    EXPECT_EQ(app.find("root/missing"), nullptr);
    // Moves b from index 1 to 0, which pushes a from 0 to 1.
    b->setAsFirstSibling();
    EXPECT_EQ(b->siblingIndex(), 0);
    EXPECT_EQ(a->siblingIndex(), 1);
    // Moving a beneath b takes it off the root's own children, leaving one, and the path to it
    // gains a step.
    a->setParent(b);
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_EQ(app.find("root/b/a"), a);
}

TEST(Tree, WorldPositionFollowsParentScaleAndRotation) {
    testing_support::HeadlessApp app;
    auto* parent = Object::create("p");
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalScale({2, 2, 1});
    parent->setLocalRotationZ(90);
    auto* child = Object::create("c", parent);
    child->setLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then the parent's position: (1, 0) becomes (2, 0), turns
    // to (0, 2) and ends at (10, 2).
    const auto world = child->position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    // Setting a world position has to undo the parent's transform: the origin is (-10, 0) from the
    // parent, (0, 10) after turning back, and (0, 5) as the local position.
    child->setPosition({0, 0, 0});
    EXPECT_NEAR(child->position().x, 0, 1e-4);
    EXPECT_NEAR(child->position().y, 0, 1e-4);
}

TEST(Tree, ComponentQueriesSkipInactiveUnlessAsked) {
    testing_support::HeadlessApp app;
    auto* root = Object::create("root");
    auto* hidden = Object::create("hidden", root);
    hidden->addComponent<Recorder>("hidden");
    // Hidden is the earlier sibling, so a search that did not skip inactive objects would meet it
    // first. The single-result query below must pass over it and return the one on "shown".
    hidden->setActive(false);
    Object::create("shown", root)->addComponent<Recorder>("shown");
    EXPECT_EQ(root->getComponentsInChildren<Recorder>().size(), 1u);
    // The argument asks for inactive objects too, which raises the count from one to two.
    EXPECT_EQ(root->getComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(World::instance().findAll<Recorder>().size(), 1u);
    EXPECT_EQ(root->getComponentInChildren<Recorder>(),
              app.find("root/shown")->getComponent<Recorder>());
}

}  // namespace
