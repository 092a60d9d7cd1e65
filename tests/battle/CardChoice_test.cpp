// The battle menu's card-choice cover: the owned counts on its entries, the entries of cards not
// owned faded and closed to taps, and the choice kept, stored and shown in the card area when the
// cover closes, also when the menu goes away with the cover open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/CardSelectionScript.hpp"
#include "battle/Card_UI_Script.hpp"
#include "battle/Page_GameMenu.hpp"
#include "battle/TheGameData.hpp"
#include "data/GameManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"
#include "tests/battle/GameMenuFixture.hpp"
#include "tests/support/Pointer.hpp"

namespace {

using battle_testing::GameMenuScreen;
using battle_testing::shown;

// The black fade of a cover is over by then.
constexpr double kCoverSeconds = 1.0;
// The same value stands for no card as the stored choice, and it sits just below card 0, so a loop
// over the entries can start from it.
constexpr int kNoCard = -1;

/// The menu on step 2 with cards 2 (one) and 7 (three) owned and card 7 chosen, its card cover
/// open.
struct CardCover {
    // The owned cards and the choice are set before the menu opens, because the menu checks the
    // choice against the owned cards at its start and would move on from one that is not owned.
    CardCover() {
        GameMenuScreen::ownCards({2, 7});
        GameManager::cardJSON["7"] = 3;
        screen.data->Selected_Card = 7;
        page = screen.open(0);
        page->StartStep2Button->click();
        screen.f.app.advance(kCoverSeconds);
        open();
        choice = page->Cover_MyCard->getComponent<CardSelectionScript>();
    }

    void open() {
        page->openCoverButton_MyCard->click();
        screen.f.app.advance(kCoverSeconds);
    }
    void close() {
        page->closeCoverButton_MyCard->click();
        screen.f.app.advance(kCoverSeconds);
    }
    // The tap goes through the pointer at the entry's centre instead of calling its toggle, so an
    // entry closed to taps gets a touch like any other and has to ignore it itself. The step lets
    // the app handle the touch.
    void tap(const Card_UI_Script& entry) {
        const engine::Vec2 at = engine::RectTransform::of(entry.object()).worldRect().center();
        finger.tap(at.x, at.y);
        screen.f.app.step();
    }
    // The no-card entry is kept apart from the list, so -1 must be sorted out before the cast to
    // an index.
    Card_UI_Script& entry(int card) const {
        return card == kNoCard ? *choice->not_use_card_UI_Script
                               : *choice->card_UI_Scripts[static_cast<size_t>(card)];
    }
    // Lists every marked entry, no-card first, so comparing with a one-element list also proves
    // that nothing else is marked.
    std::vector<int> togglesOn() const {
        std::vector<int> on;
        for (int card = kNoCard; card < 12; ++card) {
            if (entry(card).toggle->isOn()) {
                on.push_back(card);
            }
        }
        return on;
    }

    // Declared before finger, because members are built in this order and finger takes the address
    // of the app inside screen.
    GameMenuScreen screen;
    Page_GameMenu* page = nullptr;
    CardSelectionScript* choice = nullptr;
    testing_support::Pointer finger{&screen.f.app};
};

TEST(CardChoice, EntriesShowTheOwnedCountsAndOnlyOwnedCardsCanBeChosen) {
    CardCover cover;
    ASSERT_NE(cover.choice, nullptr);
    ASSERT_TRUE(shown(cover.page->Cover_MyCard));
    ASSERT_EQ(cover.choice->card_UI_Scripts.size(), 12u);
    EXPECT_EQ(cover.togglesOn(), (std::vector<int>{7}));
    for (int card = 0; card < 12; ++card) {
        const Card_UI_Script& e = cover.entry(card);
        // The counts set up by CardCover: three of card 7, one of card 2 and none of the other
        // ten.
        const int owned = card == 7 ? 3 : card == 2 ? 1 : 0;
        EXPECT_EQ(e.numText->text(), std::to_string(owned)) << card;
        EXPECT_EQ(e.toggle->enabled(), owned > 0) << card;
        EXPECT_EQ(shown(e.numImage), owned > 0) << card;
        EXPECT_FLOAT_EQ(e.CG->alpha, owned > 0 ? 1 : Card_UI_Script::NotOwnedAlpha) << card;
        if (owned > 0) {
            EXPECT_EQ(e.numImage->color(), e.color2) << card;
        } else {
            EXPECT_FLOAT_EQ(e.iconImage->color().a, Card_UI_Script::NotOwnedIconAlpha) << card;
        }
    }
}

struct Choice {
    const char* name;
    int tapped;  // the entry tapped
    // Differs from tapped when the tap is refused: tapping card 0, which is not owned, leaves card
    // 7 chosen.
    int chosen;  // the card chosen when the cover closes
    const char* cardName;
    int level;
};

class CardChoiceTap : public ::testing::TestWithParam<Choice> {};

TEST_P(CardChoiceTap, ClosingTheCoverKeepsAndStoresTheChoiceAndRedrawsTheCardArea) {
    const Choice& c = GetParam();
    CardCover cover;
    cover.tap(cover.entry(c.tapped));
    EXPECT_EQ(cover.togglesOn(), (std::vector<int>{c.chosen}));
    cover.close();
    EXPECT_FALSE(shown(cover.page->Cover_MyCard));
    EXPECT_EQ(cover.screen.data->Selected_Card, c.chosen);
    // The setting is stored as text, so having no card is kept as "-1".
    EXPECT_EQ(cover.screen.setting("selectedCard"), std::to_string(c.chosen));
    EXPECT_EQ(cover.page->card_text->text(), c.cardName);
    for (int i = 0; i < 3; ++i) {
        // The first level circles are lit: level 2 gives star, star, star_gray, and level 0 leaves
        // all three gray.
        EXPECT_EQ(cover.page->CardCircles[static_cast<size_t>(i)]->picture,
                  i < c.level ? "star" : "star_gray");
    }
    // Opened again, it marks the choice.
    cover.open();
    EXPECT_EQ(cover.togglesOn(), (std::vector<int>{c.chosen}));
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Taps, CardChoiceTap,
                         ::testing::Values(Choice{"AnOwnedCard", 2, 2, "泡泡卡", 3},
                                           Choice{"NoCard", kNoCard, kNoCard, "不使用", 0},
                                           Choice{"ACardNotOwnedLeavesTheChoice", 0, 7, "速行卡",
                                                  2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardChoice, ACardUsedUpSinceMovesOnToTheNextOwnedOneAtTheMenuStart) {
    GameMenuScreen screen;
    GameMenuScreen::ownCards({2, 7});
    screen.data->Selected_Card = 4;  // used up since
    Page_GameMenu* page = screen.open(0);
    ASSERT_NE(page, nullptr);
    // The search goes upwards from card 4 and so finds 7, although card 2 is owned too.
    EXPECT_EQ(screen.data->Selected_Card, 7);
    EXPECT_EQ(page->card_text->text(), "速行卡");
}

TEST(CardChoice, LeavingTheMenuWithTheCoverOpenKeepsTheChoice) {
    CardCover cover;
    cover.tap(cover.entry(2));
    // The menu is left without closing the cover first, so the choice has to be kept by the menu's
    // going away.
    cover.page->closeButtons.front()->click();
    // Once me is null the menu is gone, so the checks after this read the game data and the stored
    // setting, not page.
    ASSERT_TRUE(cover.screen.f.app.runUntil([] { return !Page_GameMenu::me; }, 600));
    EXPECT_EQ(cover.screen.data->Selected_Card, 2);
    EXPECT_EQ(cover.screen.setting("selectedCard"), "2");
}

}  // namespace
