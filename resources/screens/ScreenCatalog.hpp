#pragma once
// Every screen resource registered by name, and the first screen of the run.

/// Registers the builder of every screen, page, window and cover.
void registerAllScreens();
/// Loads the title screen with the services at the end of this frame.
void loadTitleScreen();

void register_Services();
void register_Scene_FrontPage();
void register_PagePrefab_FrontPage();
void register_Runefray();
void register_ImagePrefab_Black();
void register_PagePrefab_Index();
void register_ItemPrefab_Word();
void register_CoverPrefab_WordDetail();
void register_PagePrefab_PassCourse();
void register_PagePrefab_OneLesson();
void register_WindowPrefab_LearnSteps();
void register_PagePrefab_CourseList();
void register_WindowPrefab_LessonType();
void register_WindowPrefab_NeedToPass();
void register_UnitPrefabs();
void register_EffectPrefabs_SuperPower();
void register_EffectPrefabs_Battle();
void register_PagePrefab_GAME();
void register_ItemPrefab_Energy();
void register_Backgrounds();
void register_PagePrefab_GameMenu();
void register_PagePrefab_GetCard();
void register_PagePrefab_Upgrade();
void register_PagePrefab_Mission();
void register_ItemPrefab_Rank();
void register_PagePrefab_Rank();
void register_PagePrefab_Lottery();
void register_WindowPrefab_Games();
void register_PagePrefab_TugOfWar();
void register_PagePrefab_Story();
void register_PagePrefab_WordList();
void register_PagePrefab_MyWord();
void register_WindowPrefab_Settings();
void register_WindowPrefab_Others();
void register_ItemPrefab_News();
void register_PagePrefab_News();
void register_PagePrefab_Credits();
void register_PagePrefab_HowToUse();
void register_PagePrefab_Store();
void register_WindowPrefab_Encourage();
void register_WindowPrefab_Upload();
void register_WindowPrefab_Download();
void register_WindowPrefab_Events();
void register_PagePrefab_Events();
void register_WindowPrefab_Widget();
void register_WindowPrefab_UserName();
