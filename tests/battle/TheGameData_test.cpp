// The battle data service: level lookups (the island's key wins over the level's, also when
// empty), the camera boundary by orientation and device class, the card helpers and the stored
// selections.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/Page_GameMenu.hpp"
#include "battle/TheGameData.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Platform.hpp"
#include "screens/BattleCamera.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using Rows = TheGameData::EnemyRows;

// Each test gets its own database and service, but the card list, the device class and the screen
// size are static and outlive a test, so a test must set those it depends on.
class TheGameDataTest : public ::testing::Test {
protected:
    TheGameDataTest() {
        data = f.services->addComponent<TheGameData>();
        // Gives the new component its first frame before a test body uses it.
        f.app.step();
    }
    // Reads the database itself rather than the service's memory, so it proves that a value was
    // written. A missing key and an empty value both come back as an empty string.
    std::string stored(const std::string& key) {
        const auto values =
            data_testing::column(f.userDb(), "SELECT value FROM User WHERE key = ?", {key});
        return values.empty() ? "" : values.front();
    }
    // Replaces the whole list: a card that is not named has no key at all, rather than a count of
    // zero.
    static void ownCards(std::vector<int> cards) {
        GameManager::cardJSON = nlohmann::ordered_json::object();
        for (int card : cards) {
            GameManager::cardJSON[std::to_string(card)] = 1;
        }
    }

    data_testing::DataFixture f;
    TheGameData* data = nullptr;
};

TEST_F(TheGameDataTest, LevelLookupsPreferTheIslandsKeyEvenWhenItIsEmpty) {
    struct Case {
        int island, level;
        // Empty here means that the loop rows are not compared for this case, not that none are
        // expected; the checks after the loop cover some of those levels.
        std::optional<Rows> loop;
        Rows one;
        int weather;
        float distance;
    };
    const std::vector<Case> cases{
        // "0_3" has no one-pass rows, which beats the two rows of "3".
        {0, 3, Rows{{3, 10}, {3, 10}, {10, 12}, {3, 10}, {9, 12}, {9, 2}}, {}, 4, 12},
        {2, 1, Rows{{9, 7}, {9, 7}, {3, 8}, {10, 8}, {4, 8}}, {}, 0, 15},
        {5, 2, std::nullopt, {}, 1, 10},  // loop rows of "2" exist; checked below
        {5, 10, Rows{{9, 2}, {3, 8}, {0, 10}, {6, 12}}, Rows{{20, 0}, {5, 50}, {2, 60}}, 0, 15},
        {3, 10, std::nullopt, Rows{{20, 0}, {5, 500}, {2, 60}}, 0, 15},
        {3, 2, std::nullopt, {}, 1, 10},
        {0, 1, Rows{{9, 10}, {9, 12}, {10, 12}, {9, 15}, {3, 15}}, {}, 0, 15},
        {4, 8, std::nullopt, Rows{{2, 50}, {11, 50}, {13, 50}, {11, 60}}, 0, 8},
        {1, 12, std::nullopt, {}, 0, 15},  // no key at all: the defaults
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.island) + "_" + std::to_string(c.level));
        if (c.loop) {
            EXPECT_EQ(data->GetEnemyArray_loop(c.island, c.level), c.loop);
        }
        EXPECT_EQ(data->GetEnemyArray_one(c.island, c.level), c.one);
        EXPECT_EQ(data->GetWeather(c.island, c.level), c.weather);
        // The distance is the return value; moving the camera's boundary is tested separately,
        // with a camera present.
        EXPECT_FLOAT_EQ(data->ChangeBoundry(c.island, c.level), c.distance);
    }
    // Island 5 has no loop rows of its own for level 2, so these nine come from the plain level
    // key.
    EXPECT_EQ(data->GetEnemyArray_loop(5, 2)->size(), 9u);
    // No loop rows of its own: the boss level of island 3 takes those of "10".
    EXPECT_EQ(data->GetEnemyArray_loop(3, 10)->size(), 4u);
    // A level without any key gives no value here, while the one-pass lookup gives an empty list
    // for the same level, so callers must check this one before using it.
    EXPECT_FALSE(data->GetEnemyArray_loop(1, 12).has_value());
}

