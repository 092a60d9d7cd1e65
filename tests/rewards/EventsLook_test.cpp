// The events window and the event page filled, at every device class and window shape: the rows
// with a long name among them, the details, the ranking of long names, the claim button, the
// notice and the collected row read whole, at a readable size and contrast, nothing clipped or
// lying on anything else. (The screen audit sees both only empty.)

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/DBManager.hpp"
#include "rewards/Item_Rank.hpp"
#include "screens/Window_GotInfo.hpp"
#include "tests/rewards/EventsFixture.hpp"
#include "tests/support/ScreenAudit.hpp"

namespace {

using rewards_testing::EventsFixture;
using rewards_testing::sampleEvent;

struct Shape {
    const char* what;
    int deviceWidth, deviceHeight;
    int windowWidth, windowHeight;
};

class EventsLook : public EventsFixture, public ::testing::WithParamInterface<Shape> {
protected:
    void expectReadable(const engine::Object& root) {
        const Shape& s = GetParam();
        testing_support::AuditLimits limits;
        limits.minTextPixels = testing_support::minTextPixelsFor(s.windowWidth, s.windowHeight);
        const auto result = testing_support::auditTree(root, limits);
        EXPECT_GT(result.labelsMeasured, 0u);
        std::ostringstream findings;
        for (const auto& f : result.findings) {
            findings << testing_support::auditKindName(f.kind) << " " << f.path << " " << f.value
                     << " (limit " << f.limit << ") " << f.other << " \"" << f.text << "\"\n";
        }
        EXPECT_TRUE(result.findings.empty()) << findings.str();
    }
};

TEST_P(EventsLook, TheWindowWithItsRowsAndDetailsReadsWhole) {
    const Shape& s = GetParam();
    auto ended = sampleEvent("A", "冬季單字王", "2024-02-01", "2024-02-20", true, true);
    ended.rewardType = "diamond";
    server.addEvent(ended);
    server.addEvent(
        sampleEvent("B", "第二屆全國英文單字挑戰大賽總決賽", "2024-03-01", "2024-03-10"));
    server.addEvent(sampleEvent("C", "春季星星賽", "2024-03-01", "2024-03-10"));
    startGame(s.deviceWidth, s.deviceHeight);
    resizeTo(s.windowWidth, s.windowHeight);
    ASSERT_NE(openEventsWindow(), nullptr);
    ASSERT_EQ(rows().size(), 3u);
    expectReadable(window->object());
}

TEST_P(EventsLook, TheEventPageWithTheClaimAndWithTheCollectedRowReadsWhole) {
    const Shape& s = GetParam();
    server.addEvent(sampleEvent("A", "第二屆全國英文單字挑戰大賽總決賽", "2024-02-01", "2024-02-20",
                                true, true));
    for (int k = 1; k <= 12; ++k) {
        server.setEventValue("A", "p" + std::to_string(k),
                             "玩家名稱很長的第" + std::to_string(k) + "位", 1000 - 10 * k);
    }
    startGame(s.deviceWidth, s.deviceHeight);
    resizeTo(s.windowWidth, s.windowHeight);
    DBManager::instance->SetMyData("name", "一個很長很長的玩家名字");
    server.setEventValue("A", dbid(), name(), 995);
    Page_Events* page = openEventPage("A");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->GetRewardButton->object().activeSelf());
    expectReadable(page->object());

    tapAndSettle(*page->GetRewardButton);
    app.advance(1);
    ASSERT_TRUE(page->GotInfoScript->object().activeSelf());
    // The page behind the notice's dim cover is not read meanwhile.
    expectReadable(page->GotInfoScript->object());
    page->GotInfoScript->closeWindowButton.front()->click();
    app.advance(1);
    ASSERT_TRUE(page->myRank->object().activeSelf());
    expectReadable(page->object());
}

INSTANTIATE_TEST_SUITE_P(Events, EventsLook,
                         ::testing::Values(Shape{"TabletDefault", 1536, 2048, 424, 920},
                                           Shape{"TabletShort", 1536, 2048, 424, 700},
                                           Shape{"PhoneTall", 1080, 1920, 340, 970},
                                           Shape{"PhoneShort", 1080, 1920, 424, 700},
                                           Shape{"LongPhoneDefault", 1080, 2340, 424, 920},
                                           Shape{"LongPhoneTall", 1080, 2340, 340, 970}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
