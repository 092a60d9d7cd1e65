#include "tests/battle/GameMenuFixture.hpp"

#include <gtest/gtest.h>

#include "data/GameManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"

namespace battle_testing {

using engine::Object;

namespace {
// The start-up delays of the page, the pass feedback's among them, are over by then.
constexpr double kSettleSeconds = 0.6;
}  // namespace

// A null object counts as not shown, and so does an active one below an inactive parent.
bool shown(const Object* o) {
    return o != nullptr && o->activeInHierarchy();
}

GameMenuScreen::GameMenuScreen() : builds_(std::make_shared<std::map<std::string, int>>()) {
    // Before the settings load, which fills its selections.
    data = f.services->addComponent<TheGameData>();
    f.app.setScreenSize(1080, 1920);
    canvas = Object::create("canvas");
    auto* scaler = canvas->addComponent<engine::Canvas>();
    scaler->setReferenceResolution({1080, 1920});
    for (const char* name :
         {"PagePrefab_Index", "PagePrefab_GAME", "PagePrefab_Upgrade", "PagePrefab_Mission"}) {
        // The builder holds its own share of the counter, so the map stays valid for as long as
        // the catalog keeps the builder.
        engine::ResourceCatalog::registerBuilder(name, [name, builds = builds_] {
            // Counts when the page is built, not when it is asked for, so a test has to let the
            // page change finish before it reads built.
            ++(*builds)[name];
            auto o = Object::createDetached(name);
            engine::RectTransform::of(*o).stretchToParent();
            return o;
        });
    }
    // These two pages come with their own builders, without the counter, so built gives 0 for
    // them.
    register_PagePrefab_GameMenu();
    register_PagePrefab_GetCard();
    // The missions being filled in serves as the sign that the data has loaded; what follows
    // builds on it.
    EXPECT_TRUE(f.app.runUntil([] { return !Page_Mission::missionDict.empty(); }, 600));
    auto manager = Object::createDetached("manager");
    auto* ui = manager->addComponent<UIController>();
    // Pages, windows and covers share one canvas, so their order in it decides what lies on top.
    ui->PAGE_TRANS = canvas;
    ui->WINDOW_TRANS = canvas;
    ui->COVER_TRANS = canvas;
    // The round mask that the battle opens through.
    Object* mask = Object::create("Mask", canvas);
    ui->MaskGO = mask;
    ui->MaskTrans = Object::create("MaskTrans", mask);
    ui->MaskFinalGO = Object::create("MaskFinal", mask);
    // The manager joins the hierarchy after its layers and mask are set, so that its start finds
    // them.
    Object::attach(std::move(manager), nullptr);
    EXPECT_TRUE(f.app.runUntil([] { return !UIController::me->prevPageGO.empty(); }, 60));
    // open picks its island from this list by position.
    Page_Index::islandLevels = Page_Index::IslandList();
}

void GameMenuScreen::record(int island, int level_passed, const std::vector<int>& times) {
    std::string list;
    for (size_t i = 0; i < times.size(); ++i) {
        // The comma goes before each time but the first: {600, 65, 0} is stored as "600,65,0".
        list += (i == 0 ? "" : ",") + std::to_string(times[i]);
    }
    data_testing::exec(f.userDb(), "INSERT OR REPLACE INTO IslandLevelRecord VALUES (?, ?, ?)",
                       {island, level_passed, list});
}

// Writes ids 1 to count both as learning records in the user database and as words in the content
// database; the shared ids tie a record to its word.
void GameMenuScreen::learnWords(int count) {
    std::vector<data_testing::Word> words;
    for (int i = 1; i <= count; ++i) {
        words.push_back({i, "word" + std::to_string(i)});
        data_testing::exec(f.userDb(),
                           "INSERT INTO LearningRecord VALUES (?, 0, 1, 0, '2020-01-01 00:00:00')",
                           {i});
    }
    data_testing::makeContentDb(f.contentDb(), words, 0, {});
}

void GameMenuScreen::ownCards(const std::vector<int>& cards) {
    // Replaces the whole static record, so cards left by an earlier test are gone and an empty
    // list means no cards.
    GameManager::cardJSON = nlohmann::ordered_json::object();
    for (int card : cards) {
        GameManager::cardJSON[std::to_string(card)] = 1;
    }
}

Page_GameMenu* GameMenuScreen::open(int island, const std::string& prevPage) {
    // The selection and prevPage have to be set before openPage, because the menu reads them as it
    // starts: prevPage decides the step it opens on. An island beyond the list makes at() throw.
    Page_Index::lastSelectedIslandIndex = island;
    Page_Index::selectedIslandLevel = Page_Index::islandLevels.at(static_cast<size_t>(island));
    UIController::prevPage = prevPage;
    UIController::openPage("gamemenu", nullptr, UIController::TransitionFadeBlack);
    EXPECT_TRUE(f.app.runUntil([] { return Page_GameMenu::me.get() != nullptr; }, 300));
    page = Page_GameMenu::me;
    f.app.advance(kSettleSeconds);
    return page.get();
}

Page_GetCard* GameMenuScreen::openGetCard(int cards) {
    // Set before the page opens, as its start draws this many cards.
    Page_GetCard::CardNumber = cards;
    UIController::openPage("getcard", nullptr, UIController::TransitionFadeBlack);
    Page_GetCard* found = nullptr;
    EXPECT_TRUE(f.app.runUntil(
        [&found] {
            const auto pages = engine::World::instance().findAll<Page_GetCard>();
            // The search runs again after each step, and the list may still be empty, so front()
            // is read only when a page was found.
            found = pages.empty() ? nullptr : pages.front();
            return found != nullptr;
        },
        300));
    f.app.step();  // its start, which draws
    return found;
}

int GameMenuScreen::built(const std::string& resource) const {
    // find leaves the map as it is, and a page that wasn't built has no entry and counts as 0.
    const auto it = builds_->find(resource);
    return it == builds_->end() ? 0 : it->second;
}

std::string GameMenuScreen::setting(const std::string& key) const {
    const auto values =
        data_testing::column(f.userDb(), "SELECT value FROM User WHERE key = ?", {key});
    // A missing key and a stored empty value both come back as an empty string.
    return values.empty() ? "" : values.front();
}

}  // namespace battle_testing
