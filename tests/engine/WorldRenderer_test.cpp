// Drawing the battle world: what is drawn and in which order, where a sprite lands on the
// screen, the hit flash, and the sprite tweens.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Painter.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Label.hpp"
#include "engine/world/ParticleBurst.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/SpriteTweens.hpp"
#include "engine/world/WorldCamera.hpp"
#include "engine/world/WorldRenderer.hpp"
#include "engine/world/WorldText.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/RecordingPainter.hpp"

using engine::Color;
using engine::Object;
using engine::Quad;
using engine::SpriteRenderer;
using engine::Vec2;
using testing_support::RecordingPainter;

namespace {

// A camera at the origin at zoom 5 over the painter's 1000-pixel square: 100 pixels a unit.
class WorldRendererTest : public ::testing::Test {
protected:
    // An orthographic size of 5 spans 10 units over 1000 pixels, which gives the 100 pixels a
    // unit. With the camera at x 0, y 0, a world point lands at 500 + 100x, 500 + 100y, y growing
    // upwards; the expected pixels below are worked out from this.
    WorldRendererTest() {
        Object* holder = Object::create("camera");
        holder->setLocalPosition({0, 0, -10});
        holder->addComponent<engine::WorldCamera>()->setOrthographicSize(5);
    }

    // The name serves both as object name and as picture, so the painter's list of names tells
    // which sprite was drawn. An empty name makes a sprite without a picture. The object owns the
    // returned component.
    static SpriteRenderer* sprite(const std::string& name, std::int32_t order,
                                  Object* parent = nullptr) {
        auto* s = Object::create(name, parent)->addComponent<SpriteRenderer>();
        s->setPicture(name);
        s->setSortingOrder(order);
        return s;
    }

    testing_support::HeadlessApp app;
    RecordingPainter painter;
};

// The two limits of the integer range stand in one scene because comparing orders by subtraction
// would overflow there. Order beats the tree: "b" is a child of "a" yet comes first, and "d" at
// 15950 precedes "a" although it was created later. Among the three at 16000 the tree walk
// decides: "a", its child "c", then "e" under "d".
TEST_F(WorldRendererTest, DrawsBySortingOrderAndEqualOrdersInTreeOrder) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    SpriteRenderer* a = sprite("a", 16000);
    sprite("b", lowest, &a->object());
    sprite("c", 16000, &a->object());
    SpriteRenderer* d = sprite("d", 15950);
    sprite("e", 16000, &d->object());
    sprite("f", highest);
    sprite("hidden", 0)->object().setActive(false);
    sprite("off", 0)->setEnabled(false);
    // Both sprites are made active and only the parent is switched off afterwards, so the child's
    // own flag stays on. It must still be left out, because an inactive ancestor hides it.
    auto* under = sprite("under hidden", 0);
    sprite("child of hidden", 0, &under->object());
    under->object().setActive(false);

    engine::WorldRenderer::drawAll(painter);
    EXPECT_EQ(painter.names(), (std::vector<std::string>{"b", "d", "a", "c", "e", "f"}));
}

// The object is inactive while the burst is set up, so activation already finds the count of 3 and
// the sorting order. No frame runs before drawing, so the three ellipses must exist as soon as the
// object is active. They fall between orders 0 and 2, although the tree has them after "front".
TEST_F(WorldRendererTest, ParticlesTakeTheirPlaceAmongSprites) {
    sprite("front", 2);
    Object* effect = Object::create("burst");
    effect->setActive(false);
    auto* burst = effect->addComponent<engine::ParticleBurst>();
    burst->setSortingOrder(1);
    burst->count = 3;
    effect->setActive(true);
    sprite("back", 0);

    engine::WorldRenderer::drawAll(painter);
    EXPECT_EQ(painter.names(),
              (std::vector<std::string>{"back", "ellipse", "ellipse", "ellipse", "front"}));
}

