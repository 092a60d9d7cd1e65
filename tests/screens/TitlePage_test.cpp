// The title page at the default window: the start button takes a real tap while the logo still
// animates, and the logo lettering stays on screen and clear of the logo picture throughout.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Object.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Page_FrontPage.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/Pointer.hpp"

namespace {

using engine::Rect;

// The fixture opens the title screen in a 424 by 920 window, waits for the page to show its
// version text and counts time from that moment. The tap test goes to 1 s, touches one of two
// places and follows the black fade until the main screen is there. The lettering test steps frame
// by frame and compares the masked rectangle of the lettering with the window's sides and the
// picture.
constexpr int kWidth = 424;
constexpr int kHeight = 920;

class TitlePage : public ::testing::Test {
protected:
    void SetUp() override {
        app.setScreenSize(kWidth, kHeight);
        registerAllScreens();
        loadTitleScreen();
        // The page is looked up again on each try and has to have its version text before the wait
        // ends. If it never does, the fatal failure in SetUp keeps the test body from running with
        // a null page.
        ASSERT_TRUE(app.runUntil([&] {
            auto pages = engine::World::instance().findAll<Page_FrontPage>();
            page = pages.empty() ? nullptr : pages.front();
            return page != nullptr && !page->text_version->text().empty();
        }));
        startedAt = engine::Time::time();
    }

    double sinceStart() const { return engine::Time::time() - startedAt; }
    // The target counts from startedAt and must lie ahead of sinceStart(), or the amount passed on
    // is negative.
    void advanceTo(double seconds) { app.advance(seconds - sinceStart()); }

    testing_support::HeadlessApp app;
    Page_FrontPage* page = nullptr;
    double startedAt = 0;
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: if a ends at
// x 100 and b starts there, 100 < 100 is false.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Rectangles that lie apart give a size of 0, not a negative one: spans 0 to 10 and 20 to 30 give
// max(0, 10 - 20) = 0.
Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x),
            std::max(0.0f, std::min(a.yMax(), b.yMax()) - y)};
}

/// The part of an element's rectangle that its ancestors' rectangular masks let through.
Rect visibleRect(engine::Object& o) {
    Rect r = engine::RectTransform::of(o).worldRect();
    // The walk starts at the parent, so a mask on the element itself does not cut it.
    for (engine::Object* up = o.parent(); up != nullptr; up = up->parent()) {
        if (up->getComponent<engine::RectMask>() != nullptr) {
            r = intersection(r, engine::RectTransform::of(*up).worldRect());
        }
    }
    return r;
}

class TitlePageTap : public TitlePage, public ::testing::WithParamInterface<bool> {};

TEST_P(TitlePageTap, DuringTheLogoFadesToBlackAndLoadsTheMainScreen) {
    // Where the start button stands under the logo, or anywhere else on the logo the learner sees.
    const bool onStart = GetParam();
    advanceTo(1.0);
    ASSERT_TRUE(page->LogoCG->object().activeInHierarchy()) << "the logo still animates";
    const Rect button = engine::RectTransform::of(page->OpenIndexButton->object()).worldRect();
    testing_support::Pointer finger(&app);
    if (onStart) {
        finger.tap(button.center().x, button.center().y);
    } else {
        // This is the point (84.8, 782).
        finger.tap(kWidth * 0.2f, kHeight * 0.85f);
    }

    const double tappedAt = sinceStart();
    // A handle, since the block can go away with the title screen while the loop below still
    // polls. The test of black there then skips it.
    engine::Handle<engine::CanvasGroup> black = page->BlackBlock_Image;
    ASSERT_TRUE(black->object().activeInHierarchy()) << "the fade starts at once";
    float darkest = 0;
    ASSERT_TRUE(app.runUntil(
        [&] {
            if (black) {
                darkest = std::max(darkest, black->alpha);
            }
            return app.find("Runefray") != nullptr;
        },
        60));
    EXPECT_FLOAT_EQ(darkest, 1) << "fully black before the change of screen";
    EXPECT_NEAR(sinceStart() - tappedAt, 0.3, 0.03) << "the main screen 0.3 s after the tap";
    EXPECT_FALSE(app.find("Scene_FrontPage"));
}

INSTANTIATE_TEST_SUITE_P(Where, TitlePageTap, ::testing::Bool(), [](const auto& info) {
    return info.param ? "OnStart" : "ElsewhereOnTheLogo";
});

TEST_F(TitlePage, TheLetteringStaysOnScreenAndClearOfThePictureThroughTheLogo) {
    const Rect screen{0, 0, kWidth, kHeight};
    int seen = 0;
    while (sinceStart() < 4.8 && page->LogoCG->object().activeInHierarchy()) {
        app.step();
        engine::Object& lettering = *page->logoText_trans;
        const Rect text = visibleRect(lettering);
        // Frames in which the lettering is masked out or fully transparent are neither checked nor
        // counted.
        if (text.width <= 0 || text.height <= 0 ||
            engine::CanvasGroup::effectiveAlpha(lettering) <= 0) {
            continue;
        }
        ++seen;
        const Rect picture = engine::RectTransform::of(*page->logoImage_trans).worldRect();
        EXPECT_GE(text.x, screen.x) << "cut off at the left at " << sinceStart() << " s";
        EXPECT_LE(text.xMax(), screen.xMax()) << "cut off at the right at " << sinceStart() << " s";
        EXPECT_FALSE(overlaps(text, picture))
            << "the lettering lies over the picture at " << sinceStart() << " s";
        if (HasFailure()) {
            return;
        }
    }
    // Without this count the test would pass even if each frame had been skipped.
    EXPECT_GT(seen, 60) << "the lettering shows for most of the logo";
}

}  // namespace
