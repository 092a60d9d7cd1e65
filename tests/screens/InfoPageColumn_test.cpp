// The column of an information page (store, news, credits, how-to-use) as the window changes
// shape: inside the page's insets in a tall window, at the reading width and centred in a wide
// one, and back again.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

constexpr engine::Vec2 kTall{1125, 2436};
constexpr engine::Vec2 kWide{3045, 1522};
// The page's own inset at each side; no device margins here.
constexpr float kInset = 48;

TEST(InfoPageColumn, KeepsToTheReadingWidthCentredWhenTheWindowTurns) {
    testing_support::HeadlessApp app;
    auto tree = engine::Object::createDetached("canvas");
    engine::RectTransform::of(*tree).setSizeDelta(kTall);
    engine::Object* canvas = engine::Object::attach(std::move(tree), nullptr);
    info_parts::InfoPage page = info_parts::infoPage("PagePrefab_Store", "商店");
    engine::Object* root = engine::Object::attach(std::move(page.root), canvas);
    const auto& area = engine::RectTransform::of(*root->findChild("Content"));

    EXPECT_FLOAT_EQ(area.rect().width, kTall.x - 2 * kInset);
    engine::RectTransform::of(*canvas).setSizeDelta(kWide);
    EXPECT_FLOAT_EQ(area.rect().width, screen_build::ReadingWidth);
    EXPECT_FLOAT_EQ(area.worldRect().center().x,
                    engine::RectTransform::of(*canvas).worldRect().center().x);
    engine::RectTransform::of(*canvas).setSizeDelta(kTall);
    EXPECT_FLOAT_EQ(area.rect().width, kTall.x - 2 * kInset);
}

}  // namespace
