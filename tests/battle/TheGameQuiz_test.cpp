// The battle's quiz, energy and hero production on the battle page: the right answer's wait,
// the wrong-answer lock with its count-down and learn button, the learning records, the cell
// that fills by itself, and heroes sent with a card.

#include <gtest/gtest.h>

#include "battle/Item_Energy.hpp"
#include "battle/SoldierScript.hpp"
#include "battle/TheGame.hpp"
#include "battle/createSoldierButtonScript.hpp"
#include "data/DataBaseScript.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/battle/BattleFixture.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using battle_testing::Battle;
using battle_testing::BattleSetup;

// The height tells which of the three places an answer button has, so comparing heights shows
// whether the answers were moved.
float slotOf(const engine::Handle<engine::Button>& button) {
    return engine::RectTransform::of(button->object()).anchoredPosition().y;
}

// The sum is read from the database file itself, so it proves that the answer was stored and not
// just counted in memory. SUM over an empty table is NULL, which COALESCE turns into 0. The column
// goes into the query as it is, so it has to be a real column name.
long long answers(Battle& battle, const char* column) {
    return data_testing::scalar(
        battle.app.dataDir() / DataBaseScript::UserDbFile,
        std::string("SELECT COALESCE(SUM(") + column + "), 0) FROM LearningRecord");
}

TEST(TheGameQuiz, ARightAnswerEarnsACellAndTheNextQuestionComesAfterItsWait) {
    Battle battle;
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    battle.playIntro();
    const std::string first = game->Text_Question->text();
    const long long before = answers(battle, "correct_answer");
    game->CorrectButton->click();
    EXPECT_EQ(game->energy_current, 1);
    EXPECT_EQ(game->moneyText->text(), "1");
    EXPECT_EQ(game->tmp_totalCorrect, 1);
    EXPECT_EQ(answers(battle, "correct_answer"), before + 1);
    EXPECT_TRUE(game->blockCorrectGO->activeInHierarchy());
    // This click comes while the cover of the right answer is up. It must earn nothing, or quick
    // tapping would fill the bar from a single question.
    game->CorrectButton->click();
    EXPECT_EQ(game->energy_current, 1) << "the cover takes a second answer";
    // The wait ends between 0.45 and 0.55 s after the answer: the old question still stands at the
    // first check and the next one is there at the second.
    battle.advance(0.45);
    EXPECT_EQ(game->Text_Question->text(), first);
    battle.advance(0.1);
    EXPECT_NE(game->Text_Question->text(), first);
    battle.advance(0.3);
    EXPECT_FALSE(game->blockGO->activeSelf()) << "the cover fades away";
}

TEST(TheGameQuiz, AWrongAnswerLocksTheAnswersForThreeSecondsAndKeepsTheWord) {
    Battle battle;  // a phone: 1080 x 1920
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    battle.playIntro();
    const std::string word = game->Text_Question->text();
    const std::array<float, 3> slots{slotOf(game->CorrectButton), slotOf(game->WrongButton1),
                                     slotOf(game->WrongButton2)};
    // Only membership is checked, since the order of the answers may differ from question to
    // question. The heights are whole numbers, which a float holds exactly, so comparing with ==
    // is sound.
    for (float slot : slots) {
        EXPECT_TRUE(slot == -40 || slot == -295 || slot == -550) << "phone slots: " << slot;
    }
    const long long before = answers(battle, "incorrect_answer");
    game->WrongButton2->click();
    EXPECT_EQ(answers(battle, "incorrect_answer"), before + 1);
    EXPECT_EQ(game->energy_current, 0);
    EXPECT_TRUE(game->blockWrongGO->activeInHierarchy());
    // The expected meaning is built from the word: 義 and whatever follows its first four bytes.
    // This holds only while the fixture's words and meanings share their endings.
    EXPECT_EQ(
        game->Text_blockWrongFeedBack->text(),
        "<color=#11D2DB><cspace=1px>" + word + "</cspace></color>\n<size=80>義" + word.substr(4));
    struct Step {
        double at;
        const char* count;
        bool learnCovered;
    };
    double now = 0;
    // The times count from the wrong answer, and the first step runs 0 s to catch the opening
    // text. The last two differ only in the cover: the 1 stays, and the learn button is freed
    // between 2.95 and 3.05 s.
    for (const Step& s : {Step{0, "( 3 )", true}, Step{1.05, "2", true}, Step{2.05, "1", true},
                          Step{2.95, "1", true}, Step{3.05, "1", false}}) {
        battle.advance(s.at - now);
        now = s.at;
        EXPECT_EQ(game->Text_blockCountDown->text(), s.count) << "at " << s.at;
        EXPECT_EQ(game->LearnButtonCover_GO->activeSelf(), s.learnCovered) << "at " << s.at;
    }
    game->LearnButton->click();
    battle.advance(0.3);
    EXPECT_FALSE(game->blockGO->activeSelf());
    // Unlike a right answer, a wrong one brings back the same word with its answers in the same
    // places, so the learner meets it again at once.
    EXPECT_EQ(game->Text_Question->text(), word);
    EXPECT_EQ(slotOf(game->CorrectButton), slots[0]);
    EXPECT_EQ(slotOf(game->WrongButton1), slots[1]);
    EXPECT_EQ(slotOf(game->WrongButton2), slots[2]);
}

