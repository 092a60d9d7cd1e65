/*
 * Sets up a battle in a headless app and drives it as a learner would. The constructor brings up
 * the services, then writes the chosen words, heroes, card, upgrades and level into statics, so it
 * must finish before open() loads the main screen and moves to the battle page. playIntro() and
 * playWell() act on the page that open() left. Those statics outlive a Battle, so the constructor
 * clears or overwrites values from an earlier one.
 */
#include "tests/battle/BattleFixture.hpp"

#include <gtest/gtest.h>

#include "battle/TheGameData.hpp"
#include "battle/createSoldierButtonScript.hpp"
#include "data/DBManager.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"

namespace battle_testing {

namespace {

// Texts are derived from the id, so they differ between words: id 3 gives word3, 義3 and
// clip_word3. The two lists of three are the same for every word.
WordRef makeWord(int id) {
    const std::string word = "word" + std::to_string(id);
    auto w = std::make_shared<Data_EnglishContent>(
        id, std::array<std::string, Data_EnglishContent::ColumnCount - 1>{
                word, "", "n.", "義" + std::to_string(id), "", "", "", "", "錯甲,錯乙,錯丙",
                "錯甲,錯乙,錯丙", "clip_" + word});
    return w;
}

}  // namespace

Battle::Battle(const BattleSetup& s) : setup(s) {
    app.setScreenSize(s.screenWidth, s.screenHeight);
    app.setLocalTime(engine::DateTime(2024, 3, 4, 10, 0, 0));
    registerAllScreens();
    for (const char* page : {"PagePrefab_Index", "PagePrefab_GameMenu", "PagePrefab_Lottery"}) {
        // The builder keeps its own copy of the page pointer, which points to a string literal, so
        // it stays valid after the loop.
        engine::ResourceCatalog::registerBuilder(page, [page] {
            auto root = engine::Object::createDetached(page);
            engine::RectTransform::of(*root).stretchToParent();
            return root;
        });
    }
    // The start-up loads the settings, then the missions: wait for those of this run.
    Page_Mission::missionDict.clear();
    engine::ResourceCatalog::instantiate("Services", nullptr);
    EXPECT_TRUE(app.runUntil([] { return !Page_Mission::missionDict.empty(); }, 600));

    auto& data = *TheGameData::me;
    data.QuestionAnswerList.clear();
    data.AllQuestionAnswerDict.clear();
    for (int id = 1; id <= s.words; ++id) {
        auto w = makeWord(id);
        data.QuestionAnswerList.push_back(w);
        data.AllQuestionAnswerDict[id] = w;
    }
    data.Array_SelectedSoldier = s.heroes;
    data.Selected_Card = s.card;
    data.Selected_SuperPower = s.power;
    // A card of -1 means none, so no entry is written for it.
    if (s.card >= 0) {
        GameManager::cardJSON[std::to_string(s.card)] = 1;
    }
    // Set, not added: a table of battles in one test shares the store's statics.
    for (const auto& [key, level] :
         {std::pair{"towersp1_level", s.towersp1}, std::pair{"towersp2_level", s.towersp2}}) {
        // The call adds, so the difference is passed: with 3 stored and 1 wanted it adds -2.
        DBManager::IncreasePlayerData(key, level - DBManager::GetPlayerData(key));
    }
    Page_Index::selectedIslandLevel =
        Data_Level(s.island, "島" + std::to_string(s.island), IslandLevels);
    DataBaseScript::me->SelectLevelRecord(s.island, IslandLevels, false);
    Data_Level::selected_course = s.level;
}

TheGame* Battle::open() {
    engine::ResourceCatalog::instantiate("Runefray", nullptr);
    // The page manager is taken as ready once it has a page in prevPageGO; only then is the battle
    // page asked for.
    EXPECT_TRUE(app.runUntil(
        [] { return UIController::me && !UIController::me->prevPageGO.empty(); }, 600));
    UIController::openPage("GAME", nullptr, UIController::TransitionFadeBlack);
    const bool ready =
        app.runUntil([] { return TheGame::me && TheGame::me->object().activeInHierarchy(); }, 600);
    EXPECT_TRUE(ready);
    if (!ready) {
        // Puts the app's log into the test's output, to show why the page did not open.
        for (const auto& line : app.log()) {
            ADD_FAILURE() << line.text;
        }
    }
    app.step();
    return TheGame::me.get();
}

void Battle::playIntro() {
    auto& g = game();
    if (shown(g.Window_HowToPlay_GO.get())) {
        g.Button_HowToPlay_Start->click();
    }
    // The intro counts as over when its cover is hidden.
    EXPECT_TRUE(app.runUntil([&g] { return !g.coverGameGO->activeSelf(); }, 1200));
}

void Battle::playWell(double seconds) {
    auto& g = game();
    // The status is read once per quarter second, so play can run up to that long past the
    // battle's end.
    for (double t = 0; t < seconds && TheGame::GameStatus == TheGame::GameRunning; t += 0.25) {
        // While the block is up the question takes no answer, so the click waits for a later step.
        if (!g.blockGO->activeSelf()) {
            g.CorrectButton->click();
        }
        for (const auto& button : g.createSoldierButtons) {
            auto* hero = button->object().getComponent<createSoldierButtonScript>();
            if (button->object().activeSelf() && hero->isReady && hero->isEnoughEnergy) {
                button->click();
            }
        }
        app.advance(0.25);
    }
}

TheGame& Battle::game() const {
    return *TheGame::me;
}

bool Battle::pageShown(const std::string& resource) const {
    engine::Object* o = UIController::me->PAGE_TRANS->findChild(resource);
    // A page being left can still be found by name while it is being destroyed, so that is ruled
    // out too.
    return o != nullptr && o->activeSelf() && !o->isDestroying();
}

int Battle::mission(int id) const {
    // An id that was not loaded throws instead of reading as zero.
    return Page_Mission::missionDict.at(id).lastDoNum;
}

}  // namespace battle_testing
