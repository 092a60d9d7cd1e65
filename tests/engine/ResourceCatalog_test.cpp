// Resources by name: how long a load takes, what an unknown name does, how an instance awakes.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ResourceCatalog.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::Object;
using engine::ResourceCatalog;

namespace {

// Shared log that the recorders and some load callbacks append to, so one vector shows the order
// of hooks across objects. It lives at namespace scope and outlasts a test, which is why SetUp
// empties it.
std::vector<std::string> events;

// Appends its tag and the hook's name whenever one of the four overridden hooks runs. Tags tell
// apart several recorders in one tree, so a test can compare a whole sequence such as
// "window.awake", "body.awake".
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}

protected:
    void awake() override { events.push_back(tag_ + ".awake"); }
    void start() override { events.push_back(tag_ + ".start"); }
    void update() override { events.push_back(tag_ + ".update"); }
    void onDestroy() override { events.push_back(tag_ + ".destroy"); }

private:
    std::string tag_;
};

// A window with a title and a button inside its body: three levels, a recorder on each.
std::unique_ptr<Object> buildWindow() {
    // The tree is put together detached, and no hook should run here: the awakes are expected only
    // once the catalog instantiates the result. attach takes over the child and returns a plain
    // pointer, which the next level needs as its parent. The root stays owned by the unique_ptr
    // that goes back to the caller.
    auto root = Object::createDetached("Window");
    root->addComponent<Recorder>("window");
    Object* body = Object::attach(Object::createDetached("Body"), root.get());
    body->addComponent<Recorder>("body");
    Object* button = Object::attach(Object::createDetached("Button"), body);
    button->addComponent<Recorder>("button");
    return root;
}

class ResourceCatalogTest : public ::testing::Test {
protected:
    // Runs after the fixture's members are constructed, so the app already exists when the builder
    // is registered. Clearing the log here also keeps entries of an earlier test out of the
    // comparisons.
    void SetUp() override {
        events.clear();
        ResourceCatalog::registerBuilder("window", buildWindow);
    }

    /// Frames stepped until the load of name completes; nothing when it never does.
    std::optional<int> framesUntilLoaded(const std::string& name, int limit = 10) {
        // Empty until the callback runs. A failed load fills it too, with false, so the count
        // measures completion and not success.
        std::optional<bool> result;
        ResourceCatalog::loadAsync(name, [&](bool ok) { result = ok; });
        // The check comes before the step, so 0 would mean completion inside the request itself.
        // With a latency of 3 the checks at 0, 1 and 2 find nothing, the third step fills the
        // result, and the check at 3 returns 3.
        for (int frames = 0; frames <= limit; ++frames) {
            if (result) {
                return frames;
            }
            app.step();
        }
        return std::nullopt;
    }

    testing_support::HeadlessApp app;
};

