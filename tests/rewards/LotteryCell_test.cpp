// One prize cell: showing a kind hides the others, and the kind read back is the last look
// shown, or none.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/Object.hpp"
#include "rewards/Item_Lottery_Script.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

TEST(LotteryCell, ShowsOneKindAtATimeAndReadsBackTheLastShown) {
    testing_support::HeadlessApp app;
    auto cell = engine::Object::createDetached("cell");
    auto* script = cell->addComponent<Item_Lottery_Script>();
    for (int kind = 0; kind < 5; ++kind) {
        script->Type.emplace_back(
            engine::Object::create("Type" + std::to_string(kind), cell.get()));
    }
    engine::Object::attach(std::move(cell), nullptr);
    EXPECT_TRUE(script->enabled()) << "its looks are set";

    struct Case {
        int which;
        int read;
    };
    // Out of range shows none.
    const Case cases[] = {{3, 3}, {0, 0}, {4, 4}, {-1, -1}, {5, -1}, {2, 2}};
    for (const Case& c : cases) {
        script->SetStatus(c.which);
        EXPECT_EQ(script->GetStatus(), c.read) << "shown " << c.which;
        int shown = 0;
        for (const auto& look : script->Type) {
            shown += look->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.read < 0 ? 0 : 1) << "shown " << c.which;
    }

    // Two looks shown by someone else: the later one counts.
    script->Type[1]->setActive(true);
    script->Type[3]->setActive(true);
    EXPECT_EQ(script->GetStatus(), 3);
}

}  // namespace
