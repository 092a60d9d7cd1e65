// The screen audit's own measures on small hand-built trees: each fault it is there to catch is
// caught, and the look-alikes that are no fault (text inside its own button, a row scrolled
// below its list, a page under a window's backdrop) are not.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/Theme.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/ScreenAudit.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using testing_support::AuditKind;

// A 1000 x 2000 screen whose canvas units are pixels.
class AuditRules : public ::testing::Test {
protected:
    // The canvas reference equals the screen size, so the scale is 1 and a font size or position
    // in a test can be compared directly with a measured pixel value. The backdrop is added first,
    // so it lies behind everything a test adds and gives contrast a known bottom colour.
    AuditRules() {
        app.setScreenSize(1000, 2000);
        root = Object::create("root");
        root->addComponent<engine::Canvas>()->setReferenceResolution({1000, 2000});
        screen_build::shape(screen_build::fill(root, "Backdrop"), theme::Surface);
    }

    // Both anchors sit at the parent's lower left corner, so centre counts from there and not from
    // the root: in a 600 x 200 parent, {300, 100} is the middle.
    Object* box(Object* parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
        return screen_build::element(parent, name, {0, 0}, {0, 0}, size, centre);
    }

    engine::Label* text(Object* parent, const std::string& name, engine::Vec2 centre,
                        engine::Vec2 size, float fontSize = 40, engine::Color c = theme::Text,
                        const std::string& words = "學習單字") {
        return screen_build::label(box(parent, name, centre, size), words, fontSize, c);
    }

    // Two frames run before the tree is measured, so call this after the tree is built. Every call
    // steps the app and measures afresh, which is why tests keep the result when they need several
    // facts from it.
    std::vector<testing_support::AuditFinding> audit() {
        app.step(2);
        return testing_support::auditTree(*root, {}).findings;
    }

    // Findings of other kinds are ignored, so a test that uses this proves nothing about the rest
    // of the tree. Tests that mean "this and nothing else" check the size of audit() instead.
    int count(AuditKind kind) {
        int n = 0;
        for (const auto& f : audit()) {
            n += f.kind == kind ? 1 : 0;
        }
        return n;
    }

    testing_support::HeadlessApp app;
    Object* root = nullptr;
};

// The label lies wholly on a control, which would count as an overlap if the control were not its
// own. The empty list also rules out size, clipping and contrast findings.
TEST_F(AuditRules, ReadableTextInItsOwnButtonHasNoFinding) {
    auto* button = screen_build::flatButton(root, "Button", "開始", theme::MainColor1, {0, 0},
                                            {0, 0}, {400, 120}, {500, 1000}, 40);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(audit().empty());
}

TEST_F(AuditRules, SmallTextIsMeasuredInWindowPixels) {
    text(root, "Small", {500, 1000}, {400, 100}, 13);
    const auto found = audit();
    // A fatal assertion, because found[0] below must not be read from an empty list.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, AuditKind::SmallText);
    EXPECT_EQ(found[0].path, "root/Small");
    EXPECT_NEAR(found[0].value, 13, 0.5);
}

TEST_F(AuditRules, TextPastTheScreensEdgeIsClippedButTextParkedOffScreenIsNot) {
    // The box runs from x = -110 to 190 and so straddles the left edge at 0. The parked one below
    // runs from -1050 to -750, wholly outside, as a page waiting to slide in would.
    text(root, "PastEdge", {40, 1000}, {300, 100});
    text(root, "Parked", {-900, 1000}, {300, 100});
    const auto found = audit();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, AuditKind::Clipped);
    EXPECT_EQ(found[0].path, "root/PastEdge");
}

