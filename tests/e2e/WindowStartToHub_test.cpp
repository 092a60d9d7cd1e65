// From the start of the run to the hub in the real window under a virtual X display: the title
// page drawn once its logo layer is gone, a mouse tap on the start button, and the hub drawn
// once the start cover is gone, each saved as a PNG beside the build's package folder.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Platform.hpp"
#include "engine/WindowLoop.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/render/SdlPainter.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Page_FrontPage.hpp"
#include "screens/Scene_FrontPage.hpp"
#include "screens/UIController.hpp"
#include "tests/e2e/Screenshots.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/VirtualDisplay.hpp"

namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 1170;
// The logo layer is gone 4.75 s in; the title screen runs at its own frame rate, each frame a
// fixed step, so these are 6 s of game time.
constexpr long kTitleFrames = 6 * Scene_FrontPage::FrameRate;
// The fade to black, the main screen, the hub and the start cover fading away: 5 s.
constexpr long kHubFrames = 5 * Scene_FrontPage::FrameRate;

using namespace e2e_testing;
using testing_support::onPath;
using testing_support::VirtualDisplay;

// Clicks the left mouse button at a window position on its first frame, through SDL's queue
// like a real click, so that the window's input routing is part of the run.
class MouseTap : public engine::Component {
public:
    int x = 0;
    int y = 0;

protected:
    void update() override {
        if (done_) {
            return;
        }
        done_ = true;
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
        }
    }

private:
    bool done_ = false;
};

Page_FrontPage* titlePage() {
    auto pages = engine::World::instance().findAll<Page_FrontPage>();
    return pages.empty() ? nullptr : pages.front();
}

class WindowStartToHub : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPath("Xvfb")) {
            GTEST_SKIP() << "Xvfb is not installed";
        }
        ASSERT_TRUE(display_.start()) << "Xvfb did not start";
        setenv("DISPLAY", display_.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void TearDown() override { engine::AudioService::setHeadless(true); }

    testing_support::HeadlessApp app_;
    VirtualDisplay display_;
};

TEST_F(WindowStartToHub, TitlePageThenAClickOnStartThenTheHub) {
    const auto folder = testOutputDir();
    const auto titlePath = folder / "title_page.png";
    const auto hubPath = folder / "hub.png";
    std::filesystem::remove(titlePath);
    std::filesystem::remove(hubPath);

    // As the executable boots, in the harness's data folder.
    registerAllScreens();
    loadTitleScreen();
    engine::AudioService::setHeadless(false);

    setenv("QUILLMERE_SCREENSHOT", titlePath.c_str(), 1);
    ASSERT_EQ(engine::WindowLoop::run(kTitleFrames, engine::WindowLoop::Clock::FixedStep), 0);

    Page_FrontPage* page = titlePage();
    ASSERT_NE(page, nullptr) << "the title page outlives the first run of the loop";
    ASSERT_TRUE(page->OpenIndexButton);
    EXPECT_FALSE(page->LogoCG->object().activeSelf()) << "the logo layer is gone";
    EXPECT_EQ(page->text_version->text(), "Version " + engine::Platform::appVersion());
    ASSERT_EQ(engine::Platform::screenWidth(), kWindowWidth);
    ASSERT_EQ(engine::Platform::screenHeight(), kWindowHeight);

    // The button's centre in window coordinates, which run down from the top.
    const engine::Rect button =
        engine::RectTransform::of(page->OpenIndexButton->object()).worldRect();
    auto* tap = engine::Object::create("tap")->addComponent<MouseTap>();
    tap->x = static_cast<int>(button.x + button.width / 2);
    tap->y = kWindowHeight - static_cast<int>(button.y + button.height / 2);

    setenv("QUILLMERE_SCREENSHOT", hubPath.c_str(), 1);
    ASSERT_EQ(engine::WindowLoop::run(kHubFrames, engine::WindowLoop::Clock::FixedStep), 0);
    unsetenv("QUILLMERE_SCREENSHOT");

    EXPECT_EQ(titlePage(), nullptr) << "the title page is gone";
    EXPECT_FALSE(app_.find("Scene_FrontPage"));
    ASSERT_TRUE(UIController::me) << "the click did not lead to the main screen";
    ASSERT_FALSE(UIController::me->prevPageGO.empty());
    EXPECT_EQ(UIController::me->prevPageGO.front()->name(), "PagePrefab_Index");
    EXPECT_FALSE(UIController::me->SCS) << "the start cover is gone";

    Picture title = loadPicture(titlePath);
    Picture hub = loadPicture(hubPath);
    ASSERT_TRUE(title) << "no title screenshot: " << IMG_GetError();
    ASSERT_TRUE(hub) << "no hub screenshot: " << IMG_GetError();
    for (const SDL_Surface* shot : {title.get(), hub.get()}) {
        EXPECT_EQ(shot->w, kWindowWidth);
        EXPECT_EQ(shot->h, kWindowHeight);
    }
    if (title->w != hub->w || title->h != hub->h) {
        return;
    }
    EXPECT_GT(shareOffBackdrop(*title), 0.02) << "the title page shows more than its backdrop";
    EXPECT_GT(shareOffBackdrop(*hub), 0.02) << "the hub shows more than its backdrop";
    EXPECT_LT(shareOf(*title, rgbOf(engine::kScreenBackground)), 0.5);
    EXPECT_LT(shareOf(*hub, rgbOf(engine::kScreenBackground)), 0.5);
    EXPECT_GT(shareDiffering(*title, *hub), 0.05) << "the hub looks like the title page";
}

}  // namespace
