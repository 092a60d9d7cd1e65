// The battle world's camera: world and screen mapping, dragging within a boundary, the elastic
// edge of expert mode, zoom limits, and the switches that keep input from moving it.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "engine/Object.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/world/TouchCamera.hpp"
#include "engine/world/WorldCamera.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::EventSystem;
using engine::Object;
using engine::TouchCamera;
using engine::Vec2;
using engine::Vec3;
using engine::WorldCamera;

namespace {

// --- Mapping --------------------------------------------------------------------------------

struct MappingCase {
    // Used as the test's name, so it has to be free of spaces.
    const char* name;
    friend void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }
    Vec3 cameraPosition;
    // Half of the visible height in world units, so the top edge lies this far from the centre.
    float zoom;
    float rotationDegrees;
    int screenWidth, screenHeight;
};

class WorldCameraMappingTest : public ::testing::TestWithParam<MappingCase> {
protected:
    testing_support::HeadlessApp app;
};

// Checks two known points first, the centre and the middle of the top edge, then sends screen
// points to the world and back. The known points are needed because a round trip alone would also
// pass if both directions shared the same error.
TEST_P(WorldCameraMappingTest, ScreenAndWorldPointsMapBothWays) {
    const MappingCase c = GetParam();
    app.setScreenSize(c.screenWidth, c.screenHeight);
    Object* holder = Object::create("camera");
    holder->setLocalPosition(c.cameraPosition);
    holder->setLocalRotationZ(c.rotationDegrees);
    auto* camera = holder->addComponent<WorldCamera>();
    camera->setOrthographicSize(c.zoom);
    const float w = static_cast<float>(c.screenWidth), h = static_cast<float>(c.screenHeight);

    // The camera's position is the screen's centre, and the camera's "up" at zoom units from
    // it is the middle of the top edge.
    const Vec2 centre = camera->worldToScreen({c.cameraPosition.x, c.cameraPosition.y, 0});
    EXPECT_NEAR(centre.x, w / 2, 1e-2);
    EXPECT_NEAR(centre.y, h / 2, 1e-2);
    const float radians = c.rotationDegrees * std::numbers::pi_v<float> / 180;
    // The camera's up direction after a counter-clockwise turn. At 30 degrees and zoom 6 the point
    // lies 3 to the left of the centre and about 5.2 above it.
    const Vec3 up{c.cameraPosition.x - std::sin(radians) * c.zoom,
                  c.cameraPosition.y + std::cos(radians) * c.zoom, 0};
    const Vec2 top = camera->worldToScreen(up);
    EXPECT_NEAR(top.x, w / 2, 1e-2);
    EXPECT_NEAR(top.y, h, 1e-2);

    // Two opposite corners and an uneven point, so that a mix-up of the axes or of the screen's
    // proportions shows.
    for (Vec2 screen : {Vec2{0, 0}, Vec2{w, h}, Vec2{w * 0.25f, h * 0.8f}}) {
        const Vec3 world = camera->screenToWorld(screen);
        // Screen points land on the plane z = 0, not at the camera's own depth of -10.
        EXPECT_EQ(world.z, 0);
        const Vec2 back = camera->worldToScreen(world);
        EXPECT_NEAR(back.x, screen.x, 1e-2);
        EXPECT_NEAR(back.y, screen.y, 1e-2);
    }
}

