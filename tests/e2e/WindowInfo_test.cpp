// The information pages and side windows drawn in the real window under a virtual X display,
// kept as PNGs in the test output folder: the others window from the hub's button, the news page
// fetched from a loopback news endpoint, the credits, how-to-use and store pages, the rating
// prompt and the two backup windows, the download window asking for a password; in tall windows
// and in the tall game dragged wide.

#include <gtest/gtest.h>

#include <string>

#include "data/ServerSettings.hpp"
#include "engine/Preferences.hpp"
#include "engine/ui/Button.hpp"
#include "rewards/Page_News.hpp"
#include "rewards/Window_Download.hpp"
#include "rewards/Window_Others.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/LessonDriver.hpp"
#include "tests/e2e/LoopbackServers.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/e2e/VirtualWindow.hpp"
#include "tests/support/FakeSheetEndpoint.hpp"

namespace {

using namespace e2e_testing;

constexpr long kDrawFrames = 20;
// Longer than a window's entrance and a page's fade through black.
constexpr double kSettle = 1.5;

/// A wide window is the game started in its tall shape and dragged wide, as on a desktop.
LessonDriver startIn(const WindowSize& window) {
    return window.width > window.height ? LessonDriver()
                                        : LessonDriver(window.width, window.height);
}

class WindowInfo : public OnVirtualDisplay<::testing::TestWithParam<WindowSize>> {
protected:
    void shoot(const std::string& name) { keepShot("info_" + name, GetParam(), kDrawFrames); }
};

TEST_P(WindowInfo, DrawsThePagesAndWindowsOfTheOthersWindow) {
    const WindowSize& window = GetParam();
    testing_support::useTestCipherKey();
    engine::Preferences::reload();
    testing_support::FakeSheetEndpoint sheet;
    sheet.setNews({{"新課程上線", "國中第三冊的單字已經可以學了！"},
                   {"暑假活動", "<u>七月</u>每天上完一課，就能多抽一次獎。"},
                   {"小提醒", "記得打開每日提醒，每天進步一點點。"}});
    ServerSettings::SetCommandLine("", sheet.url());
    LessonDriver learner = startIn(window);
    shapeWindow(window.width, window.height);
    learner.openHub();
    ASSERT_FALSE(HasFatalFailure());

    learner.tap(Page_Index::me->openWindowButton_Others.get());
    ASSERT_TRUE(learner.app.runUntil([] { return first<Window_Others>() != nullptr; }));
    learner.app.advance(kSettle);
    shoot("others");

    learner.tap(first<Window_Others>()->Button_News.get());
    ASSERT_TRUE(pumpUntil(learner.app, [] { return first<Page_News>() != nullptr; }));
    learner.app.advance(kSettle);
    shoot("news");

    for (const char* page : {"credits", "howtouse", "store"}) {
        UIController::openPage(page, nullptr, UIController::TransitionFadeBlack);
        learner.app.advance(kSettle);
        shoot(page);
    }
    UIController::openPage("index", nullptr, UIController::TransitionFadeBlack);
    learner.app.advance(kSettle);
    for (const char* key : {"encourage", "upload", "download"}) {
        UIController::CloseAllWindow();
        UIController::OpenWindow(key);
        learner.app.advance(kSettle);
        shoot(key);
    }
    learner.tap(first<Window_Download>()->DownloadButton.get());
    learner.app.advance(kSettle);
    shoot("download_without_password");
    ServerSettings::SetCommandLine("", "");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowInfo,
                         ::testing::Values(WindowSize{424, 920, ""}, WindowSize{340, 970, "_tall"},
                                           WindowSize{424, 700, "_short"},
                                           WindowSize{1200, 600, "_wide"}),
                         windowSizeName);

}  // namespace
