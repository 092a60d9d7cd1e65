// The hub carousels' arithmetic: where a release throws the content (positions, speeds and page
// widths to the chosen page, its time, overshoot and settle), and how an item looks by its
// distance from the middle on each device class.

#include <gtest/gtest.h>

#include <ostream>

#include "data/GameManager.hpp"
#include "engine/Object.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "screens/ButtonScript_Island.hpp"
#include "screens/SnapScrollScript.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using engine::Object;

// One release of the content and the plan expected for it. In the rows a positive delta, a
// movement to the right, leads to lower pages: targetPage is currentPage - movePageNum, as in 7 -
// 5 = 2 or 0 - (-11) = 11.
struct SnapCase {
    const char* what;
    float page;  // the content stands at -itemwidth * page
    float delta;
    float itemwidth;
    // The highest page the rows reach is childCount - 3: a throw limited by the end stops at page
    // 11 with 14 children and at page 7 with 10.
    int childCount;
    int currentPage;
    int movePageNum;
    int targetPage;
    float scrolltime;
    float backDis;
    float backTime;
};

// Lets GoogleTest print a failing row by its name instead of by its bytes.
std::ostream& operator<<(std::ostream& os, const SnapCase& c) {
    return os << c.what;
}

class HubSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(HubSnap, ChoosesThePageFromTheLastMovement) {
    const SnapCase c = GetParam();
    // The page becomes a content position first: page 3 at a width of 225 is x = -675, and page
    // 1.5 is x = -337.5, halfway between two pages.
    const auto plan =
        SnapScrollScript::PlanSnap(-c.itemwidth * c.page, c.delta, c.itemwidth, c.childCount);
    EXPECT_EQ(plan.currentPage, c.currentPage);
    EXPECT_EQ(plan.movePageNum, c.movePageNum);
    EXPECT_EQ(plan.targetPage, c.targetPage);
    EXPECT_FLOAT_EQ(plan.scrollposition, -c.itemwidth * static_cast<float>(c.targetPage));
    EXPECT_NEAR(plan.scrolltime, c.scrolltime, 1e-4);
    EXPECT_NEAR(plan.backDis, c.backDis, 1e-4);
    EXPECT_NEAR(plan.backTime, c.backTime, 1e-3);
}

// Halves go to the even number, for positions and for movements. Page 1.5 and page 2.5 both count
// as page 2; at 8 units of delta a page, 20 gives 2.5 and so 2 pages, while 28 gives 3.5 and so 4.
// The throws of four pages or more overshoot by 3 units a page, those of two pages not at all.
INSTANTIATE_TEST_SUITE_P(
    Hub, HubSnap,
    ::testing::Values(
        SnapCase{"SlowReleaseStays", 3, 4, 225, 14, 3, 0, 3, 0.35f, 0, 0.375f},
        SnapCase{"SlowReleaseBackwardsStays", 3, -4, 225, 14, 3, 0, 3, 0.35f, 0, 0.375f},
        SnapCase{"FivePagesTimeLimitedWithOvershoot", 7, 40, 225, 14, 7, 5, 2, 1.125f, -15, 0.375f},
        SnapCase{"LimitedByTheFirstPage", 2, 40, 225, 14, 2, 2, 0, 0.75f, 0, 0.375f},
        SnapCase{"LimitedTwiceByTheLastPage", 0, -200, 225, 14, 0, -11, 11, 1.125f, 33, 33.0f / 45},
        SnapCase{"TwoAndAHalfRoundsToTwo", 5, 20, 225, 14, 5, 2, 3, 0.75f, 0, 0.375f},
        SnapCase{"ThreeAndAHalfRoundsToFour", 6, 28, 225, 14, 6, 4, 2, 1.125f, -12, 0.375f},
        SnapCase{"HalfwayPastOneAndAHalfIsPageTwo", 1.5f, 0, 225, 14, 2, 0, 2, 0.35f, 0, 0.375f},
        SnapCase{"HalfwayPastTwoAndAHalfIsPageTwo", 2.5f, 0, 225, 14, 2, 0, 2, 0.35f, 0, 0.375f},
        SnapCase{"AtMostTwelvePages", 13, 200, 225, 22, 13, 12, 1, 1.125f, -36, 0.8f},
        SnapCase{"WiderPages", 3, 16, 320, 14, 3, 2, 1, 0.75f, 0, 0.375f},
        SnapCase{"EightIslands", 2, -60, 320, 10, 2, -5, 7, 1.125f, 15, 0.375f}));

