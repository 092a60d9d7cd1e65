/*
 * Fills the resource catalogue with builders under string names, then opens the title screen by
 * looking two of those names up. Registration therefore has to run before the title screen's load
 * callback does.
 */
#include "resources/screens/ScreenCatalog.hpp"

#include "engine/ResourceCatalog.hpp"
#include "engine/World.hpp"

// A new resource needs its register function declared in the header and called here, or lookups by
// its name have no builder to find.
void registerAllScreens() {
    register_Services();
    register_Scene_FrontPage();
    register_PagePrefab_FrontPage();
    register_Runefray();
    register_ImagePrefab_Black();
    register_PagePrefab_Index();
    register_ItemPrefab_Word();
    register_CoverPrefab_WordDetail();
    register_PagePrefab_PassCourse();
    register_PagePrefab_OneLesson();
    register_WindowPrefab_LearnSteps();
    register_PagePrefab_CourseList();
    register_WindowPrefab_LessonType();
    register_WindowPrefab_NeedToPass();
    // One call adds 135 names: 5 heroes, 8 islands times 16 enemy kinds (0 to 14 and the boss),
    // and 2 towers.
    register_UnitPrefabs();
    register_EffectPrefabs_SuperPower();
    register_EffectPrefabs_Battle();
    register_PagePrefab_GAME();
    register_ItemPrefab_Energy();
    register_Backgrounds();
    register_PagePrefab_GameMenu();
    register_PagePrefab_GetCard();
    register_PagePrefab_Upgrade();
    register_PagePrefab_Mission();
    register_ItemPrefab_Rank();
    register_PagePrefab_Rank();
    register_PagePrefab_Lottery();
    register_WindowPrefab_Games();
    register_PagePrefab_TugOfWar();
    register_PagePrefab_Story();
    register_PagePrefab_WordList();
    register_PagePrefab_MyWord();
    register_WindowPrefab_Settings();
    register_WindowPrefab_Others();
    register_ItemPrefab_News();
    register_PagePrefab_News();
    register_PagePrefab_Credits();
    register_PagePrefab_HowToUse();
    register_PagePrefab_Store();
    register_WindowPrefab_Encourage();
    register_WindowPrefab_Upload();
    register_WindowPrefab_Download();
    register_WindowPrefab_Events();
    register_PagePrefab_Events();
    register_WindowPrefab_Widget();
    register_WindowPrefab_UserName();
}

void loadTitleScreen() {
    // The callback runs at the end of the frame, after this function has returned, so it captures
    // no locals.
    engine::World::instance().loadScreen([] {
        // The services come first: all of them are created before any of them starts.
        engine::ResourceCatalog::instantiate("Services", nullptr);
        engine::ResourceCatalog::instantiate("Scene_FrontPage", nullptr);
    });
}
