// The busy cover as the main screen draws it: the signs, the alpha, the spinner and the timing
// of the failure look.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.hpp"
#include "screens/LoadingCoverScript.hpp"
#include "tests/screens/PageManagerFixture.hpp"

namespace {

// Three frames, 0.05 s, of tolerance around each expected moment: the end of the failure look at
// 2.0 s is checked at 1.95 s and the hidden cover at 2.35 s.
constexpr double Slack = 3.0 / 60;

class BusyCover : public ::testing::Test, public screens_testing::PageManagerFixture {
protected:
    void SetUp() override { startMainScreen(); }
    // Reaches the cover through the main screen, so it may be called only after SetUp has built
    // that screen.
    LoadingCoverScript& cover() const { return *ui().loadingScript; }
};

TEST_F(BusyCover, IsHiddenBetweenUses) {
    EXPECT_FALSE(cover().object().activeSelf());
    EXPECT_FALSE(LoadingCoverScript::IsShown());
}

TEST_F(BusyCover, FailureRightAfterOpeningHoldsTwoSecondsAndIsGoneAtTwoPointThree) {
    LoadingCoverScript::OpenLoadingCover();
    // Called in the same frame as the opening, before the fade-in has had time to run; the failure
    // sign must replace the loading sign at once.
    LoadingCoverScript::LoadingFailAndClose();
    EXPECT_TRUE(cover().loadingFailGO->activeSelf());
    EXPECT_FALSE(cover().loadingGO->activeSelf());
    mark();
    at(0.5 + Slack);
    EXPECT_FLOAT_EQ(cover().CG->alpha, 1) << "the fade-in runs on under the failure sign";
    at(2.0 - Slack);
    EXPECT_TRUE(cover().object().activeSelf());
    EXPECT_FLOAT_EQ(cover().CG->alpha, 1);
    at(2.3 + Slack);
    EXPECT_FALSE(cover().object().activeSelf());
    EXPECT_FALSE(cover().loadingFailGO->activeSelf());
    EXPECT_EQ(cover().CG->alpha, 0);
}

TEST_F(BusyCover, OpeningDuringACloseFadeKeepsTheCoverUp) {
    LoadingCoverScript::OpenLoadingCover();
    app.advance(0.6);
    LoadingCoverScript::CloseLoadingCover();
    // The close fade is still running 0.1 s after it began. The full second after reopening is
    // long enough for that old fade to have reached its end, where it would have hidden the cover.
    app.advance(0.1);
    LoadingCoverScript::OpenLoadingCover();
    app.advance(1);
    EXPECT_TRUE(cover().object().activeSelf());
    EXPECT_FLOAT_EQ(cover().CG->alpha, 1);
    EXPECT_TRUE(cover().loadingGO->activeSelf());
}

TEST_F(BusyCover, SpinnerTicksClockwiseWhileShownAndStopsWhenHidden) {
    LoadingCoverScript::OpenLoadingCover();
    const float before = cover().rotateImage->localRotationZ();
    // Runs 0.33 s, time for four ticks of 0.07 s. The bounds of 90 and 150 degrees leave room for
    // a tick falling on either side of the edge, and a clockwise turn lowers the angle.
    app.advance(0.07 * 4 + Slack);
    const float turned = cover().rotateImage->localRotationZ() - before;
    EXPECT_LE(turned, -90);
    EXPECT_GE(turned, -150);
    LoadingCoverScript::CloseLoadingCover();
    app.advance(0.3 + Slack);
    const float stopped = cover().rotateImage->localRotationZ();
    app.advance(0.5);
    EXPECT_EQ(cover().rotateImage->localRotationZ(), stopped);
}

}  // namespace
