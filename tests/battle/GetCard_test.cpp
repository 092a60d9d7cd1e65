// The card-draw page opened as the mission rewards open it: the cards drawn and given to the
// learner when it starts, saved once, revealed one a tap in draw order while the count goes
// down, then shown all together with the way back to the missions.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/Card_Big_All_Script.hpp"
#include "battle/Page_GetCard.hpp"
#include "data/GameManager.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/battle/GameMenuFixture.hpp"
#include "tests/support/Pointer.hpp"

namespace {

using battle_testing::GameMenuScreen;
using battle_testing::shown;

// A tap's box bounce is over and the next tap counts by then.
constexpr double kTapSeconds = 0.6;
// After the last tap: the close button is still hidden at the first, the final row's five
// cards have slid in at the second, and the close button has faded in at the third.
constexpr double kBeforeCloseSeconds = 1.4;
constexpr double kRowSeconds = 1.6;
constexpr double kCloseSeconds = 2.6;

/// The one card picture shown, or -1.
int shownCard(const Card_Big_All_Script& card) {
    int shownId = -1;
    for (size_t id = 0; id < card.Cards.size(); ++id) {
        if (card.Cards[id]->activeSelf()) {
            EXPECT_EQ(shownId, -1) << "two pictures shown";
            shownId = static_cast<int>(id);
        }
    }
    return shownId;
}

/// The box frames shown over the seconds, each change once.
std::vector<int> boxFrames(GameMenuScreen& screen, const Page_GetCard& page, double seconds) {
    std::vector<int> frames;
    const int steps = static_cast<int>(seconds * engine::Time::targetFrameRate());
    for (int k = 0; k < steps; ++k) {
        int frame = -1;
        for (size_t i = 0; i < page.Boxes.size(); ++i) {
            frame = page.Boxes[i]->activeSelf() ? static_cast<int>(i) : frame;
        }
        if (frames.empty() || frames.back() != frame) {
            frames.push_back(frame);
        }
        screen.f.app.step();
    }
    return frames;
}

std::map<int, int> ownedCounts() {
    std::map<int, int> counts;
    for (int id = 0; id < 12; ++id) {
        counts[id] = GameManager::CardCount(id);
    }
    return counts;
}

class GetCard : public ::testing::TestWithParam<int> {};

TEST_P(GetCard, DrawsAndSavesOnceAtTheStartThenRevealsInDrawOrderAndShowsAllTogether) {
    const int n = GetParam();
    GameMenuScreen screen;
    GameMenuScreen::ownCards({7});
    GameManager::cardJSON["4"] = "2";  // counts stored as text count as well
    const std::map<int, int> before = ownedCounts();

    Page_GetCard* page = screen.openGetCard(n);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(static_cast<int>(page->GetCards.size()), n);
    std::map<int, int> expected = before;
    for (int card : page->GetCards) {
        ++expected[card];
    }
    EXPECT_EQ(ownedCounts(), expected);
    const std::string saved = screen.setting("cardJSON");
    EXPECT_EQ(nlohmann::ordered_json::parse(saved), GameManager::cardJSON);
    EXPECT_EQ(page->CardNumText.front()->text(), std::to_string(n) + "張");
    EXPECT_EQ(page->num_text->text(), std::to_string(n));
    EXPECT_TRUE(shown(page->StartHintGO));
    EXPECT_FALSE(shown(page->closeButtonCG));
    for (size_t i = 0; i < page->AllCardsGO.size(); ++i) {
        EXPECT_EQ(page->AllCardsGO[i]->activeSelf(), static_cast<int>(i) < n) << "slot " << i;
    }

    const engine::Vec2 stage =
        engine::RectTransform::of(page->NextCartdButton->object()).worldRect().center();
    testing_support::Pointer finger(&screen.f.app);
    for (int k = 0; k < n; ++k) {
        finger.tap(stage.x, stage.y);
        screen.f.app.step();
        EXPECT_EQ(Page_GetCard::CardNumber, n - k - 1) << "tap " << k;
        EXPECT_EQ(page->count, k + 1);
        EXPECT_EQ(page->num_text->text(), std::to_string(n - k - 1));
        EXPECT_EQ(shownCard(*page->card_Big_All_Script), page->GetCards[static_cast<size_t>(k)]);
        EXPECT_FALSE(shown(page->NumParent));
        EXPECT_FALSE(shown(page->StartHintGO));
        // While the box bounces another tap does nothing.
        finger.tap(stage.x, stage.y);
        screen.f.app.step();
        EXPECT_EQ(page->count, k + 1) << "tap " << k;
        // The box opens and shuts through its frames, then waits shut.
        EXPECT_EQ(boxFrames(screen, *page, kTapSeconds), (std::vector<int>{0, 1, 2, 3, 2, 1, 0}))
            << "tap " << k;
        EXPECT_EQ(page->CardTrans->localScale().x, 1.0f);
    }
    // The cards were the learner's from the start: nothing is saved again.
    EXPECT_EQ(screen.setting("cardJSON"), saved);

    finger.tap(stage.x, stage.y);
    screen.f.app.step();
    EXPECT_FALSE(shown(page->numGO));
    EXPECT_FALSE(shown(page->CardTrans));
    screen.f.app.advance(kBeforeCloseSeconds);
    EXPECT_FALSE(shown(page->closeButtonCG)) << "shows 1.5 s after the last tap";
    screen.f.app.advance(kRowSeconds - kBeforeCloseSeconds);
    EXPECT_TRUE(shown(page->closeButtonCG));
    EXPECT_EQ(page->FinalAllCards->localScale().y, 1.0f);
    for (int i = 0; i < n; ++i) {
        const auto slot = static_cast<size_t>(i);
        EXPECT_EQ(shownCard(*page->AllCardsScript[slot]), page->GetCards[slot]) << "slot " << i;
        EXPECT_EQ(page->AllCardsCG[slot]->alpha, 1.0f) << "slot " << i;
        EXPECT_EQ(engine::RectTransform::of(*page->AllCardsTrans[slot]).anchoredPosition().x, 0);
    }
    screen.f.app.advance(kCloseSeconds - kRowSeconds);
    EXPECT_EQ(page->closeButtonCG->alpha, 1.0f);

    // The page no longer reacts; its close button leads to the missions.
    finger.tap(stage.x, stage.y);
    screen.f.app.advance(kTapSeconds);
    EXPECT_EQ(page->count, n);
    EXPECT_EQ(Page_GetCard::CardNumber, 0);
    EXPECT_TRUE(shown(page->closeButtonCG));
    page->closeButtons.front()->click();
    EXPECT_TRUE(
        screen.f.app.runUntil([&screen] { return screen.built("PagePrefab_Mission") == 1; }, 300));
}

INSTANTIATE_TEST_SUITE_P(MissionRewards, GetCard, ::testing::Values(3, 5),
                         [](const auto& info) { return std::to_string(info.param) + "Cards"; });

}  // namespace