TEST_F(TheGameDataTest, CameraBoundaryFollowsOrientationAndDeviceClass) {
    auto* cameraObject = engine::Object::create("camera");
    cameraObject->addComponent<BattleCamera>();
    f.app.step();
    // Everything below dereferences the camera, so the test stops here if it has not registered
    // itself.
    ASSERT_TRUE(BattleCamera::me);
    struct Case {
        int width, height, device, level;
        // Both are distances from zero; the left one is negated when compared. The portrait cases
        // are symmetric, while the landscape ones reach further to the right.
        float left, right;
    };
    const std::vector<Case> cases{
        {1080, 2340, ObjectInSceenInfo::iPad, 1, 31.25f, 31.25f},      // portrait tablet
        {2340, 1080, ObjectInSceenInfo::iPhoneTall, 2, 23, 36},        // landscape phone
        {1080, 2340, ObjectInSceenInfo::iPhoneX, 8, 20, 20},           // portrait long phone
        {2340, 1080, ObjectInSceenInfo::iPhoneX, 3, 28, 42},           // landscape long phone
        {2340, 1080, ObjectInSceenInfo::iPad, 3, 23, 33},              // landscape tablet
        {1080, 2340, ObjectInSceenInfo::iPhoneTall, 3, 25.5f, 25.5f},  // portrait phone
    };
    for (const auto& c : cases) {
        // Screen size and device class must both be set before ChangeBoundry, which chooses the
        // boundary from them.
        engine::Platform::setScreenSize(c.width, c.height);
        GameManager::TheDevice = c.device;
        data->ChangeBoundry(0, c.level);
        EXPECT_FLOAT_EQ(BattleCamera::me->boundaryMin().x, -c.left) << c.device << " " << c.level;
        EXPECT_FLOAT_EQ(BattleCamera::me->boundaryMax().x, c.right) << c.device << " " << c.level;
        EXPECT_TRUE(BattleCamera::me->expertMode);
        EXPECT_FLOAT_EQ(BattleCamera::me->springBackFactor, 7);
    }
    // An unclassified device leaves the boundary as it was.
    GameManager::TheDevice = 0;
    // 25.5 is what the last case of the table left behind, so moving or adding cases there changes
    // the number expected here.
    data->ChangeBoundry(0, 2);
    EXPECT_FLOAT_EQ(BattleCamera::me->boundaryMax().x, 25.5f);
}

TEST_F(TheGameDataTest, ClockOutlineHasItsDefaultBeyondTheTable) {
    const engine::Color island7 = data->GetTimeTextBorderColor(7);
    // Channels are kept from 0 to 1, so they are scaled back to compare with the table's values
    // out of 255.
    EXPECT_FLOAT_EQ(island7.r * 255, 14);
    EXPECT_FLOAT_EQ(island7.b * 255, 79);
    const engine::Color unknown = data->GetTimeTextBorderColor(15);
    EXPECT_FLOAT_EQ(unknown.r * 255, 17);
    EXPECT_FLOAT_EQ(unknown.g * 255, 210);
    EXPECT_FLOAT_EQ(unknown.b * 255, 219);
    EXPECT_FLOAT_EQ(unknown.a, 1);
}