TEST_F(WorldRendererTest, WithoutACameraNothingIsDrawn) {
    sprite("a", 0);
    // The sprite stays active and enabled, so the empty list of calls can only come from the
    // missing camera.
    app.find("camera")->setActive(false);
    engine::WorldRenderer::drawAll(painter);
    EXPECT_TRUE(painter.calls.empty());
}

// Corners are compared by index, running from lower left to upper left, upper right and lower
// right for an unflipped sprite. The order matters, since a flipped sprite covers the same area
// with its corners swapped. The expected list must hold four points, as it is indexed without a
// check.
void expectCorners(const Quad& quad, std::vector<Vec2> expected) {
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad.corners[i].x, expected[i].x, 1e-3) << "corner " << i;
        EXPECT_NEAR(quad.corners[i].y, expected[i].y, 1e-3) << "corner " << i;
    }
}

// The sprite has no position of its own, so its pivot lies on the parent at 1, 2. Pivot x 0 puts
// the left edge there and pivot y 0.5 centres the height. In pixels, x 1 to 3 becomes 600 to 800
// and y 1.5 to 2.5 becomes 650 to 750.
TEST_F(WorldRendererTest, ASpriteCoversItsSizeAroundItsPivotAndMirrorsWhenFlipped) {
    Object* parent = Object::create("unit");
    parent->setLocalPosition({1, 2, 0});
    parent->setLocalScale({2, 2, 1});
    SpriteRenderer* s = sprite("body", 0, parent);
    s->size = {1, 0.5f};
    s->pivot = {0, 0.5f};

    // Scaled by 2: 2 by 1 units from x 1, y 1.5 to 2.5.
    engine::WorldRenderer::drawAll(painter);
    ASSERT_EQ(painter.calls.size(), 1U);
    expectCorners(painter.calls[0].quad, {{600, 650}, {600, 750}, {800, 750}, {800, 650}});

    // Flipping swaps the left and right corners inside the same rectangle. Mirroring about the
    // pivot instead would move the sprite to x 400 to 600.
    s->flipX = true;
    painter.calls.clear();
    engine::WorldRenderer::drawAll(painter);
    expectCorners(painter.calls[0].quad, {{800, 650}, {800, 750}, {600, 750}, {600, 650}});
}

// Half a flash moves each colour channel half of its way to 1: red 0.5 becomes 0.75, green 0
// becomes 0.5, blue 0.2 becomes 0.6. Without a picture the blend has to be in the colour handed to
// the painter.
TEST_F(WorldRendererTest, TheFlashBlendsTheTintTowardsWhiteAndASpriteWithoutPictureIsAQuad) {
    SpriteRenderer* s = sprite("", 0);
    s->setColor({0.5f, 0, 0.2f, 0.8f});
    s->setMaterial({"attacked", 0.5f});

    engine::WorldRenderer::drawAll(painter);
    ASSERT_EQ(painter.calls.size(), 1U);
    EXPECT_EQ(painter.calls[0].what, "quad");
    const Color drawn = painter.calls[0].color;
    EXPECT_FLOAT_EQ(drawn.r, 0.75f);
    EXPECT_FLOAT_EQ(drawn.g, 0.5f);
    EXPECT_FLOAT_EQ(drawn.b, 0.6f);
    EXPECT_FLOAT_EQ(drawn.a, 0.8f) << "the flash leaves alpha alone";
    EXPECT_EQ(s->color(), (Color{0.5f, 0, 0.2f, 0.8f})) << "the colour itself is kept";
}

// With a picture, the tint goes to the painter unchanged and the flash travels separately as the
// whiten amount. Blended as for a plain quad, a full flash would have turned this red into white.
TEST_F(WorldRendererTest, APictureFlashesByWhiteningNotByItsTint) {
    SpriteRenderer* s = sprite("body", 0);
    s->setColor({1, 0, 0, 0.8f});
    s->setFlashAmount(1);
    engine::WorldRenderer::drawAll(painter);
    ASSERT_EQ(painter.calls.size(), 1U);
    EXPECT_EQ(painter.calls[0].color, (Color{1, 0, 0, 0.8f}));
    EXPECT_EQ(painter.calls[0].whiten, 1);
}

