// The shared tab bar's indicator in a window that turns: it stays under the open tab's caption,
// a tab's share wide, when the bar widens to the reading width and when it narrows again, for
// the tab the bar opened on and for a tab tapped since.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/TabBarBuild.hpp"
#include "screens/SwitchController.hpp"
#include "tests/screens/ScreenFixture.hpp"

namespace {

using engine::Object;
using screens_testing::ScreenFixture;

constexpr engine::Vec2 kTall{1125, 2436};
constexpr engine::Vec2 kWide{3045, 1522};
constexpr std::size_t kTabs = 3;
// The bar's first refit, and a tapped indicator's slide, are over by then.
constexpr double kSettle = 0.5;

struct TurnCase {
    int openedOn;
    /// The tab tapped before the window turns, or -1.
    int tapped;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << "opened on " << c.openedOn << ", tapped " << c.tapped;
}

class TabBarIndicator : public ::testing::TestWithParam<TurnCase> {
protected:
    void SetUp() override {
        SwitchController::OpenPage = GetParam().openedOn;
        auto page = ScreenFixture::detached("Page", {0, 0, kTall.x, kTall.y});
        root = page.get();
        bar = screen_build::tabBar(root, 100, 130, screens::theme::MainColor4, 300, 0);
        for (std::size_t j = 0; j < kTabs; ++j) {
            screen_build::addTab(bar, j, kTabs, "Tab" + std::to_string(j), 40,
                                 screen_build::fill(bar.pages, "Content" + std::to_string(j)));
        }
        screen_build::addSwitchCover(bar, screens::theme::Background);
        f.attach(std::move(page));
        f.app.advance(kSettle);
    }

    void turn(engine::Vec2 size) {
        engine::RectTransform::of(*root).setSize(size);
        f.app.step();
    }

    void expectUnder(int tab, const char* when) {
        const auto& indicator = *bar.tabs->indicator_RectTrans;
        const Object& caption = bar.tabs->buttonTexts[static_cast<std::size_t>(tab)]->object();
        EXPECT_NEAR(indicator.object().position().x, caption.position().x, 0.5f)
            << when << ": the indicator is apart from caption " << tab;
        const float share = (bar.tabs->theRect->rect().width - SwitchController::IndicatorInset) /
                            static_cast<float>(kTabs);
        EXPECT_NEAR(indicator.rect().width, share, 0.5f) << when;
    }

    ScreenFixture f;
    Object* root = nullptr;
    screen_build::TabBar bar;
};

TEST_P(TabBarIndicator, StaysUnderTheOpenCaptionWhenTheWindowTurnsAndTurnsBack) {
    const TurnCase c = GetParam();
    int open = c.openedOn;
    if (c.tapped >= 0) {
        f.tap(&bar.tabs->buttons[static_cast<std::size_t>(c.tapped)]->object());
        f.app.advance(kSettle);
        open = c.tapped;
    }
    expectUnder(open, "tall");
    turn(kWide);
    ASSERT_GT(bar.tabs->theRect->rect().width, kTall.x) << "the bar keeps to the reading width";
    expectUnder(open, "dragged wide");
    turn(kTall);
    expectUnder(open, "back to tall");
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabBarIndicator,
                         ::testing::Values(TurnCase{0, -1}, TurnCase{2, -1}, TurnCase{0, 2},
                                           TurnCase{2, 1}));

}  // namespace