TEST_F(TheGameDataTest, CardChoiceStepsThroughTheOwnedCardsAndNone) {
    ownCards({2, 7});
    data->Selected_Card = -1;
    std::vector<int> steps;
    // The caller adds one and CheckCard moves on to the next owned card: -1 becomes 0 and lands on
    // 2, 3 lands on 7, 8 finds nothing and gives -1, and the next round starts again at 2.
    for (int i = 0; i < 4; ++i) {
        data->Selected_Card += 1;
        data->CheckCard();
        steps.push_back(data->Selected_Card);
    }
    EXPECT_EQ(steps, (std::vector<int>{2, 7, -1, 2}));

    struct Case {
        std::vector<int> owned;
        int chosen, expected;
    };
    const std::vector<Case> cases{
        {{2, 7}, 4, 7},     // the next owned card above the choice
        {{2}, 4, -1},       // nothing owned at or above it
        {{4}, 4, 4},        // a chosen card still owned stays
        {{0, 11}, 12, -1},  // stepping past the last card is none
        {{}, -1, -1},
    };
    for (const auto& c : cases) {
        ownCards(c.owned);
        data->Selected_Card = c.chosen;
        data->CheckCard();
        EXPECT_EQ(data->Selected_Card, c.expected) << c.chosen;
        // HasCard tells whether any card is owned, not whether one is chosen: with only card 2
        // owned and 4 chosen, the choice ends at -1 and HasCard is still true.
        EXPECT_EQ(data->HasCard(), !c.owned.empty());
    }
}

TEST_F(TheGameDataTest, CardDataAndPowersOnOffer) {
    data->Selected_Card = 7;
    EXPECT_EQ(data->GetCardData(), (std::pair{2, 2}));
    data->Selected_Card = 11;
    EXPECT_EQ(data->GetCardData(), (std::pair{3, 3}));
    data->Selected_Card = -1;
    EXPECT_EQ(data->GetCardData(), (std::pair{-1, 0}));

    data->InitUnlockedWeapon("1,1,0,1,0");
    // Counts the unlocked powers from the first up to the first locked one: three are unlocked
    // here but the gap at the third stops the count at 2, and a locked first power gives 0.
    EXPECT_EQ(data->NumOfSP(), 2);
    data->InitUnlockedWeapon("0,1,1");
    EXPECT_EQ(data->NumOfSP(), 0);
    data->InitUnlockedWeapon("1,1,1,1,1");
    EXPECT_EQ(data->NumOfSP(), 5);
}

TEST_F(TheGameDataTest, FlagListsParseOnlyExactOnes) {
    using Flags = std::array<bool, 5>;
    // Only a piece that is exactly 1 counts, so a space before it or the word true gives false.
    // Missing pieces are false and a sixth is ignored.
    const std::vector<std::pair<std::string, Flags>> cases{
        {"1,0,1", {true, false, true, false, false}},
        {"1, 1", {true, false, false, false, false}},
        {"", {}},
        {"1,1,1,1,1,1", {true, true, true, true, true}},
        {"true,1", {false, true, false, false, false}},
    };
    for (const auto& [text, flags] : cases) {
        // The same service parses every case in turn, so each call must also clear the flags that
        // the case before it had set.
        data->InitSelectedSoldier(text);
        EXPECT_EQ(data->Array_SelectedSoldier, flags) << text;
    }
}

TEST_F(TheGameDataTest, UnlocksAndSelectionsAreStoredAtOnce) {
    data->InitUnlockedSoldier("1,1,0,0,0");
    data->UnlockSoldier(3);
    // Nothing is saved or stepped in between: the unlock itself writes the whole list back. Index
    // 3 is the fourth flag.
    EXPECT_EQ(stored("unlockedSoldier"), "1,1,0,1,0");
    EXPECT_EQ(Page_GameMenu::unlock_hero_index, 3);

    data->InitUnlockedWeapon("1,1,0,0,0");
    data->UnlockWeapon(2);
    EXPECT_EQ(stored("unlockedWeapon"), "1,1,1,0,0");
    EXPECT_EQ(Page_GameMenu::unlock_weapon_index, 2);

    data->InitSelectedSoldier("0,1,0,1,1");
    data->Selected_SuperPower = 3;
    data->Selected_Card = -1;
    // Unlike the unlocks, the selections are only set in memory above, and this one call writes
    // all three keys.
    data->SaveSelectedData();
    EXPECT_EQ(stored("selectedSoldier"), "0,1,0,1,1");
    EXPECT_EQ(stored("selectedSuperPower"), "3");
    // No card is stored as -1, which keeps it distinct from a key that was never written.
    EXPECT_EQ(stored("selectedCard"), "-1");
}

}  // namespace