// The scale follows the height in both orientations: the portrait row has 2340 / 30 = 78 pixels a
// unit, and its width is measured with that same scale.
INSTANTIATE_TEST_SUITE_P(Cameras, WorldCameraMappingTest,
                         ::testing::Values(MappingCase{"Square", {0, 0, -10}, 5, 0, 1000, 1000},
                                           MappingCase{"Portrait", {3, -4, -10}, 15, 0, 1080, 2340},
                                           MappingCase{"Landscape", {-7, 2, -10}, 9, 0, 2340, 1080},
                                           MappingCase{
                                               "Turned", {1.5f, 0.5f, -10}, 6, 30, 1080, 2340}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Dragging -------------------------------------------------------------------------------

// A 1000-pixel square screen at zoom 5: 100 pixels a world unit.
class TouchCameraTest : public ::testing::Test {
protected:
    TouchCameraTest() {
        app.setScreenSize(1000, 1000);
        holder->setLocalPosition({0, 0, -10});
        touch = holder->addComponent<TouchCamera>();
        touch->setZoom(5);
    }

    /// Presses and moves a finger in steps, a frame after each step; the finger stays down.
    void drag(int id, Vec2 from, Vec2 to) {
        EventSystem::current().pointerDown(id, from);
        move(id, from, to);
    }
    // Continues a touch that is already down, so the start should be where the finger is now. The
    // start itself is not sent; the first event is a quarter of the way along, and the last lands
    // exactly on the target.
    void move(int id, Vec2 from, Vec2 to) {
        constexpr int steps = 4;
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            EventSystem::current().pointerMove(
                id, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            app.step();
        }
    }
    // Runs one frame after lifting the finger, so a spring-back has already taken its first step
    // when this returns.
    void release(int id, Vec2 at) {
        EventSystem::current().pointerUp(id, at);
        app.step();
    }
    float x() const { return holder->position().x; }

    testing_support::HeadlessApp app;
    Object* holder = Object::create("camera");
    TouchCamera* touch = nullptr;
};

// The touch component supplies a camera of its own, and that camera becomes the main one. A press
// where no control lies counts as holding the world at once, before a frame runs.
TEST_F(TouchCameraTest, AddsItsCameraAndTakesPressesOverNoUiElement) {
    ASSERT_NE(touch->camera(), nullptr);
    EXPECT_EQ(WorldCamera::main(), touch->camera());
    EventSystem::current().pointerDown(0, {500, 500});
    EXPECT_TRUE(touch->isHeld());
}

TEST_F(TouchCameraTest, TheWorldUnderTheFingerStaysUnderIt) {
    // Wide enough that the edges play no part in the distances below.
    touch->setBoundaryX(-10, 10);
    const Vec3 grabbed = touch->camera()->screenToWorld({500, 500});
    drag(0, {500, 500}, {300, 400});

    // The finger went 200 pixels left, so the camera goes 2 units right to keep the grabbed point
    // beneath it.
    EXPECT_NEAR(x(), 2, 1e-4);
    EXPECT_NEAR(touch->camera()->screenToWorld({300, 500}).x, grabbed.x, 1e-4);
    EXPECT_EQ(holder->position().y, 0) << "vertical panning is off";

    touch->panY = true;
    move(0, {300, 400}, {300, 300});
    // Vertical panning starts from here: these 100 pixels down raise the camera by 1. The 100
    // pixels moved down before the switch are not made up for.
    EXPECT_NEAR(holder->position().y, 1, 1e-4);
    EXPECT_EQ(holder->position().z, -10);
}

TEST_F(TouchCameraTest, OutsideExpertModeTheCameraStopsAtTheEdge) {
    touch->setBoundaryX(-1, 1);
    drag(0, {900, 500}, {100, 500});
    // The finger asks for 8 units, and the camera stops after 1. The comparison is exact because
    // the camera is set to the edge itself rather than approaching it.
    EXPECT_EQ(x(), 1);
    release(0, {100, 500});
    app.advance(0.5);
    EXPECT_EQ(x(), 1);

    // A second touch pulls the other way, from 1 towards -7, and must stop at the opposite edge.
    drag(1, {100, 500}, {900, 500});
    EXPECT_EQ(x(), -1);
}

TEST_F(TouchCameraTest, ExpertModeStretchesPastTheEdgeAndSpringsBackOnRelease) {
    touch->expertMode = true;
    touch->springBackFactor = 7;
    // The limit that the stretch approaches but does not reach: with d units past the edge, the
    // camera shows 2 * d / (d + 2).
    touch->maxOvershoot = 2;
    touch->setBoundaryX(-1, 1);

    // 500 pixels is 5 units, 4 of them past the edge, shown as 2 * 4 / (4 + 2).
    drag(0, {700, 500}, {200, 500});
    const float stretched = 1 + 4.0f / 3.0f;
    EXPECT_NEAR(x(), stretched, 1e-4);
    app.advance(0.5);
    EXPECT_NEAR(x(), stretched, 1e-4) << "a held camera does not spring back";

    // Moving back retraces the stretch: 3 units in leaves 1 past the edge, shown as 2 / 3.
    move(0, {200, 500}, {500, 500});
    // The stretch has to be worked out from the finger's full distance. Working from the position
    // shown would let errors build up, and the return to the first point below would miss it.
    EXPECT_NEAR(x(), 1 + 2.0f / 3.0f, 1e-4);
    move(0, {500, 500}, {200, 500});
    EXPECT_NEAR(x(), stretched, 1e-4);

    release(0, {200, 500});
    // Releasing runs one frame of 1/60 s, in which the overshoot shrinks by exp(-7 / 60), about
    // 0.89: from 1.333 to 1.187.
    EXPECT_NEAR(x() - 1, (stretched - 1) * std::exp(-7.0f / 60), 1e-4);
    float last = x();
    // Every frame must come closer to the edge. The cap of 90 frames, or 1.5 s, keeps the loop
    // from running forever if the camera never arrives.
    for (int i = 0; i < 90 && x() > 1; ++i) {
        app.step();
        EXPECT_LT(x(), last);
        last = x();
    }
    // Exponential decay alone would not land on the edge, so the remainder has to be cut off at
    // some point.
    EXPECT_EQ(x(), 1) << "the spring-back ends exactly on the edge";
}

TEST_F(TouchCameraTest, ScriptsMoveTheCameraFreelyWhileTouchControlIsOff) {
    touch->expertMode = true;
    touch->setBoundaryX(-1, 1);
    touch->touchControlEnabled = false;
    // Far outside the boundary, yet neither the edge nor the spring may act on it while touch
    // control is off.
    holder->setPosition({6, 0, -10});
    app.advance(1);
    EXPECT_EQ(x(), 6);

    touch->touchControlEnabled = true;
    // With control back on, the boundary applies again even though no finger has touched the
    // screen.
    app.advance(3);
    EXPECT_EQ(x(), 1);
}

// --- Input that must not move the camera ------------------------------------------------------

enum class Block { TouchInputOff, TouchControlOff, ComponentDisabled, LockedArea };

class TouchCameraBlockTest : public TouchCameraTest, public ::testing::WithParamInterface<Block> {};

// Tries a drag while one of the blocks is in force, then lifts the block and drags with a new
// finger. The second half shows that the blocked touch left nothing behind.
TEST_P(TouchCameraBlockTest, IgnoresTheDragAndAnswersOnceUnblocked) {
    const Block block = GetParam();
    touch->setBoundaryX(-10, 10);
    // Turns the chosen switch. The locked area has none, because its lock is set during a touch
    // and not ahead of it.
    auto set = [&](bool blocked) {
        switch (block) {
            case Block::TouchInputOff:
                touch->touchInputEnabled = !blocked;
                break;
            case Block::TouchControlOff:
                touch->touchControlEnabled = !blocked;
                break;
            case Block::ComponentDisabled:
                touch->setEnabled(!blocked);
                break;
            case Block::LockedArea:
                break;
        }
    };
    set(true);
    EventSystem::current().pointerDown(0, {500, 500});
    if (block == Block::LockedArea) {
        // Has to come after the press and before the first movement, since the lock belongs to the
        // touch in progress.
        touch->setInputOnLockedArea();  // as a control under the finger does on its press
    }
    EventSystem::current().pointerMove(0, {300, 500});
    app.step();
    EventSystem::current().pointerMove(0, {100, 500});
    app.step();
    release(0, {100, 500});
    // The finger covered 400 pixels, which would be 4 units and well inside the boundary, so a
    // zero here is due to the block.
    EXPECT_EQ(x(), 0);
    EXPECT_FALSE(touch->inputOnLockedArea()) << "the lock ends with the touch";

    set(false);
    drag(1, {500, 500}, {300, 500});
    EXPECT_NEAR(x(), 2, 1e-4);
}

// The names are those of the switches.
void PrintTo(Block block, std::ostream* os) {
    // Indexed by the enum's value, so the names must keep the order in which the enumerators are
    // declared.
    constexpr const char* names[] = {"TouchInputOff", "TouchControlOff", "ComponentDisabled",
                                     "LockedArea"};
    *os << names[static_cast<int>(block)];
}

INSTANTIATE_TEST_SUITE_P(Blocks, TouchCameraBlockTest,
                         ::testing::Values(Block::TouchInputOff, Block::TouchControlOff,
                                           Block::ComponentDisabled, Block::LockedArea),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// --- Zoom -----------------------------------------------------------------------------------

struct PinchCase {
    const char* name;
    friend void PrintTo(const PinchCase& c, std::ostream* os) { *os << c.name; }
    float minZoom, maxZoom;
    float zoomAfterSpreading;  // from zoom 5, fingers twice as far apart
};

class TouchCameraPinchTest : public TouchCameraTest,
                             public ::testing::WithParamInterface<PinchCase> {};

// Two fingers 200 pixels apart move to 400 apart about the same centre. The zoom scales by 200 /
// 400, from 5 to 2.5, before the limits are applied.
TEST_P(TouchCameraPinchTest, SpreadingTwoFingersZoomsInWithinTheLimits) {
    const PinchCase c = GetParam();
    // Opens the limits first, so that zoom 5 is accepted whatever they were before. The row's own
    // limits follow, and each row's range includes 5.
    touch->setZoomLimits(1, 100);
    touch->setZoom(5);
    touch->setZoomLimits(c.minZoom, c.maxZoom);
    EventSystem::current().pointerDown(0, {400, 500});
    EventSystem::current().pointerDown(1, {600, 500});
    // Both fingers move before the frame runs. After the first move alone their centre is at 450,
    // so the camera must end at 0 once the second has moved too.
    EventSystem::current().pointerMove(0, {300, 500});
    EventSystem::current().pointerMove(1, {700, 500});
    app.step();

    EXPECT_NEAR(touch->zoom(), c.zoomAfterSpreading, 1e-4);
    EXPECT_EQ(x(), 0) << "the fingers' centre did not move";
}

// The second row would reach 2.5 but is held at 3. Equal limits in the last row leave the zoom no
// room to change.
INSTANTIATE_TEST_SUITE_P(Limits, TouchCameraPinchTest,
                         ::testing::Values(PinchCase{"Free", 1, 100, 2.5f},
                                           PinchCase{"StopsAtTheLimit", 3, 100, 3},
                                           PinchCase{"Fixed", 5, 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Changing the limits corrects the current zoom at once: 5 rises to 10, and later 20 drops to 15.
TEST_F(TouchCameraTest, ZoomIsKeptWithinItsLimits) {
    touch->setZoomLimits(10, 20);
    EXPECT_EQ(touch->zoom(), 10) << "the limits pull the current zoom in";
    touch->setZoom(30);
    EXPECT_EQ(touch->zoom(), 20);
    touch->setZoomLimits(15, 15);
    EXPECT_EQ(touch->zoom(), 15);
    // The corrected zoom has to reach the camera too, not just the touch component's own value.
    EXPECT_EQ(touch->camera()->orthographicSize(), 15);
}

}  // namespace