TEST(TheGameQuiz, TheCellThatFillsTheBarTurnsTheCoverIntoTheEnergyFullLook) {
    Battle battle;
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    battle.playIntro();
    for (int i = 0; i < game->energy_num; ++i) {
        game->CorrectButton->click();
        // The pause is longer than the wait after a right answer, so the next click meets a new
        // question. A click under the cover would earn no cell.
        battle.advance(0.8);
    }
    EXPECT_EQ(game->energy_current, game->energy_num);
    EXPECT_TRUE(game->blockEnergyFullGO->activeInHierarchy());
    for (const auto& hint : game->SoldierButtonIndicatorGOs) {
        EXPECT_TRUE(hint->activeSelf());
    }
    for (const auto& cell : game->Energies) {
        EXPECT_TRUE(cell->doneGO->activeSelf());
    }
    // Sending a hero of cost 1 opens the quiz again; the freed cell fills from empty.
    game->createSoldierButtons[0]->click();
    // A hero of cost 1 takes one cell, and the bar is no longer full. That must lift the cover and
    // put out the hint of the button just used.
    EXPECT_EQ(game->energy_current, game->energy_num - 1);
    EXPECT_FALSE(game->blockGO->activeSelf());
    EXPECT_FALSE(game->SoldierButtonIndicatorGOs[0]->activeSelf());
    // Cells are spent from the end of the row, so the last one is the one that was freed.
    EXPECT_FLOAT_EQ(game->Energies.back()->fill(), 0);
}

TEST(TheGameQuiz, ALevelTwoCardGoesToTwoHeroesOfThreeAndARefusedPressMovesThePattern) {
    BattleSetup setup;
    setup.card = 4;  // type 1 (double blood), level 2
    Battle battle(setup);
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    battle.playIntro();
    std::vector<SoldierScript*> sent;
    // Heroes share their parent with other units, so the enemies and the towers are filtered out.
    const auto heroes = [&] {
        std::vector<SoldierScript*> found;
        for (const auto& child : game->SoldierParent->children()) {
            auto* unit = child->getComponent<SoldierScript>();
            if (unit != nullptr && unit->isMe && !unit->isTower) {
                found.push_back(unit);
            }
        }
        return found;
    };
    // A press counts as sent when there is one more hero two steps later. The newest is taken from
    // the end, because new units are added behind the older children.
    const auto press = [&](bool expectSent) {
        const auto before = heroes().size();
        game->createSoldierButtons[0]->click();
        battle.app.step(2);
        const auto after = heroes();
        EXPECT_EQ(after.size() > before, expectSent);
        if (after.size() > before) {
            sent.push_back(after.back());
        }
    };
    // One right answer pays for one hero; the 0.6 s let the next question come up before the
    // following answer.
    const auto earn = [&] {
        game->CorrectButton->click();
        battle.advance(0.6);
    };
    // Press 0: sent with the card; press 1 refused (the button recovers); press 2: sent, no card.
    earn();
    press(true);
    press(false);
    earn();
    // The button refuses presses until its own recovery time has passed, so that time is read from
    // its script.
    battle.advance(game->createSoldierButtons[0]
                       ->object()
                       .getComponent<createSoldierButtonScript>()
                       ->recover_time);
    press(true);
    // The refused press was counted too, which is the point of the test. Had it been skipped, the
    // third press would hold the second place of the pattern, get the card and have the doubled
    // blood as well.
    EXPECT_EQ(game->whichHero, 3);
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_NE(sent[0], nullptr);
    ASSERT_NE(sent[1], nullptr);
    EXPECT_FLOAT_EQ(sent[0]->blood_total, 2 * sent[1]->blood_total) << "only the first has it";
    EXPECT_TRUE(game->CardsInButtons[0]->activeSelf()) << "press 3 would get it";
}

}  // namespace
