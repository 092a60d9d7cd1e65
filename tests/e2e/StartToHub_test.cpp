// From the start of the run to the hub, headless: the title page and its logo timeline, the
// start button, the main screen, the hub page and the start cover gone, with the learner's
// database copied and the settings loaded on the way.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/DataBaseScript.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/Page_FrontPage.hpp"
#include "screens/UIController.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

TEST(StartToHub, TitlePageThenStartThenHub) {
    testing_support::HeadlessApp app;
    registerAllScreens();
    if (!engine::ResourceCatalog::has("PagePrefab_Index")) {
        // A stand-in until the hub is built.
        engine::ResourceCatalog::registerBuilder(
            "PagePrefab_Index", [] { return engine::Object::createDetached("PagePrefab_Index"); });
    }
    loadTitleScreen();

    Page_FrontPage* page = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        auto pages = engine::World::instance().findAll<Page_FrontPage>();
        page = pages.empty() ? nullptr : pages.front();
        return page != nullptr && page->text_version && !page->text_version->text().empty();
    }));
    EXPECT_EQ(page->text_version->text(), "Version " + engine::Platform::appVersion());
    EXPECT_TRUE(page->LogoCG->object().activeSelf());

    app.advance(4.75 + 0.2);
    EXPECT_FALSE(page->LogoCG->object().activeSelf()) << "the logo layer is gone after 4.75 s";

    page->OpenIndexButton->click();
    page->OpenIndexButton->click();  // a second tap changes nothing
    ASSERT_TRUE(
        app.runUntil([] { return UIController::me && !UIController::me->prevPageGO.empty(); }));
    int mainScreens = 0;
    for (const auto& root : engine::World::instance().roots()) {
        mainScreens += root->name() == "Runefray" ? 1 : 0;
    }
    EXPECT_EQ(mainScreens, 1);
    EXPECT_FALSE(app.find("Scene_FrontPage"));
    EXPECT_EQ(UIController::me->prevPageGO.front()->name(), "PagePrefab_Index");
    ASSERT_TRUE(app.runUntil([] { return !UIController::me->SCS; }, 120));

    EXPECT_TRUE(std::filesystem::exists(app.dataDir() / DataBaseScript::UserDbFile));
    EXPECT_EQ(Page_Mission::missionDict.size(), 12u) << "the mission records were loaded";
}

}  // namespace
