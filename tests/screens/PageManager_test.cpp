// The page and window manager: the two transitions over a chosen load time, the first page, the
// window queue and the keys it does not know.

#include <gtest/gtest.h>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "tests/screens/PageManagerFixture.hpp"

using screens_testing::PageManagerFixture;

namespace {

constexpr double Frame = 1.0 / 60;
// Each chained step of a timeline starts on the frame after the one before it ends.
constexpr double Slack = 6 * Frame;

// The main screen is not built in a SetUp, so each test can change load times or watch the start
// itself first.
class PageManager : public ::testing::Test, public PageManagerFixture {};

TEST_F(PageManager, FirstPageComesWithoutTransitionAndTheStartCoverFadesAway) {
    engine::ResourceCatalog::instantiate("Runefray", nullptr);
    // Asserted, because front() below would be called on an empty list if the hub never came.
    ASSERT_TRUE(app.runUntil([this] { return UIController::me && !ui().prevPageGO.empty(); }));
    EXPECT_EQ(ui().prevPageGO.front()->name(), "PagePrefab_Index");
    EXPECT_FALSE(blockerShown());
    EXPECT_TRUE(ui().nowPage.empty());
    EXPECT_FALSE(app.logged("SAVE: Open Page"));
    EXPECT_EQ(ui().BLACK_TRANS->childCount(), 0);

    mark();
    // The start cover is due to be gone 0.2 + 0.5 = 0.7 s after the hub appears; with Slack at 0.1
    // s it is looked for at 0.6 s and must be missing at 0.8 s.
    at(0.2 + 0.5 - Slack);
    ASSERT_TRUE(ui().SCS) << "still fading";
    at(0.7 + Slack);
    EXPECT_FALSE(ui().SCS);
}

TEST_F(PageManager, FadeThroughBlackClosesWindowsOnlyAtFullBlack) {
    startMainScreen();
    // A handle turns false once its object is destroyed, so the test can ask whether the page was
    // released without touching freed memory.
    engine::Handle<engine::Object> hub = ui().prevPageGO.front();
    UIController::OpenWindow("settings");
    app.advance(L + Slack);
    ASSERT_EQ(ui().prevWindowGO.size(), 1u);
    engine::Handle<engine::Object> window = ui().prevWindowGO.front();

    UIController::openPage("courselist", nullptr, UIController::TransitionFadeBlack);
    mark();
    EXPECT_TRUE(blockerShown());
    EXPECT_TRUE(app.logged("SAVE: Open Page courselist"));
    EXPECT_EQ(ui().nowPage, "courselist");
    ASSERT_TRUE(ui().Image_Black_CG);
    EXPECT_EQ(ui().Image_Black_CG->alpha, 0);

    // With L at 0.5 s this is 1.015 s: the incoming page has loaded but waits inactive behind the
    // leaving one until the screen is black.
    at(0.415 + L + Slack);
    ASSERT_EQ(ui().prevPageGO.size(), 2u) << "leaving page first, incoming second";
    EXPECT_EQ(ui().prevPageGO.back()->name(), "PagePrefab_CourseList");
    EXPECT_FALSE(ui().prevPageGO.back()->activeSelf());
    EXPECT_EQ(ui().prevPageGO.back()->siblingIndex(), 1);

    // Full black is due at 0.815 + 0.5 = 1.315 s, so the windows must still be there at 1.215 s
    // and be gone at 1.415 s. The pages change places at the same moment.
    at(0.815 + L - Slack);
    EXPECT_TRUE(window) << "windows stay until the screen is black";
    EXPECT_TRUE(hub->activeSelf());
    at(0.815 + L + Slack);
    EXPECT_FALSE(window);
    EXPECT_TRUE(ui().prevWindowGO.empty());
    ASSERT_EQ(ui().prevPageGO.size(), 1u);
    EXPECT_TRUE(ui().prevPageGO.front()->activeSelf());
    // At full black the hub is only hidden; it must still exist here and is released by the end of
    // the fade back, when the blocker goes too.
    ASSERT_TRUE(hub);
    EXPECT_FALSE(hub->activeSelf());
    EXPECT_TRUE(blockerShown());

    at(1.215 + L - Slack);
    EXPECT_TRUE(blockerShown());
    at(1.215 + L + Slack);
    EXPECT_FALSE(blockerShown());
    EXPECT_FALSE(hub) << "the leaving page is released";
    EXPECT_EQ(ui().BLACK_TRANS->childCount(), 0);
}

TEST_F(PageManager, RoundMaskReleasesTheLeavingPageWhileClosedAndOpensHalfASecondAfterTheLoad) {
    startMainScreen();
    engine::Handle<engine::Object> hub = ui().prevPageGO.front();
    // The times below rest on this value, so the test stops here if it differs.
    ASSERT_FLOAT_EQ(ui().time_roundmask, 0.35f) << "the class is not known when it is created";

    UIController::openPage("onelesson", nullptr, UIController::TransitionRoundMask);
    mark();
    EXPECT_TRUE(blockerShown());
    at(0.65 - Slack);
    EXPECT_FALSE(ui().MaskFinalGO->activeSelf());
    at(0.65 + Slack);
    EXPECT_TRUE(ui().MaskFinalGO->activeSelf()) << "mask closed";
    EXPECT_NEAR(ui().MaskTrans->localScale().x, UIController::MaskClosedScale, 1e-4);

    // Checked at 0.70 + 0.5 + 0.1 = 1.3 s. Unlike the fade through black, this transition has
    // destroyed the leaving page already, while the closed mask still covers the screen.
    at(0.70 + L + Slack);
    EXPECT_FALSE(hub);
    ASSERT_EQ(ui().prevPageGO.size(), 1u);
    EXPECT_EQ(ui().prevPageGO.front()->name(), "PagePrefab_OneLesson");
    EXPECT_TRUE(ui().MaskFinalGO->activeSelf());

    // The mask starts to grow at 0.70 + 0.5 + 0.5 = 1.7 s, bracketed by checks at 1.6 s and 1.8 s;
    // the blocker stays up during the growth and must be gone at 2.2 s.
    at(0.70 + L + 0.5 - Slack);
    EXPECT_TRUE(ui().MaskFinalGO->activeSelf()) << "hidden until the mask grows";
    at(0.70 + L + 0.5 + Slack);
    EXPECT_FALSE(ui().MaskFinalGO->activeSelf());
    EXPECT_TRUE(blockerShown());
    at(0.70 + L + 0.9 + Slack);
    EXPECT_FALSE(blockerShown());
    EXPECT_FALSE(ui().MaskGO->activeSelf());
    EXPECT_FLOAT_EQ(ui().MaskTrans->localScale().z, 5);
}

TEST_F(PageManager, RoundMaskOverlayIsGoneAfterOneAndAHalfSecondsWhateverTheLoad) {
    engine::ResourceCatalog::setLatency("PagePrefab_OneLesson", 240);
    startMainScreen();
    UIController::openPage("onelesson", nullptr, UIController::TransitionRoundMask);
    mark();
    // Kept as a handle of its own, so the last check asks about this very overlay and not about
    // whatever the field holds by then.
    engine::Handle<engine::CanvasGroup> overlay = ui().Image_Black_CG;
    at(0.5 + Slack);
    ASSERT_TRUE(overlay);
    EXPECT_NEAR(overlay->alpha, 0.2f, 1e-3);
    at(0.9 + Slack);
    EXPECT_GT(overlay->alpha, 0.4f);
    at(1.5 + Slack);
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(blockerShown()) << "the page is still loading";
}

TEST_F(PageManager, UnknownOrUnbuiltKeysChangeNothingAndWriteNothing) {
    startMainScreen();
    engine::Handle<engine::Object> hub = ui().prevPageGO.front();
    UIController::OpenWindow("settings");
    app.advance(L + Slack);
    // Cleared after the setup, so the search for SAVE lines below sees only what the rejected
    // calls wrote.
    app.clearLog();
    for (const char* key : {"nosuchpage", "tictactoe"}) {  // a row, but no resource yet
        for (int type : {UIController::TransitionFadeBlack, UIController::TransitionRoundMask}) {
            UIController::openPage(key, nullptr, type);
        }
    }
    UIController::OpenWindow("nosuchwindow");

    // Three seconds outlast both transitions as timed above, so a change that a rejected call had
    // merely delayed would show as well.
    app.advance(3);
    EXPECT_TRUE(hub && hub->activeSelf());
    EXPECT_EQ(ui().prevPageGO.size(), 1u);
    EXPECT_EQ(ui().prevWindowGO.size(), 1u);
    EXPECT_TRUE(ui().nowPage.empty());
    EXPECT_FALSE(blockerShown());
    EXPECT_EQ(ui().BLACK_TRANS->childCount(), 0);
    EXPECT_FALSE(app.logged("SAVE:"));
    EXPECT_TRUE(app.logged("screen not built yet: PagePrefab_TicTacToe"));
}

TEST_F(PageManager, WindowsGoUnderTheirLayerAndCloseAllSkipsWindowsAlreadyGone) {
    startMainScreen();
    UIController::OpenWindow("worddetail");
    UIController::OpenWindow("settings");
    // Both windows load side by side and share one queue, although each hangs under a layer of its
    // own.
    app.advance(L + Slack);
    ASSERT_EQ(ui().prevWindowGO.size(), 2u);
    EXPECT_TRUE(ui().COVER_TRANS->findChild("CoverPrefab_WordDetail"));
    EXPECT_TRUE(ui().WINDOW_TRANS->findChild("WindowPrefab_Settings"));

    engine::Object::destroy(ui().prevWindowGO.front().get());  // a window that closed itself
    // The frame completes the destruction and leaves a dead handle at the front of the queue,
    // which CloseAllWindow must pass over to reach the settings window behind it.
    app.step();
    engine::Handle<engine::Object> settings = ui().prevWindowGO.back();
    UIController::CloseAllWindow();
    // The queue is emptied at once, while the window itself is checked only after the next frame.
    EXPECT_TRUE(ui().prevWindowGO.empty());
    app.step();
    EXPECT_FALSE(settings);
}

TEST_F(PageManager, NoInternetSignShowsForAboutOneAndAHalfSeconds) {
    startMainScreen();
    UIController::OpenNoInternetSign();
    EXPECT_TRUE(ui().NoInternetSign_GO->activeSelf());
    EXPECT_EQ(ui().NoInternetSign_CG->alpha, 0);
    app.advance(0.25 + Slack);
    EXPECT_FLOAT_EQ(ui().NoInternetSign_CG->alpha, 1);
    // The sign fades in over 0.25 s, holds for 1 s and fades out over 0.25 s. With the 0.35 s
    // already run this makes 1.6 s, just past the total of 1.5 s.
    app.advance(1.0 + 0.25);
    EXPECT_FALSE(ui().NoInternetSign_GO->activeSelf());
}

// Uses the bare application without the fixture, so no main screen is built and the static calls
// have no controller to work on. The five frames give delayed work a chance to surface.
TEST(PageManagerAlone, CallsWithoutAMainScreenAreIgnored) {
    testing_support::HeadlessApp app;
    UIController::openPage("courselist", nullptr, UIController::TransitionFadeBlack);
    UIController::OpenWindow("settings");
    UIController::CloseAllWindow();
    UIController::OpenNoInternetSign();
    UIController::Vibrate("Failure");
    app.step(5);
    EXPECT_FALSE(app.logged("SAVE:"));
}

struct MarginCase {
    int width, height;
    bool cutOut;
    float side, top, down;
};

class Margins : public ::testing::TestWithParam<MarginCase> {};

TEST_P(Margins, CandidatesOfTheDeviceClassAreChosen) {
    const MarginCase c = GetParam();
    PageManagerFixture f;
    // Size and safe area replace the constructor's 1080 by 2340 and must be set before the main
    // screen starts, since the margins are chosen for the device found then.
    f.app.setScreenSize(c.width, c.height);
    if (c.cutOut) {
        // Takes 100 off each end of the height, so a 2400 high screen keeps 2200.
        f.app.setSafeArea(
            {0, 100, static_cast<float>(c.width), static_cast<float>(c.height - 200)});
    }
    f.startMainScreen();
    EXPECT_FLOAT_EQ(f.ui().SideDistance, c.side);
    EXPECT_FLOAT_EQ(f.ui().TopDistance, c.top);
    EXPECT_FLOAT_EQ(f.ui().DownDistance, c.down);
}

// The first two cases differ only in the cut-out, which raises the top margin from 60 to 140 and
// the bottom one from 30 to 60. The third shows that the shorter phone keeps its margins even with
// a cut-out.
INSTANTIATE_TEST_SUITE_P(
    ByClass, Margins,
    ::testing::Values(MarginCase{1080, 2400, false, 60, 60, 30},   // long phone, no cut-out
                      MarginCase{1080, 2400, true, 60, 140, 60},   // long phone with a cut-out
                      MarginCase{1080, 1920, true, 60, 60, 0},     // phone
                      MarginCase{1536, 2048, false, 60, 60, 0}));  // tablet

}  // namespace