// The object at 1, 2 gives the origin 600, 700. Its scale of 2 is passed beside the layout and not
// worked into it: the line is laid out for 40 pixels and measures between 40 and 70, while a
// layout that included the scale would exceed 80.
TEST_F(WorldRendererTest, WorldTextIsCentredOnItsObjectInSortingOrderAndScaledByIt) {
    sprite("back", 0);
    Object* number = Object::create("damage");
    number->setLocalPosition({1, 2, 0});
    number->setLocalScale({2, 2, 1});
    auto* text = number->addComponent<engine::WorldText>();
    text->setText("128");
    text->setColor({1, 0.2f, 0.2f, 1});
    text->setSize(0.4f);  // 40 pixels at 100 a unit
    text->setSortingOrder(1);
    sprite("front", 2);

    engine::WorldRenderer::drawAll(painter);
    ASSERT_EQ(painter.names(), (std::vector<std::string>{"back", "text", "front"}));
    const auto& call = painter.calls[1];
    EXPECT_EQ(call.text.origin, (Vec2{600, 700}));
    EXPECT_EQ(call.text.scale, (Vec2{2, 2}));
    EXPECT_EQ(call.color, (Color{1, 0.2f, 0.2f, 1}));
    EXPECT_GT(call.textSize.y, 40) << "laid out at the camera's pixel size";
    EXPECT_LT(call.textSize.y, 70);

    // An empty text must make no call at all, not a text call of no size.
    text->setText("");
    painter.calls.clear();
    engine::WorldRenderer::drawAll(painter);
    EXPECT_EQ(painter.names(), (std::vector<std::string>{"back", "front"}));
}

// Canvas and screen have the same size, so one canvas unit is one pixel. The label is drawn
// through DrawOrder instead of the world renderer, yet must reach the painter as the same kind of
// text call.
TEST_F(WorldRendererTest, LabelsDrawThroughThePainterLikeEveryOtherGraphic) {
    app.setScreenSize(1000, 1000);
    Object* canvas = Object::create("canvas");
    canvas->addComponent<engine::Canvas>()->setReferenceResolution({1000, 1000});
    Object* holder = Object::create("label", canvas);
    auto* label = holder->addComponent<engine::Label>();
    label->setText("Hello");
    label->setColor({0, 0, 0, 1});
    app.step();

    engine::DrawOrder::drawAll(painter);
    ASSERT_EQ(painter.names(), (std::vector<std::string>{"text"}));
    EXPECT_GT(painter.calls[0].textSize.x, 0);
}

// Three tweens of one second run on the same sprite, linear so that halfway in time is halfway in
// value. Colour and fade share one tag, while the flash must not be reached by it. Alpha has to
// follow the fade to 0.5, even though the colour tween's target has alpha 1.
TEST_F(WorldRendererTest, ColourTweensStopByTagAndLeaveTheFlashRunning) {
    SpriteRenderer* s = sprite("body", 0);
    s->setColor({0, 0, 0, 1});
    engine::SpriteTweens::color(s, {1, 1, 1, 1}, 1)->setEase(engine::Ease::Linear);
    engine::SpriteTweens::fade(s, 0, 1)->setEase(engine::Ease::Linear);
    engine::SpriteTweens::flash(s, 1, 1)->setEase(engine::Ease::Linear);
    app.step(31);  // the tweens start at the first step after this frame: 0.5 s run

    engine::Tweens::kill(s, engine::SpriteTweens::kColorTag);
    const Color stopped = s->color();
    EXPECT_NEAR(stopped.r, 0.5f, 1e-3);
    EXPECT_NEAR(stopped.a, 0.5f, 1e-3);
    // One more second outlasts the half second the flash had left, so it ends at exactly 1, while
    // the stopped colour must not move by even a rounding error.
    app.advance(1);
    EXPECT_EQ(s->color(), stopped);
    EXPECT_EQ(s->flashAmount(), 1);
}

}  // namespace
