// The ranking page drawn in the real window under a virtual X display, kept as PNGs in the test
// output folder: reached from the hub's ranking button against the loopback event server, with
// medals, shared places, a name full of markup and the learner's own row; another tab; and the
// name window with Chinese typed through the input method, its composition still open.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "data/DBManager.hpp"
#include "data/ServerSettings.hpp"
#include "engine/Preferences.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "rewards/Page_Rank.hpp"
#include "rewards/Window_UserName.hpp"
#include "screens/Page_Index.hpp"
#include "screens/SwitchController.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"
#include "tests/support/FakeEventServer.hpp"

namespace {

using namespace e2e_testing;
using testing_support::FakeEventServer;

constexpr long kDrawFrames = 20;
// The black fade of a page change and a tab's cover flash are over by then.
constexpr double kPageSeconds = 1.2;
constexpr double kTabSeconds = 0.5;
// The sheet has risen and its field has the keyboard by then.
constexpr double kWindowSeconds = 1.2;

class WindowRank : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    void SetUp() override {
        OnVirtualDisplay::SetUp();
        testing_support::useTestCipherKey();
        ::unsetenv(ServerSettings::kEventServerVariable);
        engine::Preferences::reload();
        ServerSettings::SetCommandLine(server.baseUrl(), "");
        server.addPlayer({"p1", "<b>阿明</b>", 50, 120, 30});
        server.addPlayer({"p2", "小華", 40, 98, 52});
        server.addPlayer({"p3", "大雄", 40, 80, 12});
        server.addPlayer({"p4", "Ann", 20, 61, 8});
        server.addPlayer({"p5", "靜香", 12, 40, 3});
    }

    void shoot(const std::string& name) { keepShot("rank_" + name, GetParam(), kDrawFrames); }

    /// Frames with a short real pause, so that the loopback server can answer.
    bool pumpUntil(LessonDriver& learner, const std::function<bool()>& condition) {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            learner.app.step();
            std::this_thread::sleep_for(2ms);
        }
        return condition();
    }

    FakeEventServer server;
};

TEST_P(WindowRank, DrawsTheRankingsTheLearnersRowAndTheNameWindow) {
    const WindowSize& window = GetParam();
    LessonDriver learner(window.width, window.height);
    shapeWindow(window.width, window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());
    DBManager::instance->SetMyData("name", "小安");

    learner.tap(Page_Index::me->openPageButton_Rank.get());
    ASSERT_TRUE(pumpUntil(learner, [] { return Page_Rank::me.get() != nullptr; }));
    learner.app.advance(kPageSeconds);
    shoot("stars");

    Page_Rank& page = *Page_Rank::me;
    learner.tap(page.switchController->buttons[1].get());
    learner.app.advance(kTabSeconds);
    shoot("correct");

    learner.tap(page.profileButton.get());
    learner.app.advance(kWindowSeconds);
    auto* nameWindow = page.Window_EnterUserNameWindow->getComponent<Window_UserName>();
    ASSERT_TRUE(nameWindow->nameInput->isFocused());
    nameWindow->nameInput->setText("");
    engine::InputField::receiveText("安安");
    engine::InputField::receiveComposition("ㄒㄧㄠˇ");
    shoot("name_window");

    engine::InputField::receiveText("小");
    learner.tap(nameWindow->saveButton.get());
    learner.app.advance(kTabSeconds);
    EXPECT_EQ(DBManager::instance->GetMyData("name"), "安安小");
    shoot("renamed");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowRank,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"},
                                           WindowSize{424, 700, "_short"}),
                         windowSizeName);

}  // namespace
