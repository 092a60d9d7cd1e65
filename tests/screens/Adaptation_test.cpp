// Device classes by aspect, the main screen's reference sizes by orientation, and the per-device
// layout components.

#include <gtest/gtest.h>

#include <utility>

#include "data/GameManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/BattleCamera.hpp"
#include "screens/autoSizeHandler.hpp"
#include "screens/canvasController.hpp"
#include "screens/fontSizeHandler.hpp"
#include "tests/screens/PageManagerFixture.hpp"

namespace {

// The screen size in pixels and the device class expected for it.
struct ClassCase {
    int width, height, device;
};

class DeviceClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(DeviceClass, ByTheLongToShortRatio) {
    const ClassCase c = GetParam();
    testing_support::HeadlessApp app;
    // The size is set before the canvas is attached, because the controller picks the class from
    // the screen it finds when it starts.
    app.setScreenSize(c.width, c.height);
    // Wired before it awakes, as the main screen is.
    auto tree = engine::Object::createDetached("canvas");
    auto* canvas = tree->addComponent<engine::Canvas>();
    // Attaching hands the tree over but leaves its components where they are, so the canvas
    // pointer stays good for the checks below.
    tree->addComponent<canvasController>()->cs = canvas;
    engine::Object::attach(std::move(tree), nullptr);
    app.step();
    EXPECT_EQ(GameManager::TheDevice, c.device);
    // Without a page manager only the class is set, and a long phone matches halfway.
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight(), c.device == 5 ? 0.5f : 0.0f);
}

// The long side is divided by the short one, so turning the device changes nothing: 2400 / 1080 is
// about 2.22 either way, class 5. The limits are 2.0, which already belongs to class 5, and 1.55,
// which still belongs to class 1, while 1560 / 1000 = 1.56 is class 2.
INSTANTIATE_TEST_SUITE_P(Aspects, DeviceClass,
                         ::testing::Values(ClassCase{1080, 2400, 5}, ClassCase{2400, 1080, 5},
                                           ClassCase{1000, 2000, 5},  // exactly 2.0
                                           ClassCase{1080, 1920, 2},
                                           ClassCase{2000, 3100, 1},  // exactly 1.55
                                           ClassCase{1000, 1560, 2}, ClassCase{1536, 2048, 1}));

// The screen size, then what the main screen should choose for it. The larger size is the longer
// side of the reference, and one zoom value serves as both the least and the greatest.
struct OrientationCase {
    int width, height;
    engine::Vec2 reference;
    float match, larger, zoom, cameraY;
};

class Orientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(Orientation, ChoosesReferenceSizeLargerSizeAndCamera) {
    const OrientationCase c = GetParam();
    screens_testing::PageManagerFixture f;
    // Must come before the main screen starts, as the reference size and the camera are chosen
    // during the start.
    f.app.setScreenSize(c.width, c.height);
    f.startMainScreen();
    EXPECT_EQ(f.ui().CANVAS->referenceResolution(), c.reference);
    EXPECT_FLOAT_EQ(f.ui().CANVAS->matchWidthOrHeight(), c.match);
    EXPECT_FLOAT_EQ(f.ui().TheLargerSize, c.larger);
    ASSERT_TRUE(BattleCamera::me);
    // With equal limits the camera's zoom is fixed for the orientation.
    EXPECT_FLOAT_EQ(BattleCamera::me->minZoom(), c.zoom);
    EXPECT_FLOAT_EQ(BattleCamera::me->maxZoom(), c.zoom);
    EXPECT_FLOAT_EQ(f.ui().cameraTrans->localPosition().y, c.cameraY);
    EXPECT_FLOAT_EQ(f.ui().cameraTrans->localPosition().z, -10);
}

// Both portrait screens match by height (1) and both landscape ones by width (0), so the longer
// side sets the scale. The long phone has reference sizes of its own, while the shorter phone and
// the tablet share 1827 by 2436, turned to suit.
INSTANTIATE_TEST_SUITE_P(
    Starts, Orientation,
    ::testing::Values(OrientationCase{1080, 2400, {1125, 2436}, 1, 2436, 15, -4},
                      OrientationCase{2400, 1080, {3045, 1125}, 0, 3045, 9, 2},
                      OrientationCase{1080, 1920, {1827, 2436}, 1, 2436, 15, -4},
                      OrientationCase{2048, 1536, {2436, 1827}, 0, 2436, 9, 2}));

