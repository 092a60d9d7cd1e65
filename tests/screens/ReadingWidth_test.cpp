// Columns and sheets in a wide window: they keep to a reading width, centred, and a pop-up sheet
// stays inside the window's own height, which a window dragged wide makes shorter than its
// reference size says.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>

#include "data/ObjectInSceenInfo.hpp"
#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

struct RoomCase {
    engine::Vec2 room;
    float columnWidth, sheetWidth, sheetHeight;
};

void PrintTo(const RoomCase& c, std::ostream* os) {
    *os << c.room.x << "x" << c.room.y;
}

class ReadingWidth : public ::testing::TestWithParam<RoomCase> {
protected:
    engine::Object* area(engine::Vec2 size) {
        auto tree = engine::Object::createDetached("area");
        engine::RectTransform::of(*tree).setSizeDelta(size);
        return engine::Object::attach(std::move(tree), nullptr);
    }
    testing_support::HeadlessApp app;
};

TEST_P(ReadingWidth, ColumnsKeepItInsideTheirInsetCentred) {
    const RoomCase c = GetParam();
    engine::Object* parent = area({1000, 2000});
    constexpr float inset = 40;
    engine::Object* column =
        screen_build::element(parent, "Column", {0, 0}, {1, 1}, {-2 * inset, -300}, {0, -50});
    screen_build::keepReadingWidth(column, inset);

    engine::RectTransform::of(*parent).setSizeDelta(c.room);
    const auto& rect = engine::RectTransform::of(*column);
    EXPECT_FLOAT_EQ(rect.rect().width, c.columnWidth);
    EXPECT_FLOAT_EQ(rect.rect().height, c.room.y - 300) << "the height stays the caller's";
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 0);
}

TEST_P(ReadingWidth, InfoSheetsFitTheWindowNotTheReference) {
    const RoomCase c = GetParam();
    // The reference of a wide long phone, shorter than the window it is drawn in.
    const float stale = std::exchange(ObjectInSceenInfo::ScreenHeight, 1125.0f);
    engine::Object* root = area({1000, 2000});
    const info_parts::InfoSheet sheet = info_parts::infoSheet(root, 1060, "title");

    engine::RectTransform::of(*root).setSizeDelta(c.room);
    const auto& rect = engine::RectTransform::of(*sheet.sheet);
    EXPECT_FLOAT_EQ(rect.rect().width, c.sheetWidth);
    EXPECT_FLOAT_EQ(rect.rect().height, c.sheetHeight);
    ObjectInSceenInfo::ScreenHeight = stale;
}

// No device margins here: a sheet keeps 30 at each side and 60 at each end.
INSTANTIATE_TEST_SUITE_P(Rooms, ReadingWidth,
                         ::testing::Values(RoomCase{{1125, 2436}, 1045, 1065, 1060},
                                           RoomCase{{1827, 2436}, 1747, 1767, 1060},
                                           RoomCase{{3045, 1522}, 1827, 1827, 1060},
                                           RoomCase{{3045, 800}, 1827, 1827, 680}));

}  // namespace
