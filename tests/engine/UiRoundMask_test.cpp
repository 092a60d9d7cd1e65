// The round mask: an elliptic opening that follows its object's scale, for the page transition.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Object.hpp"
#include "engine/render/Offscreen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RoundMask.hpp"
#include "tests/support/HeadlessApp.hpp"

using namespace engine;

namespace {

// Used for the screen and for the reference resolution alike, which keeps the canvas scale at 1.
constexpr int kScreen = 400;

/// A 200 x 100 mask centred on the screen point (200, 200), on a canvas of one unit a pixel.
struct MaskScene {
    testing_support::HeadlessApp app;
    Object* canvas = nullptr;
    Object* hole = nullptr;
    RoundMask* mask = nullptr;

    // The hole keeps its default anchors and pivot, so the zero position puts its centre in the
    // middle of the canvas, and scaling or turning it leaves that centre where it is.
    MaskScene() {
        app.setScreenSize(kScreen, kScreen);
        canvas = Object::create("canvas");
        canvas->addComponent<Canvas>()->setReferenceResolution({kScreen, kScreen});
        hole = Object::create("hole", canvas);
        auto& rect = RectTransform::of(*hole);
        rect.setSizeDelta({200, 100});
        rect.setAnchoredPosition({0, 0});
        mask = hole->addComponent<RoundMask>();
    }
};

struct ContainsCase {
    const char* name;
    Vec3 scale;
    // In degrees about the z axis.
    float rotation;
    // A screen point; with this scene's canvas that is also a canvas position.
    Vec2 point;
    bool inside;
};

void PrintTo(const ContainsCase& c, std::ostream* out) {
    *out << c.name;
}

class RoundMaskContains : public ::testing::TestWithParam<ContainsCase> {};

// The mask is asked straight after the transform changes, with no frame between, so the answer
// must come from the present scale and rotation.
TEST_P(RoundMaskContains, TestsTheEllipseInscribedInTheScaledRectangle) {
    const ContainsCase& c = GetParam();
    MaskScene scene;
    scene.hole->setLocalScale(c.scale);
    scene.hole->setLocalRotationZ(c.rotation);
    EXPECT_EQ(scene.mask->contains(c.point), c.inside);
}

// A point is inside when the squares of its distances along the two axes, each divided by that
// half-axis, add up to less than 1. Unscaled the half-axes are 100 and 50: (290, 245) gives 0.81 +
// 0.81 and is out. At 3.5 they are 350 and 175: the screen's corner gives about 0.33 + 1.31 and is
// still out, the middle of its left edge 0.33 and is in. At 0.005 they are half a pixel and a
// quarter, and at 0 even the centre does not count as inside.
INSTANTIATE_TEST_SUITE_P(
    Points, RoundMaskContains,
    ::testing::Values(
        ContainsCase{"centre", {1, 1, 1}, 0, {200, 200}, true},
        ContainsCase{"near the end of the long axis", {1, 1, 1}, 0, {299, 200}, true},
        ContainsCase{"near the end of the short axis", {1, 1, 1}, 0, {200, 249}, true},
        ContainsCase{"beyond the short axis", {1, 1, 1}, 0, {200, 252}, false},
        ContainsCase{"inside the rectangle's corner", {1, 1, 1}, 0, {290, 245}, false},
        ContainsCase{"half size: what was inside", {0.5f, 0.5f, 1}, 0, {290, 200}, false},
        ContainsCase{"half size: its own long axis", {0.5f, 0.5f, 1}, 0, {249, 200}, true},
        ContainsCase{"grown past the screen", {3.5f, 3.5f, 1}, 0, {0, 0}, false},
        ContainsCase{"grown past the screen: an edge", {3.5f, 3.5f, 1}, 0, {0, 200}, true},
        ContainsCase{"nearly closed: centre", {0.005f, 0.005f, 1}, 0, {200, 200}, true},
        ContainsCase{"nearly closed: a pixel off", {0.005f, 0.005f, 1}, 0, {201, 200}, false},
        ContainsCase{"closed to nothing", {0, 0, 1}, 0, {200, 200}, false},
        ContainsCase{"turned a quarter: long axis upright", {1, 1, 1}, 90, {200, 290}, true},
        ContainsCase{"turned a quarter: the old long axis", {1, 1, 1}, 90, {290, 200}, false}));

TEST(RoundMaskDrawing, ClipsTheChildrenToTheEllipsesBoundingRectangle) {
    MaskScene scene;
    constexpr Color kRed{1, 0, 0, 1};
    scene.hole->setLocalScale({0.5f, 0.5f, 1});  // the opening spans (150, 175) to (250, 225)
    Object* page = Object::create("page", scene.hole);
    // The page inherits the hole's scale of one half, so 800 units become 400 pixels and cover the
    // whole screen. Where red is missing, clipping is the reason.
    RectTransform::of(*page).setSizeDelta({2 * kScreen, 2 * kScreen});
    page->addComponent<Image>()->setColor(kRed);
    scene.app.step();

    Offscreen offscreen;
    offscreen.drawFrame();
    // The margins allow for rounding in the stored colour channels.
    auto isRed = [&](int x, int y) {
        const Color c = offscreen.pixel(x, y);
        return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
    };
    EXPECT_TRUE(isRed(200, 200)) << "inside the ellipse";
    // Drawing and `contains` differ here: this point fails the ellipse, yet the children are cut
    // at the rectangle alone.
    EXPECT_TRUE(isRed(153, 178)) << "outside the ellipse, inside its rectangle: drawn";
    EXPECT_FALSE(isRed(145, 200)) << "left of the rectangle";
    EXPECT_FALSE(isRed(200, 230)) << "above the rectangle";
    EXPECT_FALSE(isRed(10, 10));
}

// The transition's mask: a cover over everything but the opening, over the page beneath.
TEST(RoundMaskDrawing, ThePageBeneathShowsThroughTheOpeningAndTheCoverEverywhereElse) {
    MaskScene scene;
    constexpr Color kRed{1, 0, 0, 1};
    constexpr Color kBlack{0, 0, 0, 1};
    Object* page = Object::create("page", scene.canvas);
    RectTransform::of(*page).setSizeDelta({kScreen, kScreen});
    page->addComponent<Image>()->setColor(kRed);
    // Siblings are drawn in order and the page was created after the hole, so it has to move to
    // the front of the list to lie beneath the cover.
    page->setSiblingIndex(0);
    auto* cover = scene.hole->addComponent<Image>();
    // Paints what lies outside the ellipse, reaching beyond the object's own rectangle to the
    // screen's corners.
    cover->shape = Image::Shape::OutsideEllipse;
    cover->setColor(kBlack);
    scene.hole->setLocalScale({0.5f, 0.5f, 1});  // the opening spans (150, 175) to (250, 225)
    scene.app.step();

    Offscreen offscreen;
    offscreen.drawFrame();
    // Gives a name instead of a yes or no, so a failure tells a blended pixel from the wrong
    // layer. The page fills the screen, so black can come from the cover alone.
    auto colourAt = [&](int x, int y) {
        const Color c = offscreen.pixel(x, y);
        return c.r > 0.9f && c.g < 0.1f ? "page" : c.r < 0.1f && c.g < 0.1f ? "cover" : "other";
    };
    // The half-axes are 50 and 25, and these points lie at up to 0.9 of them, clear of the edge.
    // Naming the first `std::pair` fixes the type of the list for the braces after it.
    for (auto [x, y] : {std::pair{200, 200}, {155, 200}, {245, 200}, {200, 222}}) {
        EXPECT_STREQ(colourAt(x, y), "page") << "inside the opening at " << x << ", " << y;
    }
    for (auto [x, y] :
         {std::pair{153, 178}, {247, 222}, {145, 200}, {200, 230}, {5, 5}, {395, 395}}) {
        EXPECT_STREQ(colourAt(x, y), "cover") << "outside the opening at " << x << ", " << y;
    }

    // Drawn again without a step in between: the opening follows the scale at drawing time. It is
    // now 1 pixel by half a pixel, too small to uncover the pixel at its centre.
    scene.hole->setLocalScale({0.005f, 0.005f, 1});
    offscreen.drawFrame();
    EXPECT_STREQ(colourAt(200, 200), "cover") << "closed onto a point";
    EXPECT_STREQ(colourAt(210, 200), "cover");
}

}  // namespace
