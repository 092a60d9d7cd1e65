// The slider: its value's range and rounding, and setting it by pressing and dragging.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/Pointer.hpp"

using namespace engine;

namespace {

/// A slider 400 x 40 with its bottom-left corner at (100, 100), a fill and a 40-wide handle.
struct SliderScene {
    // Declared before the pointer, because members are built in this order and the pointer takes
    // the app's address.
    testing_support::HeadlessApp app;
    testing_support::Pointer pointer{&app};
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
    std::vector<std::string> events;

    // Builds the tree canvas, slider, fill and handle, then wires the slider to them. The
    // reference resolution equals the screen size, so the tests can give pointer positions in the
    // same numbers as the rects.
    explicit SliderScene(Slider::Direction direction = Slider::Direction::LeftToRight) {
        app.setScreenSize(1080, 1920);
        Object* canvas = Object::create("canvas");
        canvas->addComponent<Canvas>()->setReferenceResolution({1080, 1920});
        Object* o = Object::create("slider", canvas);
        auto& rect = RectTransform::of(*o);
        // Anchors and pivot both sit at the bottom-left corner, so the anchored position below is
        // that corner of the slider itself.
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta({400, 40});
        rect.setAnchoredPosition({100, 100});
        o->addComponent<Image>();
        slider = o->addComponent<Slider>();
        slider->direction = direction;
        fill = &RectTransform::of(*Object::create("fill", o));
        // With no size of its own, the fill is as large as the span between its anchors, and those
        // are what the slider moves.
        fill->setSizeDelta({0, 0});
        fill->setAnchoredPosition({0, 0});
        Object* knob = Object::create("handle", o);
        knob->addComponent<Image>();
        handle = &RectTransform::of(*knob);
        // Both x anchors of the handle meet at one point, so its width comes from this 40 alone.
        handle->setSizeDelta({40, 0});
        handle->setAnchoredPosition({0, 0});
        slider->fillRect = fill;
        slider->handleRect = handle;
        // The listeners write into this scene through the captured pointer, so a scene must not be
        // copied or moved once it is built.
        slider->onValueChanged.add([this](float v) { values.push_back(v); });
        slider->onPress.add([this] { events.push_back("press"); });
        slider->onRelease.add([this] { events.push_back("release"); });
        slider->onDragEnd.add([this] { events.push_back("drag end"); });
        app.step();
    }

    /// The screen x of a fraction of the slider's length.
    static float at(float fraction) { return 100 + 400 * fraction; }
};

struct RangeCase {
    const char* name;
    float min, max;
    bool whole;
    float set;
    float expected;
};

// GoogleTest finds this through the argument's type and uses it to label a case by its name.
void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << c.name;
}

class SliderRange : public ::testing::TestWithParam<RangeCase> {};

// The value is set last, so the range and the rounding rule are in place by the time it is fitted
// to them.
TEST_P(SliderRange, KeepsTheValueInTheRange) {
    const RangeCase& c = GetParam();
    SliderScene s;
    s.slider->setMaxValue(c.max);
    s.slider->setMinValue(c.min);
    s.slider->setWholeNumbers(c.whole);
    s.slider->setValue(c.set);
    EXPECT_FLOAT_EQ(s.slider->value(), c.expected);
}

// A value outside the range goes to the nearer end: 0 in the range -10 to -2 becomes -2, and 50 in
// 0 to 44 becomes 44. The 2.5 row fixes how ties are rounded: to the even 2, not up to 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderRange,
    ::testing::Values(RangeCase{"inside", 0, 1, false, 0.25f, 0.25f},
                      RangeCase{"below", 0, 1, false, -3, 0}, RangeCase{"above", 0, 1, false, 7, 1},
                      RangeCase{"whole numbers round", 0, 44, true, 44.7f, 44},
                      RangeCase{"whole numbers: a half to even", 0, 44, true, 2.5f, 2},
                      RangeCase{"whole numbers clamp", 0, 44, true, 50, 44},
                      RangeCase{"fractions kept", 0, 44, false, 44.7f, 44},
                      RangeCase{"negative range", -10, -2, false, 0, -2}));

TEST(Slider, ChangesByCodeTellTheListenersOnlyWhenTheValueChanges) {
    SliderScene s;
    s.slider->setValue(0.5f);
    s.slider->setValue(0.5f);
    // Moves the value silently, so 0.75 must be missing from the list at the end.
    s.slider->setValueWithoutNotify(0.75f);
    s.slider->setValue(2);  // clamped to 1
    // The value is already 1 after the clamp, so this brings no second report. The comparison is
    // with the clamped value, not with the 2 that was asked for.
    s.slider->setValue(1);
    EXPECT_EQ(s.values, (std::vector<float>{0.5f, 1}));
}

TEST(Slider, NarrowingTheRangeMovesTheValueAndSaysSo) {
    SliderScene s;
    s.slider->setMaxValue(10);
    s.slider->setValue(8);
    // Drops the report of the 8, so what remains comes from the narrowing alone.
    s.values.clear();
    s.slider->setMaxValue(5);
    EXPECT_FLOAT_EQ(s.slider->value(), 5);
    EXPECT_EQ(s.values, (std::vector<float>{5}));
}