TEST_F(AuditRules, AMaskCutsAcrossItsListButNotAlongIt) {
    Object* view = box(root, "View", {500, 1000}, {400, 400});
    view->addComponent<engine::RectMask>();
    auto* scroll = view->addComponent<engine::ScrollRect>();
    // With sideways scrolling off, a learner can bring up what lies below the view but never what
    // sticks out at its sides. That difference decides which of the two texts is a fault.
    scroll->horizontal = false;
    Object* content = screen_build::fill(view, "Content");
    scroll->content = &engine::RectTransform::of(*content);
    // The content fills the 400 x 400 view, so this box spans y = -350 to -250, entirely under the
    // view's lower edge at 0.
    text(content, "Below", {200, -300}, {300, 100});  // scrolled below the view
    // Fourteen full-width characters at size 40 come to about 560 units, against a view of 400.
    // The words themselves have to be too wide, not just their 600-unit box.
    text(content, "Wide", {200, 200}, {600, 100}, 40, theme::Text,
         "學習單字學習單字學習單字學習");  // wider than the view
    const auto found = audit();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, AuditKind::Clipped);
    EXPECT_EQ(found[0].path, "root/View/Content/Wide");
    // For a cut by a mask, other holds the word "mask" and the object's bare name, not a path as
    // in the shape finding further down.
    EXPECT_EQ(found[0].other, "mask View");
}

TEST_F(AuditRules, TextOnAnotherControlOrOnOtherText) {
    screen_build::flatButton(root, "Exit", "離開", theme::MainColor1, {0, 0}, {0, 0}, {200, 100},
                             {300, 1000}, 40);
    // The title's box spans x = 130 to 530 and the button 200 to 400 at the same height, so the
    // title meets both the button and the button's own label. Each meeting must be reported once,
    // not once from either side.
    text(root, "Title", {330, 1000}, {400, 100});
    EXPECT_EQ(count(AuditKind::OverlapsControl), 1);
    EXPECT_EQ(count(AuditKind::OverlapsText), 1);
}

TEST_F(AuditRules, AShapeOnTheTextCrossesItButAWindowOverThePageDoesNot) {
    text(root, "Title", {500, 1500}, {400, 100});
    // Created after the title, so it is drawn over it, in the middle of its words.
    screen_build::shape(box(root, "Star", {500, 1500}, {50, 50}), theme::MainColor3,
                        engine::Image::Shape::Ellipse);
    text(root, "Behind", {500, 500}, {400, 100});
    // The window comes last and its dim layer covers the whole screen, both texts included.
    // Neither text may be reported for that, so the star stays the single finding.
    Object* window = screen_build::fill(root, "Window");
    screen_build::shape(screen_build::fill(window, "Dim"), theme::rgb(0, 0, 0, 0.75f));
    screen_build::shape(box(window, "Panel", {500, 300}, {600, 300}), theme::Surface);
    const auto found = audit();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, AuditKind::CrossesShape);
    EXPECT_EQ(found[0].path, "root/Title");
    EXPECT_EQ(found[0].other, "root/Star");
}

// One ink on one fill; fails says whether a LowContrast finding is expected.
struct ContrastCase {
    engine::Color ink, fill;
    bool fails;
};

// AuditRules is already a ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AuditContrast : public AuditRules, public ::testing::WithParamInterface<ContrastCase> {};

