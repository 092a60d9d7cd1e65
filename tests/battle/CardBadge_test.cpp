// The card badges of the battle's hero buttons show the type of the battle's card, and a battle
// without a card hides them.

#include <gtest/gtest.h>

#include "battle/Card_Script.hpp"
#include "battle/TheGame.hpp"
#include "tests/battle/BattleFixture.hpp"

namespace {

using battle_testing::Battle;
using battle_testing::BattleSetup;

TEST(CardBadge, ShowsTheTypeOfTheBattlesCardOrNothingWithoutOne) {
    struct Case {
        int card;
        int type;  // -1: no badge
    };
    for (const Case c : {Case{-1, -1}, Case{1, 0}, Case{4, 1}, Case{7, 2}, Case{11, 3}}) {
        BattleSetup setup;
        setup.card = c.card;
        Battle battle(setup);
        TheGame* game = battle.open();
        ASSERT_NE(game, nullptr) << c.card;
        ASSERT_FALSE(game->CardsInButtons.empty());
        for (const auto& mark : game->CardsInButtons) {
            EXPECT_EQ(mark->activeSelf(), c.type != -1) << "card " << c.card;
            const auto* badge = mark->getComponent<Card_Script>();
            ASSERT_NE(badge, nullptr);
            for (size_t type = 0; type < badge->Cards.size(); ++type) {
                EXPECT_EQ(badge->Cards[type]->activeSelf(), static_cast<int>(type) == c.type)
                    << "card " << c.card << ", picture " << type;
            }
        }
    }
}

}  // namespace
