// The missions page drawn in the real window under a virtual X display, kept as PNGs in the test
// output folder: opened from the hub with rows in every state (the gift and a reward to collect,
// the ads to watch, missions under way, one collected), its last rows scrolled up, and the gift
// collected.

#include <gtest/gtest.h>

#include <string>

#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "engine/LocalClock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "rewards/Item_Mission.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 20;
// The black fade of the page change is over by then.
constexpr double kPageSeconds = 1.2;
constexpr double kScrollSeconds = 0.5;

class WindowMission : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    void shoot(const std::string& name) { keepShot("mission_" + name, GetParam(), kDrawFrames); }
};

/// A record as the day's play would leave it, in memory and stored.
void setRecord(int id, bool collectedToday, int todayCount, int daysReached) {
    const engine::DateTime now = engine::LocalClock::now();
    const engine::DateTime never{2000, 1, 1};
    Data_Mission& record = Page_Mission::missionDict.at(id);
    record = Data_Mission(id, collectedToday ? now.date() : never, now, todayCount,
                          daysReached > 0 ? now.addDays(-1) : never, daysReached);
    DataBaseScript::me->UpdateMissionRecord(record);
}

TEST_P(WindowMission, DrawsRowsInEveryStateTheLastRowsAndACollectedGift) {
    const WindowSize& window = GetParam();
    LessonDriver learner(window.width, window.height);
    shapeWindow(window.width, window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());

    setRecord(Constants::Mission_Daily_ADs, false, 1, 0);
    setRecord(Constants::Mission_Daily_FinishNewCourse, false, 3, 0);
    setRecord(Constants::Mission_Daily_FinishOldCourse, true, 0, 0);
    setRecord(Constants::Mission_Daily_Defeats, false, 12, 0);
    setRecord(Constants::Mission_Acc_UseTime, false, 10, 2);
    setRecord(Constants::Mission_Cont_Correct, false, 0, 4);
    setRecord(Constants::Mission_Cont_Use, true, 0, 0);
    learner.tap(first<Page_Index>()->openPageButton_Mission.get());
    ASSERT_TRUE(learner.app.runUntil([] { return Page_Mission::me.get() != nullptr; }));
    learner.app.advance(kPageSeconds);
    shoot("rows");

    Page_Mission& page = *Page_Mission::me;
    auto* scroll = page.object().findChild("List")->getComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->setVerticalNormalizedPosition(0);
    learner.app.advance(kScrollSeconds);
    shoot("last_rows");

    scroll->setVerticalNormalizedPosition(1);
    learner.app.advance(kScrollSeconds);
    learner.tap(page.item_Missions.front()->GetButton.get());
    learner.app.advance(kScrollSeconds);
    shoot("gift_collected");
    EXPECT_TRUE(page.item_Missions.front()->DoneGO->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowMission,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"},
                                           WindowSize{424, 700, "_short"}),
                         windowSizeName);

}  // namespace