TEST(Slider, APressOnTheTrackJumpsThereAndADragFollowsTheFinger) {
    SliderScene s;
    s.slider->setMaxValue(44);
    // This is x = 200, clear of the handle, which is centred on x = 100 while the value is 0. The
    // value becomes (200 - 100) / 400 * 44 = 11.
    s.pointer.press(SliderScene::at(0.25f), 120);
    EXPECT_FLOAT_EQ(s.slider->value(), 11);
    s.pointer.moveTo(SliderScene::at(0.5f), 130);
    EXPECT_FLOAT_EQ(s.slider->value(), 22);
    // The x is 700, which would be 66 unclamped. The slider keeps following a finger that has left
    // its rect and holds the value at the maximum.
    s.pointer.moveTo(SliderScene::at(1.5f), 500);  // past the end, off the slider
    EXPECT_FLOAT_EQ(s.slider->value(), 44);
    s.pointer.release();
    // The order matters to listeners: the release is told before the end of the drag.
    EXPECT_EQ(s.events, (std::vector<std::string>{"press", "release", "drag end"}));
    EXPECT_EQ(s.values, (std::vector<float>{11, 22, 44}));
}

// The press alone sets the value, here at x = 420. With no movement between press and release, the
// drag end event must stay away.
TEST(Slider, ATapWithoutDragIsNoDragEnd) {
    SliderScene s;
    s.pointer.tap(SliderScene::at(0.8f), 120);
    EXPECT_FLOAT_EQ(s.slider->value(), 0.8f);
    EXPECT_EQ(s.events, (std::vector<std::string>{"press", "release"}));
}

TEST(Slider, GrabbingTheHandleKeepsItUnderTheFingerWithoutAJump) {
    SliderScene s;
    s.slider->setValue(0.5f);  // the handle's centre at x = 300
    s.app.step();
    s.values.clear();
    // The press is 10 to the right of the handle's centre but still on the handle, which spans 280
    // to 320. The slider has to remember that offset instead of centring on the finger.
    s.pointer.press(310, 120);
    EXPECT_FLOAT_EQ(s.slider->value(), 0.5f);
    // With the offset of 10 kept, the centre goes to 340 and the value is (340 - 100) / 400 = 0.6.
    // Centring on the finger would give 0.625.
    s.pointer.moveTo(350, 120);
    EXPECT_FLOAT_EQ(s.slider->value(), 0.6f);
    s.pointer.release();
}

struct DirectionCase {
    const char* name;
    Slider::Direction direction;
    // Sets the x of the tap. The vertical directions must ignore it, which is why their expected
    // values differ from 0.2 and 0.8.
    float fractionFromLeft;
    float expected;
};

void PrintTo(const DirectionCase& c, std::ostream* out) {
    *out << c.name;
}

class SliderDirection : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(SliderDirection, TheMinimumSitsAtTheStartOfItsDirection) {
    const DirectionCase& c = GetParam();
    SliderScene s(c.direction);
    // The tap lands at x = 180, so a slider from the left reads 80 / 400 = 0.2 and one from the
    // right reads 1 - 0.2 = 0.8.
    s.pointer.tap(SliderScene::at(c.fractionFromLeft), 110);
    EXPECT_NEAR(s.slider->value(), c.expected, 1e-5);
}

// Vertically the slider is 40 high: the tap at y = 110 is a quarter of the way up.
INSTANTIATE_TEST_SUITE_P(
    Cases, SliderDirection,
    ::testing::Values(DirectionCase{"left to right", Slider::Direction::LeftToRight, 0.2f, 0.2f},
                      DirectionCase{"right to left", Slider::Direction::RightToLeft, 0.2f, 0.8f},
                      DirectionCase{"bottom to top", Slider::Direction::BottomToTop, 0.2f, 0.25f},
                      DirectionCase{"top to bottom", Slider::Direction::TopToBottom, 0.2f, 0.75f}));

TEST(Slider, TheFillAndTheHandleShowTheValue) {
    SliderScene s;
    s.slider->setValue(0.3f);
    // No frame runs between the change and these checks, so setting the value must move the
    // anchors at once.
    EXPECT_FLOAT_EQ(s.fill->anchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(s.fill->anchorMin().x, 0);
    EXPECT_FLOAT_EQ(s.handle->anchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(s.handle->anchorMax().x, 0.3f);
    // The anchors span 0.3 of a 400-wide parent, and the fill adds no size of its own: 120.
    EXPECT_NEAR(s.fill->worldRect().width, 120, 1e-3);
}

TEST(Slider, AControlThatIsNotInteractableIgnoresTheFinger) {
    SliderScene s;
    s.slider->interactable = false;
    // On a working slider this drag would end at 0.9, so a value still at 0 shows that press and
    // movement were both ignored.
    s.pointer.drag({SliderScene::at(0.1f), 120}, {SliderScene::at(0.9f), 120}, 4);
    EXPECT_FLOAT_EQ(s.slider->value(), 0);
    EXPECT_TRUE(s.events.empty());
}

}  // namespace