// In the rows the scale falls to 0.75 at 200 units from the middle. The pull toward the middle
// starts past 150 units at 0.275 a unit, so an item 250 to the right is pulled by -27.5.
struct LookCase {
    const char* what;
    int device;
    float distance;  // positive: right of the middle
    float scale;
    float alpha;
    float pullX;
    bool barShown;
    float barY;
    float backdrop;
};

std::ostream& operator<<(std::ostream& os, const LookCase& c) {
    return os << c.what;
}

class HubItemLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(HubItemLook, FollowsTheDistanceFromTheMiddle) {
    const LookCase c = GetParam();
    testing_support::HeadlessApp app;
    // The device class is static, so each row sets it and none depends on the row before.
    GameManager::TheDevice = c.device;
    // Wired before it awakes, as a resource is.
    auto tree = Object::createDetached("item");
    auto* look = tree->addComponent<ButtonScript_Island>();
    look->Canvas_view = tree->addComponent<engine::CanvasGroup>();
    look->Trans_view = Object::create("view", tree.get());
    look->Trans_blueback = Object::create("blueback", tree.get());
    look->barTrans = Object::create("bar", tree.get());
    Object* item = Object::attach(std::move(tree), nullptr);
    app.step();  // the item starts

    // The middle given to changeView is x = 500, so a distance of 100 puts the item at 600 and one
    // of -200 at 300.
    item->setPosition({500 + c.distance, 0, 0});
    look->changeView(500);
    EXPECT_NEAR(look->Trans_view->localScale().x, c.scale, 1e-4);
    EXPECT_NEAR(look->Canvas_view->alpha, c.alpha, 1e-4);
    EXPECT_NEAR(look->Trans_view->localPosition().x, c.pullX, 1e-3);
    EXPECT_EQ(look->barTrans->activeSelf(), c.barShown);
    EXPECT_NEAR(look->barTrans->localPosition().y, c.barY, 1e-3);
    EXPECT_NEAR(look->Trans_blueback->localScale().x, c.backdrop, 1e-4);
}

// Between full size and its vanishing the backdrop follows 0.3 + (160 - distance) * 0.7 / 110:
// about 0.682 at 100 units and 0.889 at 67.5. The fade depends on the device: alpha is 0.5 at 384
// units on device 5 but at 515 on device 1.
INSTANTIATE_TEST_SUITE_P(
    Hub, HubItemLook,
    ::testing::Values(
        LookCase{"PhoneMiddleGrowsMore", 2, 0, 1.1f, 1, 0, true, 65, 1},
        LookCase{"TabletMiddle", 1, 0, 1.0f, 1, 0, true, 65, 1},
        LookCase{"LongPhoneMiddle", 5, 0, 1.0f, 1, 0, true, 65, 1},
        LookCase{"HalfwayToTheEdgeOfGrowth", 5, 100, 0.875f, 1, 0, false, 0,
                 0.3f + 60 * 0.7f / 110},
        LookCase{"TwoHundredAwayIsSmallest", 2, -200, 0.75f, 1, (200 - 150) * 0.275f, false, 0, 0},
        LookCase{"PulledTowardTheMiddleFromTheRight", 5, 250, 0.75f, 1, -(250 - 150) * 0.275f,
                 false, 0, 0},
        LookCase{"BarHalfRisen", 5, 67.5f, 0.75f + 132.5f * 0.25f / 200, 1, 0, true, 32.5f,
                 0.3f + 92.5f * 0.7f / 110},
        LookCase{"LongPhoneFadesOutNarrowly", 5, 384, 0.75f, 0.5f, -(384 - 150) * 0.275f, false, 0,
                 0},
        LookCase{"TabletFadesOutWider", 1, 515, 0.75f, 0.5f, -(515 - 150) * 0.275f, false, 0, 0},
        LookCase{"PhoneBeyondTheFade", 2, -600, 0.75f, 0, (600 - 150) * 0.275f, false, 0, 0}));

}  // namespace