// One row of the latency table. The setup is kept as a function because it has to run inside the
// test body, once the fixture is up, and not while the table is being built.
struct LatencyCase {
    const char* name;
    std::function<void()> configure;
    int frames;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const LatencyCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadLatencyTest : public ResourceCatalogTest,
                        public ::testing::WithParamInterface<LatencyCase> {};

TEST_P(LoadLatencyTest, LoadCompletesWhenItsLatencyHasRunOut) {
    // Latencies are set before the request, since framesUntilLoaded issues the load as its first
    // act.
    GetParam().configure();
    EXPECT_EQ(framesUntilLoaded("window"), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Latencies, LoadLatencyTest,
    ::testing::Values(
        LatencyCase{"OneFrameByDefault", [] {}, 1},
        LatencyCase{"SetForTheName", [] { ResourceCatalog::setLatency("window", 3); }, 3},
        LatencyCase{"NamesOwnOverTheDefault",
                    [] {
                        // The default is changed last and is the larger number, yet 2 frames are
                        // expected: a latency set for a name wins whatever the order of the calls.
                        ResourceCatalog::setLatency("window", 2);
                        ResourceCatalog::setDefaultLatency(5);
                    },
                    2},
        LatencyCase{"ChangedDefault", [] { ResourceCatalog::setDefaultLatency(4); }, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourceCatalogTest, CompletionRunsAfterTheUpdatesOfItsFrame) {
    Object::create("Ticker")->addComponent<Recorder>("ticker");
    ResourceCatalog::loadAsync("window",
                               [](bool ok) { events.push_back(ok ? "loaded" : "failed"); });
    // At the default latency of one frame a single step covers both the ticker's first update and
    // the completion, so "loaded" has to be the last entry.
    app.step();
    EXPECT_EQ(events, (std::vector<std::string>{"ticker.awake", "ticker.start", "ticker.update",
                                                "loaded"}));
}

TEST_F(ResourceCatalogTest, ZeroLatencyRequestedDuringUpdateCompletesInThatFrame) {
    ResourceCatalog::setLatency("window", 0);
    struct Requester : engine::Component {
        // Frame numbers, with -1 for "not yet". If the callback never ran, doneAt would stay at -1
        // and differ from the frame of the request.
        long requestedAt = -1, doneAt = -1;
        void update() override {
            // Lets only the first update issue a load; later ones would overwrite the recorded
            // frame.
            if (requestedAt < 0) {
                requestedAt = engine::Time::frameCount();
                ResourceCatalog::loadAsync("window",
                                           [this](bool) { doneAt = engine::Time::frameCount(); });
            }
        }
    };
    auto* requester = Object::create("Requester")->addComponent<Requester>();
    app.step();
    EXPECT_EQ(requester->doneAt, requester->requestedAt);
}

TEST_F(ResourceCatalogTest, UnknownNameIsLoggedFailsAndCreatesNothing) {
    Object* layer = Object::create("Layer");
    // The optionals tell "callback not run" from "callback run with false or null". An empty
    // optional equals neither false nor nullptr, so the comparisons after the step also prove that
    // both callbacks ran.
    std::optional<bool> loaded;
    std::optional<Object*> instance;
    ResourceCatalog::loadAsync("no_such_window", [&](bool ok) { loaded = ok; });
    ResourceCatalog::instantiateAsync("no_such_window", layer,
                                      [&](Object* created) { instance = created; });
    // The error is logged during the request, before any frame is stepped, while the callbacks
    // wait for the step below.
    EXPECT_TRUE(app.loggedError("resource not found: no_such_window"));
    EXPECT_FALSE(loaded.has_value()) << "the failure is reported as late as a success would be";

    app.step();
    EXPECT_EQ(loaded, false);
    EXPECT_EQ(instance, nullptr);
    EXPECT_EQ(ResourceCatalog::instantiate("no_such_window", layer), nullptr);
    EXPECT_EQ(layer->childCount(), 0);
    // The one root is the layer itself, so no half-made window was left in the world.
    EXPECT_EQ(engine::World::instance().roots().size(), 1u);
    EXPECT_TRUE(events.empty());
}

TEST_F(ResourceCatalogTest, InstantiatedTreeAwakesWholeBeforeAnyStart) {
    Object* layer = Object::create("Layer");
    // The synchronous call awakes the tree before it returns, parents before children; the starts
    // wait for the next step.
    Object* window = ResourceCatalog::instantiate("window", layer);

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parent(), layer);
    EXPECT_EQ(app.find("Layer/Window/Body/Button"), window->find("Body/Button"));
    EXPECT_EQ(events, (std::vector<std::string>{"window.awake", "body.awake", "button.awake"}));

    // Emptied so that the next comparison holds only what the step adds: all three starts, then
    // all three updates.
    events.clear();
    app.step();
    EXPECT_EQ(events, (std::vector<std::string>{"window.start", "body.start", "button.start",
                                                "window.update", "body.update", "button.update"}));
}

TEST_F(ResourceCatalogTest, EachInstanceIsANewTree) {
    // A null parent makes the instance a root of the world, which is why two calls give two roots.
    Object* first = ResourceCatalog::instantiate("window", nullptr);
    Object* second = ResourceCatalog::instantiate("window", nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(engine::World::instance().roots().size(), 2u);
}

TEST_F(ResourceCatalogTest, InstantiateAsyncCreatesUnderTheParentWhenLoaded) {
    Object* layer = Object::create("Layer");
    Object* created = nullptr;
    ResourceCatalog::instantiateAsync("window", layer, [&](Object* o) { created = o; });
    // Nothing is attached at the request; the child appears only in the step that completes the
    // load.
    EXPECT_EQ(layer->childCount(), 0);

    app.step();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->parent(), layer);
    EXPECT_EQ(layer->childCount(), 1);
}

TEST_F(ResourceCatalogTest, InstantiateAsyncUnderAParentGoneMeanwhileCreatesNothing) {
    Object* layer = Object::create("Layer");
    std::optional<Object*> created;
    // Two frames of latency let the layer, destroyed during the first, be gone by the time the
    // load completes.
    ResourceCatalog::setLatency("window", 2);
    ResourceCatalog::instantiateAsync("window", layer, [&](Object* o) { created = o; });
    Object::destroy(layer);

    app.step(2);
    // The callback still runs, with null: an empty optional would not compare equal to nullptr.
    EXPECT_EQ(created, nullptr);
    EXPECT_TRUE(engine::World::instance().roots().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(ResourceCatalogTest, CompletionIsSkippedWhenItsOwnerIsGone) {
    Object* page = Object::create("Page");
    auto* owner = page->addComponent<Recorder>("page");
    bool called = false;
    // As above, the latency leaves a frame for the owner to go before completion. The third step
    // below goes one past the latency, so a callback that was merely late would be caught.
    ResourceCatalog::setLatency("window", 2);
    ResourceCatalog::loadAsync(
        "window", [&](bool) { called = true; }, owner);
    Object::destroy(page);

    app.step(3);
    EXPECT_FALSE(called);
}

TEST_F(ResourceCatalogTest, ReleaseDestroysTheInstanceAtTheEndOfTheFrame) {
    // A handle turns false once its object is destroyed, which a plain pointer could not show.
    engine::Handle<Object> window = ResourceCatalog::instantiate("window", nullptr);
    ResourceCatalog::release(window.get());
    EXPECT_TRUE(window);

    app.step();
    EXPECT_FALSE(window);
    EXPECT_EQ(events.back(), "button.destroy");
}

TEST_F(ResourceCatalogTest, BuildersOutliveTheWorldButPendingLoadsDoNot) {
    bool called = false;
    ResourceCatalog::loadAsync("window", [&](bool) { called = true; });
    engine::World::reset();

    // Two steps are more than the default latency of one, so a load that survived the reset would
    // have called back by now.
    app.step(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(ResourceCatalog::has("window"));
    EXPECT_NE(ResourceCatalog::instantiate("window", nullptr), nullptr);
}

}  // namespace
