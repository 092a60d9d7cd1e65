// The toast over the current screen: readable in every window shape, inside the safe area, gone
// after a few seconds, and never in the way of a tap.

#include "screens/ShortNotice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/Theme.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/Pointer.hpp"
#include "tests/support/ScreenAudit.hpp"

namespace {

constexpr const char* kText = "無法儲存學習進度";

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct WindowShape {
    const char* name;
    int width, height;
    engine::ScreenRect safeArea;  // empty: the whole window
};

void PrintTo(const WindowShape& shape, std::ostream* out) {
    *out << shape.name << " " << shape.width << "x" << shape.height;
}

class ShortNoticeTest : public ::testing::TestWithParam<WindowShape> {
protected:
    // An empty safe area has width 0 and is not set, which leaves the app's own. Both are in place
    // before a test shows a notice.
    void SetUp() override {
        const WindowShape& shape = GetParam();
        app.setScreenSize(shape.width, shape.height);
        if (shape.safeArea.width > 0) {
            app.setSafeArea(shape.safeArea);
        }
    }

    // Null while no notice is up, so call it only after show() and before the notice ends.
    engine::Object* pill() const { return app.find("ShortNotice/Pill"); }

    testing_support::HeadlessApp app;
};

TEST_P(ShortNoticeTest, IsReadableInsideTheSafeAreaAndFadesAway) {
    ShortNotice::show(kText);
    // Half a second is enough for the notice to reach full opacity, which the alpha check below
    // confirms. The contrast check relies on it, since it compares the plain colours without
    // blending in the screen behind.
    app.advance(0.5);
    ASSERT_TRUE(ShortNotice::current());
    EXPECT_EQ(ShortNotice::current()->text(), kText);
    EXPECT_FLOAT_EQ(ShortNotice::current()->alpha(), 1);

    engine::Object* root = app.find("ShortNotice");
    ASSERT_NE(root, nullptr);
    // The label's font size is in canvas units; times the canvas scale it becomes window pixels,
    // the unit of the limit of 14.
    const float scale = root->getComponent<engine::Canvas>()->scaleFactor();
    auto* label = app.find("ShortNotice/Pill/Text")->getComponent<engine::Label>();
    EXPECT_GE(label->renderedFontSize() * scale, 14) << "text size in pixels";

    auto* backdrop = pill()->getComponent<engine::Image>();
    EXPECT_GE(testing_support::contrastRatio(label->color(), backdrop->color()), 4.5);

    const engine::Rect box = engine::RectTransform::of(*pill()).worldRect();
    // In the cut-out window the safe area runs from y = 34 to 734 of 780, so a pill placed by the
    // window's edges alone could fail here.
    const engine::ScreenRect safe = engine::Platform::safeArea();
    EXPECT_GE(box.x, safe.x);
    EXPECT_GE(box.y, safe.y);
    EXPECT_LE(box.x + box.width, safe.x + safe.width);
    EXPECT_LE(box.y + box.height, safe.y + safe.height);
    EXPECT_GE(label->preferredSize().y, 0);
    // Both heights are in the label's own units, so no scale is needed; the half unit absorbs
    // rounding.
    EXPECT_LE(label->preferredSize().y,
              engine::RectTransform::of(label->object()).rect().height + 0.5f)
        << "the text fits its pill";

    // Half a second has already passed, so this runs well beyond the end. The object must be gone
    // from the tree, not merely transparent.
    app.advance(ShortNotice::TotalSeconds);
    EXPECT_FALSE(ShortNotice::current());
    EXPECT_EQ(app.find("ShortNotice"), nullptr);
}

TEST_P(ShortNoticeTest, NeverTakesATap) {
    engine::Object* canvas = engine::Object::create("canvas");
    canvas->addComponent<engine::Canvas>();
    engine::Object* under = engine::Object::create("Under", canvas);
    // The button fills the canvas, so it lies under the pill wherever the notice chooses to stand.
    engine::RectTransform::of(*under).stretchToParent();
    under->addComponent<engine::Image>();
    int taps = 0;
    under->addComponent<engine::Button>()->onClick.add([&taps] { ++taps; });
    app.step();

    ShortNotice::show(kText);
    app.advance(0.5);
    // The middle of the pill, where backdrop and text both lie over the button, is where a notice
    // that caught input would swallow the tap.
    const engine::Vec2 centre = engine::RectTransform::of(*pill()).worldRect().center();
    testing_support::Pointer(&app).tap(centre.x, centre.y);
    app.step();
    EXPECT_EQ(taps, 1) << "the tap reached the button under the notice";
}

TEST_P(ShortNoticeTest, MovesUpClearOfTheButtonsWhereItWouldUsuallyStand) {
    // Two rows of buttons over the bottom third of the window, as a quiz's answers stand.
    engine::Object* canvas = engine::Object::create("canvas");
    canvas->addComponent<engine::Canvas>();
    std::vector<engine::Object*> buttons;
    // Each value is a row's top edge as a share of the height. The rows cover 0.23 to 0.35 and
    // 0.08 to 0.20, so in a window 920 high they reach from about 74 to 322 with a narrow gap
    // between.
    for (float top : {0.35f, 0.2f}) {
        engine::Object* row = engine::Object::create("Answer", canvas);
        auto& rect = engine::RectTransform::of(*row);
        rect.setAnchors({0.1f, top - 0.12f}, {0.9f, top});
        row->addComponent<engine::Image>();
        row->addComponent<engine::Button>();
        buttons.push_back(row);
    }
    app.step();

    // The answers slide in from below the window once the notice is up.
    for (engine::Object* button : buttons) {
        // The rows are moved away before show(), so the usual place is free at that moment. A
        // notice that picked its place only once would be covered when they return.
        engine::RectTransform::of(*button).setAnchoredPosition({0, -1000});
    }
    ShortNotice::show(kText);
    app.advance(0.1);
    for (engine::Object* button : buttons) {
        // A zero offset puts each row back on its anchors, 0.1 seconds into the notice's life. The
        // 0.4 seconds after it give the notice time to move clear.
        engine::RectTransform::of(*button).setAnchoredPosition({0, 0});
    }
    app.advance(0.4);
    const engine::Rect notice = engine::RectTransform::of(*pill()).worldRect();
    for (engine::Object* button : buttons) {
        const engine::Rect b = engine::RectTransform::of(*button).worldRect();
        // Two rectangles are apart when one ends before the other begins on at least one axis;
        // touching edges count as apart.
        const bool apart = notice.xMax() <= b.x || b.xMax() <= notice.x || notice.yMax() <= b.y ||
                           b.yMax() <= notice.y;
        EXPECT_TRUE(apart) << "the notice covers a button";
    }
    const engine::ScreenRect safe = engine::Platform::safeArea();
    // Moving up must not push the notice out at the top of the safe area.
    EXPECT_LE(notice.yMax(), safe.y + safe.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShortNoticeTest,
                         ::testing::Values(WindowShape{"Default", 424, 920, {}},
                                           WindowShape{"WideAndShort", 1024, 600, {}},
                                           WindowShape{
                                               "NarrowWithCutOut", 360, 780, {0, 34, 360, 700}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second text arrives 2 seconds into the first and is checked 1 second later, so full opacity
// must come from a restarted clock. The handle is taken before the second show(), and its equality
// afterwards shows that the same component was reused.
TEST(ShortNoticeRepeat, ANewNoticeReplacesTheOneOnScreen) {
    testing_support::HeadlessApp app;
    app.setScreenSize(424, 920);
    ShortNotice::show("first");
    app.advance(2.0);
    const engine::Handle<ShortNotice> first = ShortNotice::current();
    ShortNotice::show("second");
    app.advance(1.0);
    ASSERT_TRUE(ShortNotice::current());
    EXPECT_EQ(ShortNotice::current()->text(), "second");
    EXPECT_FLOAT_EQ(ShortNotice::current()->alpha(), 1) << "the new text starts its time over";
    EXPECT_TRUE(ShortNotice::current() == first) << "one notice, never a stack of them";
}

}  // namespace