// A translucent fill has to be mixed with the backdrop before the ratio is taken. Over pure white,
// for example, black at 0.2 gives grey 204, far too light for white ink, while black at 0.8 gives
// 51, which carries it well.
TEST_P(AuditContrast, AgainstTheShapesDrawnBehindBlendedInOrder) {
    Object* pill = box(root, "Pill", {500, 1000}, {600, 200});
    screen_build::shape(pill, GetParam().fill, engine::Image::Shape::RoundedRectangle);
    text(pill, "Text", {300, 100}, {500, 120}, 40, GetParam().ink);
    EXPECT_EQ(count(AuditKind::LowContrast), GetParam().fails ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, AuditContrast,
    ::testing::Values(ContrastCase{theme::White, theme::rgb(255, 196, 61), true},    // on mustard
                      ContrastCase{theme::White, theme::rgb(189, 189, 189), true},   // grey on grey
                      ContrastCase{theme::White, theme::rgb(0, 0, 0, 0.2f), true},   // faint veil
                      ContrastCase{theme::White, theme::rgb(0, 0, 0, 0.8f), false},  // dark veil
                      ContrastCase{theme::Text, theme::Surface, false}));

// A picture shrunk to nothing, by its own scale or a parent's on either axis, as the lesson type
// hides the stars not earned: it is drawn nowhere, so it darkens no text, wherever it stands.
struct ShrunkCase {
    // Local scales of the star and of the row that holds it. A zero in either one, on x or y,
    // leaves the star without area.
    engine::Vec3 own, parent;
    /// Beside the text for a picture shrunk across, above it for one shrunk upright.
    engine::Vec2 at;
};

class AuditShrunk : public AuditRules, public ::testing::WithParamInterface<ShrunkCase> {};

// Shrunk across, the star becomes an upright line at x = 150, left of the title's 300 to 700 but
// still within its height. Shrunk upright, it becomes a flat line at y = 1700, above the title's
// top at 1550 but within its width. A test of one axis alone would take it for a background, and
// ink on the same ink has a contrast of 1.
TEST_P(AuditShrunk, APictureScaledToNothingIsNotBehindTheText) {
    // Drawn before the text, in its ink.
    Object* row = box(root, "Stars", GetParam().at, {200, 100});
    row->setLocalScale(GetParam().parent);
    Object* star = box(row, "Star", {100, 50}, {100, 100});
    screen_build::shape(star, theme::Text);
    star->setLocalScale(GetParam().own);
    text(root, "Title", {500, 1500}, {400, 100});
    EXPECT_EQ(count(AuditKind::LowContrast), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, AuditShrunk,
                         ::testing::Values(ShrunkCase{{0, 0, 1}, {1, 1, 1}, {150, 1500}},
                                           ShrunkCase{{0, 1, 1}, {1, 1, 1}, {150, 1500}},
                                           ShrunkCase{{1, 1, 1}, {0, 1, 1}, {150, 1500}},
                                           ShrunkCase{{1, 0, 1}, {1, 1, 1}, {500, 1700}},
                                           ShrunkCase{{1, 1, 1}, {1, 0, 1}, {500, 1700}}));

// White on black is (1 + 0.05) / (0 + 0.05) = 21, and grey 119 falls just short of 4.5. The text
// limit is 14 and shrinks with the tighter side of a small window: 340 x 970 gives 14 * 340 / 424,
// about 11.2. A window of 1200 x 600 keeps 14, as its shorter side is held against 424 and its
// longer against 920.
TEST(AuditMeasures, WcagContrastAndTheWindowsTextLimit) {
    EXPECT_NEAR(testing_support::contrastRatio(theme::White, theme::Black), 21, 1e-6);
    EXPECT_NEAR(testing_support::contrastRatio(theme::White, theme::rgb(119, 119, 119)), 4.48,
                0.01);
    EXPECT_DOUBLE_EQ(testing_support::minTextPixelsFor(424, 920), 14);
    EXPECT_DOUBLE_EQ(testing_support::minTextPixelsFor(848, 1840), 14);
    EXPECT_NEAR(testing_support::minTextPixelsFor(340, 970), 14 * 340.0 / 424, 1e-9);
    EXPECT_NEAR(testing_support::minTextPixelsFor(424, 700), 14 * 700.0 / 920, 1e-9);
    EXPECT_DOUBLE_EQ(testing_support::minTextPixelsFor(1200, 600), 14);
}

// A colour newly used as a button fill is covered only once it is added to this list.
TEST(AuditMeasures, FlatButtonsTakeTheInkThatReadsOnTheirColour) {
    for (engine::Color fill : {theme::MainColor1, theme::MainColor2, theme::MainColor3,
                               theme::MainColor4, theme::Correct, theme::Wrong, theme::Divider}) {
        EXPECT_GE(testing_support::contrastRatio(theme::inkOn(fill), fill), 4.5)
            << fill.r << " " << fill.g << " " << fill.b;
    }
}

}  // namespace