TEST(GridStretch, SpacingSharesTheRoomLeftBetweenColumns) {
    // Four columns of 200 take 800 of the 1000, and the 200 left over is shared by three gaps:
    // 66.67 each. With one column the division would be by zero, and with none by minus one, so
    // both keep the given spacing of 10.
    EXPECT_NEAR(autoSizeHandler::StretchedSpacing(1000, 200, 4, 10), 66.67f, 0.01f);
    EXPECT_FLOAT_EQ(autoSizeHandler::StretchedSpacing(1000, 200, 1, 10), 10) << "no gap to stretch";
    EXPECT_FLOAT_EQ(autoSizeHandler::StretchedSpacing(1000, 200, 0, 10), 10);
}

class LayoutComponents : public ::testing::Test {
protected:
    // The class is static and outlives each test, so it is set anew here. Class 1 makes the
    // components read their iPad values.
    void SetUp() override { GameManager::TheDevice = 1; }
    testing_support::HeadlessApp app;
};

TEST_F(LayoutComponents, AGridOfOneColumnIsLeftUnstretched) {
    auto tree = engine::Object::createDetached("grid");
    engine::RectTransform::of(*tree).setSizeDelta({1000, 400});
    auto* grid = tree->addComponent<engine::GridLayoutGroup>();
    grid->constraintCount = 1;
    auto* handler = tree->addComponent<autoSizeHandler>();
    handler->RTrans = &engine::RectTransform::of(*tree);
    handler->GLGroup = grid;
    handler->changeGridLG_Space = true;
    // Stretching is asked for, yet a single column has no gap to widen, so the iPad spacing must
    // arrive unchanged in both directions.
    handler->isStretchGridLG_Space = true;
    handler->GridLG_Space_iPad = {12, 8};
    handler->GridLG_WH_iPad = {200, 100};
    engine::Object::attach(std::move(tree), nullptr);
    app.step();
    EXPECT_EQ(grid->spacing, (engine::Vec2{12, 8}));
}

TEST_F(LayoutComponents, DisappearsOnATabletAfterItsOtherOptions) {
    auto tree = engine::Object::createDetached("element");
    auto* handler = tree->addComponent<autoSizeHandler>();
    handler->changeScale = true;
    handler->theScale_iPad = 0.8f;
    handler->isChangeAppear = true;
    handler->Appear_iPad = false;
    // A handle and not a pointer, because the element is destroyed rather than hidden, and only a
    // handle can be asked about it afterwards.
    engine::Handle<engine::Object> element = engine::Object::attach(std::move(tree), nullptr);
    app.step();
    EXPECT_FALSE(element);
}

TEST_F(LayoutComponents, FontSizeFollowsTheSettingAndComesBack) {
    for (bool bySettings : {true, false}) {
        // The setting is static, so each round starts from 0 and puts it back to 0 at its end.
        GameManager::fontSize = 0;
        auto tree = engine::Object::createDetached("text");
        auto* label = tree->addComponent<engine::Label>();
        auto* handler = tree->addComponent<fontSizeHandler>();
        handler->size_iPad = 40;
        handler->isChangeBySettings = bySettings;
        engine::Object* o = engine::Object::attach(std::move(tree), nullptr);
        // No frame has run yet, so the size is already applied when the text is attached.
        EXPECT_FLOAT_EQ(label->fontSize(), 40);
        GameManager::fontSize = 1;
        // Switching off and on makes the handler read the setting again. Going back to 0 must give
        // exactly 40, which shows that the size is worked out from size_iPad and not added to the
        // current one.
        o->setActive(false);
        o->setActive(true);
        EXPECT_FLOAT_EQ(label->fontSize(), bySettings ? 45 : 40);
        GameManager::fontSize = 0;
        o->setActive(false);
        o->setActive(true);
        EXPECT_FLOAT_EQ(label->fontSize(), 40);
    }
}

}  // namespace
