// The hub's speech bubble, once it has popped up, at every device class and window shape: clear of
// the two big buttons under it and of the settings button, and on the screen. A wide window is too
// short for it above the buttons.

#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/IndexBubble_Script.hpp"
#include "screens/Page_Index.hpp"
#include "tests/screens/AuditStage.hpp"

namespace {

using screens_testing::AuditStage;

bool meet(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

engine::Rect worldRectOf(const engine::Object& o) {
    return engine::RectTransform::of(const_cast<engine::Object&>(o)).worldRect();
}

TEST(HubBubble, StandsClearOfTheBigButtonsInEveryShape) {
    for (const auto& device : screens_testing::kAuditDevices) {
        for (const auto& window : screens_testing::kAuditWindows) {
            AuditStage stage(device, window);
            ASSERT_NE(stage.show("PagePrefab_Index"), nullptr);
            ASSERT_TRUE(Page_Index::me);
            Page_Index& hub = *Page_Index::me;
            auto* bubble = hub.object().getComponentInChildren<IndexBubble_Script>();
            ASSERT_NE(bubble, nullptr);
            ASSERT_GT(bubble->bubbleCG->alpha, 0.5f) << "the bubble has popped up";

            const engine::Rect seen = worldRectOf(*bubble->bubbleTrans);
            const auto where = ::testing::Message() << device.name << " in a " << window.width
                                                    << "x" << window.height << " window";
            for (const auto* button :
                 {hub.openSelectionButton_Learn.get(), hub.openSelectionButton_Play.get(),
                  hub.openWindowButton_Settings.get()}) {
                EXPECT_FALSE(meet(seen, worldRectOf(button->object())))
                    << where << ": the bubble lies over " << button->object().name();
            }
            const engine::Rect screen{0, 0, static_cast<float>(window.width),
                                      static_cast<float>(window.height)};
            EXPECT_TRUE(seen.x >= screen.x && seen.xMax() <= screen.xMax() && seen.y >= screen.y &&
                        seen.yMax() <= screen.yMax())
                << where << ": the bubble runs off the screen";
        }
    }
}

}  // namespace
