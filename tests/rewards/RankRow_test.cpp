// The ranking row: medals for the first three places, the learner's own row with the stored
// name in its colour, and every name shown as written, whatever markup it holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DBManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/text/RichText.hpp"
#include "rewards/Item_Rank.hpp"
#include "tests/rewards/RankStage.hpp"

namespace {

using rank_testing::RankStage;

/// The text a label shows, as its runs parse: the visible characters and their colours.
std::vector<engine::TextRun> runsOf(const engine::Label& label) {
    return engine::RichText::parse(label.text(), engine::TextStyle{});
}

std::string visible(const engine::Label& label) {
    std::string text;
    for (const auto& run : runsOf(label)) {
        text += run.text;
    }
    return text;
}

class RankRow : public ::testing::Test {
protected:
    RankRow() {
        item = engine::ResourceCatalog::instantiate(Item_Rank::Template, stage.canvas)
                   ->getComponent<Item_Rank>();
        stage.f.app.step();
    }

    std::vector<bool> medals() const {
        std::vector<bool> shown;
        for (const auto& medal : item->RankImageGOs) {
            shown.push_back(medal->activeSelf());
        }
        return shown;
    }

    RankStage stage{"<b>小安</b>"};
    Item_Rank* item = nullptr;
};

TEST_F(RankRow, ShowsTheMedalOfItsPlaceAndNoneBeyondTheThird) {
    ASSERT_EQ(item->RankImageGOs.size(), 3u);
    const std::vector<std::pair<int, std::vector<bool>>> cases = {
        {1, {true, false, false}},  {2, {false, true, false}},  {3, {false, false, true}},
        {4, {false, false, false}}, {0, {false, false, false}},
    };
    for (const auto& [place, expected] : cases) {
        item->SetItemData(Data_Rank(place, "阿明", 10, false));
        EXPECT_EQ(medals(), expected) << "place " << place;
        EXPECT_EQ(item->rankText->text(), std::to_string(place));
    }
    EXPECT_EQ(item->numText->text(), "10");
}

TEST_F(RankRow, AnotherPlayersNameShowsAsWritten) {
    for (const std::string name : {"<b>x</b>", "<color=#FF0000>紅</color>", "a<noparse>b", "<"}) {
        item->SetItemData(Data_Rank(2, name, 5, false));
        EXPECT_FALSE(item->meSignGO->activeSelf());
        EXPECT_EQ(visible(*item->nameText), name);
        for (const auto& run : runsOf(*item->nameText)) {
            EXPECT_FALSE(run.style.color) << name;
        }
    }
}

TEST_F(RankRow, TheOwnRowShowsTheStoredNameInItsColourAsWritten) {
    // The server's spelling of the learner's name is not the one shown.
    item->SetItemData(Data_Rank(4, "舊名字", 12, true));
    EXPECT_TRUE(item->meSignGO->activeSelf());
    const auto runs = runsOf(*item->nameText);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>小安</b>");
    ASSERT_TRUE(runs[0].style.color);
    EXPECT_NEAR(runs[0].style.color->r * 255, 0x11, 0.01);
    EXPECT_NEAR(runs[0].style.color->g * 255, 0xD2, 0.01);
    EXPECT_NEAR(runs[0].style.color->b * 255, 0xDB, 0.01);
    EXPECT_EQ(item->nameText->text().rfind(Item_Rank::MyNameColourTag, 0), 0u);
    EXPECT_EQ(item->numText->text(), "12");

    item->RefreshMyName(true);
    EXPECT_EQ(visible(*item->nameText), "<b>小安</b>\n(已領取獎勵)");

    // A row of another player reused after the learner's loses the mark.
    item->SetItemData(Data_Rank(5, "阿明", 11, false));
    EXPECT_FALSE(item->meSignGO->activeSelf());
    EXPECT_EQ(visible(*item->nameText), "阿明");
}

}  // namespace
