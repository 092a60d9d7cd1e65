// The battle menu opened by the page manager: the level it chooses and the looks of the level
// buttons, the unlocks a visit grants and the feedback of a won battle, the step it opens on,
// the notices that keep a battle from starting, the super-power strip and the card choice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/LevelButtonScript.hpp"
#include "battle/Page_GameMenu.hpp"
#include "battle/TheGameData.hpp"
#include "battle/Unlock_Hero_Script.hpp"
#include "battle/Window_Bosses.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Toggle.hpp"
#include "learning/Window_PassInfo.hpp"
#include "screens/LoopListView.hpp"
#include "screens/Page_Index.hpp"
#include "screens/SwitchController.hpp"
#include "screens/UIController.hpp"
#include "tests/battle/GameMenuFixture.hpp"

namespace {

using battle_testing::GameMenuScreen;
using battle_testing::on;
using battle_testing::shown;

// The white flash of a tapped step change is over by then.
constexpr double kStepSeconds = 0.5;
// The unlock animation comes 0.3 s after step 2 opens.
constexpr double kUnlockAnimationSeconds = 0.35;
// After the animation shows: the hand comes at 1.6 s, and it all hides at 3.2 s.
constexpr double kHandSeconds = 1.7;
// This wait comes on top of kHandSeconds: 1.7 and 1.6 make 3.3 seconds, just past the end at 3.2.
constexpr double kAnimationEndSeconds = 1.6;
// The cover's black fade and its own fade-in are over by then.
constexpr double kCoverSeconds = 1.2;
// The page manager's fade and the stand-in page's load.
constexpr double kPageChangeSeconds = 2;

// Levels count from 1 and the scripts from 0. A level outside the page's buttons, 0 included,
// makes at() throw.
LevelButtonScript& level(Page_GameMenu& page, int n) {
    return *page.levelButtonScripts.at(static_cast<size_t>(n - 1));
}

// The wait after the click lets the window go and the level's pass animation, which it held back,
// begin.
void closePassInfo(GameMenuScreen& screen, Page_GameMenu& page) {
    page.Window_PassInfo_Script->closeWindowButton.front()->click();
    screen.f.app.advance(0.3);
}

/// Chooses exactly the heroes given, by their toggles.
void chooseHeroes(Page_GameMenu& page, const std::vector<int>& heroes) {
    // Toggles not in the list are switched off as well, so a stored choice doesn't mix with the
    // one under test.
    for (size_t i = 0; i < page.Toggles_SelectSoldier.size(); ++i) {
        page.Toggles_SelectSoldier[i]->setIsOn(
            std::find(heroes.begin(), heroes.end(), static_cast<int>(i)) != heroes.end());
    }
}

// Nothing is recorded for the island, so level 1 is the frontier and gets chosen, and the other
// levels have neither a time nor an open lock.
TEST(GameMenuLevels, AFirstVisitToTheFirstIslandChoosesLevelOneAndLocksTheRest) {
    GameMenuScreen screen;
    Page_GameMenu* page = screen.open(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->IslandNameText->text(), "1.無盡荒漠");
    EXPECT_EQ(page->titleText->text(), "選擇關卡");
    EXPECT_TRUE(shown(page->Step1GO));
    EXPECT_FALSE(shown(page->Step2GO));
    EXPECT_EQ(Data_Level::selected_course, 1);
    EXPECT_TRUE(level(*page, 1).toggle->isOn());
    EXPECT_FALSE(shown(level(*page, 1).lockGO));
    for (int n = 2; n <= 7; ++n) {
        EXPECT_TRUE(shown(level(*page, n).lockGO)) << n;
        EXPECT_EQ(level(*page, n).num_time->text(), "--:--") << n;
    }
    // The page has ten level buttons and this island seven levels, so the last three buttons are
    // hidden as a whole, not just locked.
    for (int n = 8; n <= 10; ++n) {
        EXPECT_FALSE(shown(&level(*page, n).object())) << n;
    }
    // The boss waits behind its lock, only its grey picture shown.
    LevelButtonScript& boss = level(*page, 7);
    EXPECT_FALSE(shown(boss.boss_image));
    EXPECT_TRUE(shown(boss.boss_gray_image));
    EXPECT_EQ(boss.boss_gray_image->picture, "boss_0_gray");
    EXPECT_FALSE(shown(boss.num_level));
    // on asks for the sign's own flag, since shown would be false under a step that isn't open.
    EXPECT_TRUE(on(page->Sign_Hero3_GO));
    EXPECT_FALSE(shown(page->Window_PassInfo_Script));
}

TEST(GameMenuLevels, BestTimesStayTheBestAfterASlowerReplayWhichPlaysThePassedAgainFeedback) {
    GameMenuScreen screen;
    screen.record(0, 4, {600, 65, 0, 0, 0, 0, 0});
    Data_Level island = Page_Index::IslandList().front();
    // The learner replays level 2 more slowly than the best time.
    Page_GameMenu::last_selected_course = 2;
    // No battle runs here, so the state that one would leave in the statics is written by hand:
    // level 2 played, 4 passed, and the times known so far.
    Data_Level::selected_course = 2;
    Data_Level::course_passed = 4;
    Data_Level::scores = {600, 65, 0, 0, 0, 0, 0};
    // 200 seconds are slower than the stored 65, and level 2 lies below the 4 passed, so nothing
    // is improved. The call still matters, because it leaves behind the passed level that the menu
    // reacts to when it opens.
    EXPECT_FALSE(island.UpdateIslandLevelScore(200));

    Page_GameMenu* page = screen.open(0, "GAME");
    ASSERT_NE(page, nullptr);
    // The log names the feedback that was chosen, which tells this case from those that open an
    // information window.
    EXPECT_TRUE(screen.f.app.logged("ShowPassAnimation"));
    EXPECT_EQ(Data_Level::selected_course, 2);
    EXPECT_EQ(level(*page, 1).num_time->text(), "10:00");
    // Still 65 seconds, so the slower 200 wasn't stored.
    EXPECT_EQ(level(*page, 2).num_time->text(), "01:05");
    EXPECT_TRUE(shown(level(*page, 2).PassOldGO));
    EXPECT_FALSE(shown(level(*page, 2).PassNewGO));
    // The menu uses up the passed level, so a later visit won't play the feedback again.
    EXPECT_EQ(Page_GameMenu::last_passed_course, -1);
}

TEST(GameMenuUnlocks, WinningLevelTwoOfTheFirstIslandUnlocksTheThirdHeroWithItsInformation) {
    GameMenuScreen screen;
    // Two levels are open at first. Winning level 2 moves the frontier to 3, the point at which
    // the first island grants the hero with index 2.
    screen.record(0, 2, {0, 0, 0, 0, 0, 0, 0});
    Data_Level island = Page_Index::IslandList().front();
    Data_Level::selected_course = 2;
    Data_Level::course_passed = 2;
    Data_Level::scores = {90, 0, 0, 0, 0, 0, 0};
    island.UpdateIslandLevelScore(120);

    Page_GameMenu* page = screen.open(0, "GAME");
    ASSERT_NE(page, nullptr);
    // The frontier is chosen, not level 2 that was just played, because the level is newly passed.
    EXPECT_EQ(Data_Level::selected_course, 3);
    EXPECT_TRUE(screen.data->Array_UnlockedSoldier[2]);
    // The unlock is stored as soon as the menu opens, one flag for each hero in index order, so
    // the third is now 1.
    EXPECT_EQ(screen.setting("unlockedSoldier"), "1,1,1,0,0");
    EXPECT_FALSE(on(page->Sign_Hero3_GO));
    EXPECT_TRUE(screen.f.app.logged("ShowHeroUnlockInfo"));
    EXPECT_TRUE(shown(page->Window_PassInfo_Script->Hero3_GO));
    // The new level's animation waits while the information window is open, and closing the window
    // below sets it off.
    EXPECT_FALSE(shown(level(*page, 3).PassNewGO));

    closePassInfo(screen, *page);
    EXPECT_FALSE(shown(page->Window_PassInfo_Script));
    EXPECT_TRUE(shown(level(*page, 3).PassNewGO));

    page->StartStep2Button->click();
    EXPECT_TRUE(on(page->Toggles_SelectSoldier[2]));
    EXPECT_FALSE(on(page->LockSoldier_GO[2]));
    // Right after the click the animation isn't there yet; it needs its delay after step 2 opens.
    EXPECT_FALSE(shown(page->UnlockHero_Ani_GO));
    screen.f.app.advance(kUnlockAnimationSeconds);
    // Asserted, since the position is read from this object next.
    ASSERT_TRUE(shown(page->UnlockHero_Ani_GO));
    EXPECT_EQ(page->UnlockHero_Ani_GO->position(),
              page->Toggles_SelectSoldier[2]->object().position());
}

TEST(GameMenuUnlocks, TheSecondIslandsDoubleUnlockSavesBothAndAnimatesTheLast) {
    GameMenuScreen screen;
    // The record alone puts 7 passed on the second island. No battle is played and the visit comes
    // from the hub, so the unlocks follow from the stored progress and not from a win.
    screen.record(1, 7, std::vector<int>(10, 0));
    Page_GameMenu* page = screen.open(1);
    ASSERT_NE(page, nullptr);
    // Heroes 3 and 4, counted from 0, are new. The third flag stays 0, as that hero belongs to the
    // first island, which has no progress here.
    EXPECT_EQ(screen.setting("unlockedSoldier"), "1,1,0,1,1");
    EXPECT_FALSE(on(page->Sign_Hero4_GO));
    EXPECT_FALSE(on(page->Sign_Hero5_GO));
    // There is room for one index, so the later of the two unlocks, 4, replaces 3 and is the one
    // to be animated.
    EXPECT_EQ(Page_GameMenu::unlock_hero_index, 4);

    page->StartStep2Button->click();
    screen.f.app.advance(kUnlockAnimationSeconds);
    EXPECT_TRUE(shown(&page->Toggles_SelectSoldier[4]->object()));
    // The first of the two is there to choose as well, without its lock.
    EXPECT_TRUE(shown(&page->Toggles_SelectSoldier[3]->object()));
    EXPECT_FALSE(shown(page->LockSoldier_GO[3]));
    ASSERT_TRUE(shown(page->UnlockHero_Ani_GO));
    EXPECT_EQ(page->UnlockHero_Ani_GO->position(),
              page->Toggles_SelectSoldier[4]->object().position());
    // Reset once the animation has begun, so that opening step 2 again doesn't repeat it.
    EXPECT_EQ(Page_GameMenu::unlock_hero_index, -1);

    // The padlock shines for a while, then the hand points at the hero and all of it goes.
    auto* ani = page->UnlockHero_Ani_GO->getComponent<Unlock_Hero_Script>();
    ASSERT_NE(ani, nullptr);
    // The hand is checked before and after its time, to show that it comes later than the padlock.
    EXPECT_FALSE(shown(ani->handGO));
    screen.f.app.advance(kHandSeconds);
    EXPECT_TRUE(shown(ani->handGO));
    screen.f.app.advance(kAnimationEndSeconds);
    EXPECT_FALSE(shown(page->UnlockHero_Ani_GO));
}

TEST(GameMenuUnlocks, WinningTheBossOpensTheNextIslandOnLevelOneWithItsInformation) {
    GameMenuScreen screen;
    Data_Level island = Page_Index::IslandList().front();
    // The island and level of the win are set by hand, as no battle ran. Level 7 is both the last
    // level of this island and its frontier, which makes the win a first victory over the boss.
    Page_Index::lastSelectedIslandIndex = 0;
    Data_Level::selected_course = 7;
    Data_Level::course_passed = 7;
    // Level 7 already has 100 seconds, and the win takes 150, so the move to the next island can't
    // come from a better time.
    Data_Level::scores = std::vector<int>(7, 100);
    island.UpdateIslandLevelScore(150);
    // Checked before open, which sets selectedIslandLevel itself and would hide whether the win
    // had moved it. Ids count from 0, so 1 is the island titled "2.".
    ASSERT_TRUE(Page_Index::selectedIslandLevel);
    ASSERT_EQ(Page_Index::selectedIslandLevel->id, 1);

    Page_GameMenu* page = screen.open(1, "GAME");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->IslandNameText->text(), "2.森之屋");
    // The new island has no progress yet, so its frontier is level 1.
    EXPECT_EQ(Data_Level::selected_course, 1);
    EXPECT_TRUE(screen.f.app.logged("ShowAllPassedInfo"));
    EXPECT_TRUE(shown(page->Window_PassInfo_Script->Island_B_GO));
    closePassInfo(screen, *page);
    EXPECT_TRUE(shown(level(*page, 1).PassNewGO));
    // Cleared after use, so the island's information isn't offered again on the next visit.
    EXPECT_FALSE(Page_GameMenu::is_new_passed_boss);
}

TEST(GameMenuSteps, BackFromAPageOfStepTwoOpensStepTwoAndBackFromABattleStepOne) {
    struct Case {
        const char* prevPage;
        bool step2;
    };
    for (const Case& c : {Case{"gamemenu", true}, Case{"GAME", false}}) {
        // A fresh screen for each case, so that the step and settings of the first don't reach the
        // second.
        GameMenuScreen screen;
        Page_GameMenu* page = screen.open(0, c.prevPage);
        ASSERT_NE(page, nullptr);
        screen.f.app.advance(kStepSeconds);
        EXPECT_EQ(shown(page->Step2GO), c.step2) << c.prevPage;
        EXPECT_EQ(shown(page->Step1GO), !c.step2) << c.prevPage;
        EXPECT_EQ(page->titleText->text(), c.step2 ? "英雄/武器" : "選擇關卡") << c.prevPage;
        EXPECT_EQ(shown(page->openPageButton_GAME), c.step2) << c.prevPage;
        // The menu has put its own name here whatever it was opened from. A page opened from it
        // then hands back "gamemenu", and that value is what makes the menu open on step 2.
        EXPECT_EQ(UIController::prevPage, "gamemenu");
    }
}

TEST(GameMenuSteps, TheStepButtonsGoBackAndForth) {
    GameMenuScreen screen;
    Page_GameMenu* page = screen.open(0);
    ASSERT_NE(page, nullptr);
    page->StartStep2Button->click();
    screen.f.app.advance(kStepSeconds);
    EXPECT_TRUE(shown(page->Step2GO));
    EXPECT_FALSE(shown(page->Step1GO));
    EXPECT_TRUE(shown(page->BackStep1Button));
    // Step 2 swaps the close button for the back button, so leaving the menu goes through step 1.
    EXPECT_FALSE(shown(page->closeButtons.front()));
    EXPECT_TRUE(shown(page->openCoverButton_WordList));
    page->BackStep1Button->click();
    screen.f.app.advance(kStepSeconds);
    EXPECT_TRUE(shown(page->Step1GO));
    // Going back also has to hide the start and word list buttons, which belong to step 2.
    EXPECT_FALSE(shown(page->Step2GO));
    EXPECT_FALSE(shown(page->openPageButton_GAME));
    EXPECT_FALSE(shown(page->openCoverButton_WordList));
    EXPECT_TRUE(shown(page->closeButtons.front()));
}

TEST(GameMenuStart, TheWrongNumberOfHeroesOrNoWordsKeepTheBattleFromStarting) {
    struct Case {
        std::vector<int> heroes;
        bool words;
        const char* notice;  // none: the battle opens
    };
    // Each failing case breaks one condition: the two with a wrong number of heroes have words,
    // and the one without words has a valid pair. The notice therefore shows which check stopped
    // the start.
    const std::vector<Case> cases{
        {{0}, true, "至少要選2個英雄歐！"},
        {{0, 1, 2, 3}, true, "最多只能選3個英雄~"},
        {{0, 1}, false, Page_GameMenu::NoWordsNotice},
        {{0, 1}, true, nullptr},
    };
    for (const Case& c : cases) {
        GameMenuScreen screen;
        // Every hero unlocked, so that four can be chosen.
        screen.record(1, 8, std::vector<int>(10, 0));
        if (c.words) {
            screen.learnWords(6);
        }
        Page_GameMenu* page = screen.open(1);
        ASSERT_NE(page, nullptr);
        page->StartStep2Button->click();
        screen.f.app.advance(kStepSeconds);
        page = screen.page.get();
        // Progress on the second island doesn't unlock the hero with index 2, as the double unlock
        // above shows. Activating the toggles by hand brings the choice of four within reach.
        for (auto& toggle : page->Toggles_SelectSoldier) {
            toggle->object().setActive(true);
        }
        chooseHeroes(*page, c.heroes);
        page->openPageButton_GAME->click();
        // The cases with a notice wait as long as the one that starts, so a battle page that
        // opened in spite of the notice would be counted.
        screen.f.app.advance(kPageChangeSeconds);
        if (c.notice != nullptr) {
            EXPECT_TRUE(shown(page->Window_SelectSoldierInfoGO)) << c.notice;
            EXPECT_EQ(page->Text_SoldierInfo->text(), c.notice);
            EXPECT_EQ(screen.built("PagePrefab_GAME"), 0) << c.notice;
        } else {
            EXPECT_EQ(screen.built("PagePrefab_GAME"), 1);
            // The battle's questions have to be ready by the time its page is built.
            EXPECT_FALSE(screen.data->QuestionAnswerList.empty());
            // Leaving the menu stores the choice.
            EXPECT_EQ(screen.setting("selectedSoldier"), "1,1,0,0,0");
        }
    }
}

TEST(GameMenuSuperPowers, AChoiceBeyondThePowersOnOfferShowsTheLastOneOnOffer) {
    GameMenuScreen screen;
    // Set before the menu opens, because the choice is cut to the range at the start and written
    // back: 4 becomes 1, the last of two.
    screen.data->Selected_SuperPower = 4;  // only powers 0 and 1 are unlocked
    Page_GameMenu* page = screen.open(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->SP_Total, 2);
    EXPECT_EQ(page->SP_Which, 1);
    EXPECT_EQ(screen.data->Selected_SuperPower, 1);
    // The strip moves left by one spacing for each index, so index 1 lies at -SPSpacing and index
    // 0 at 0.
    EXPECT_FLOAT_EQ(page->SPTrans->localPosition().x, -Page_GameMenu::SPSpacing);
    EXPECT_FALSE(on(page->NextSP_Button));
    // At the end of the strip the cover takes the place of the next button.
    EXPECT_TRUE(on(page->NextSP_Button_CoverGO));

    // The checks after this use shown, which needs step 2 to be open; those before it use on and
    // work from step 1.
    page->StartStep2Button->click();
    screen.f.app.advance(kStepSeconds);
    page->PrevSP_Button->click();
    // Gives the strip time to finish its slide, as the position is compared with its final value.
    screen.f.app.advance(0.5);
    EXPECT_EQ(screen.data->Selected_SuperPower, 0);
    EXPECT_FLOAT_EQ(page->SPTrans->localPosition().x, 0);
    EXPECT_FALSE(shown(page->PrevSP_Button));
    EXPECT_TRUE(shown(page->NextSP_Button));
}

// The button walks a ring made of the owned cards and the choice of none: none, 2, 7, none, 2.
TEST(GameMenuCards, TheChangeButtonStepsThroughTheOwnedCardsAndNone) {
    GameMenuScreen screen;
    GameMenuScreen::ownCards({2, 7});
    Page_GameMenu* page = screen.open(0);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(on(page->CardGO));
    EXPECT_FALSE(on(page->NoCardGO));
    struct Step {
        int card;
        const char* name;
        int level;
    };
    // The first row is the state on opening, before a click. The last repeats the second, to show
    // that the walk goes on after it has come round.
    const std::vector<Step> steps{
        {-1, "不使用", 0}, {2, "泡泡卡", 3}, {7, "速行卡", 2}, {-1, "不使用", 0}, {2, "泡泡卡", 3}};
    for (size_t k = 0; k < steps.size(); ++k) {
        const Step& s = steps[k];
        if (k > 0) {
            page->ChangeCardButton->click();
        }
        EXPECT_EQ(screen.data->Selected_Card, s.card) << k;
        EXPECT_EQ(page->card_text->text(), s.name) << k;
        // With no card chosen the whole card picture is off, not just its name changed.
        EXPECT_EQ(on(page->AllCards), s.card >= 0) << k;
        for (int i = 0; i < 3; ++i) {
            // The first level stars are lit and the rest grey: level 2 gives star, star,
            // star_gray, and no card gives three grey ones.
            EXPECT_EQ(page->CardCircles[static_cast<size_t>(i)]->picture,
                      i < s.level ? "star" : "star_gray")
                << k << " " << i;
        }
    }
}

TEST(GameMenuCards, WithNoCardTheAreaShowsTheNoCardLook) {
    GameMenuScreen screen;
    // The call is needed although no card is given, since the card record is static and may still
    // hold those of another test.
    GameMenuScreen::ownCards({});
    Page_GameMenu* page = screen.open(0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(on(page->CardGO));
    EXPECT_TRUE(on(page->NoCardGO));
}

TEST(GameMenuWordList, TheCoverListsTheBattlesWordsAndClosingItStopsTheAutoPlay) {
    GameMenuScreen screen;
    screen.learnWords(6);
    // Coming back from "gamemenu" opens the menu on step 2, where the word list button is.
    Page_GameMenu* page = screen.open(0, "gamemenu");
    ASSERT_NE(page, nullptr);
    screen.f.app.advance(kStepSeconds);
    page->openCoverButton_WordList->click();
    screen.f.app.advance(kCoverSeconds);
    EXPECT_TRUE(shown(page->Cover_GameWordList));
    // The black cover serves the change alone; once the fade is over, just the word list remains.
    EXPECT_FALSE(shown(page->blackCover_GO));
    EXPECT_EQ(page->loopListView->count(), 6);

    page->autoPlay_toggle->setIsOn(true);
    // While the list plays by itself it can't be scrolled by hand.
    EXPECT_FALSE(page->loopListView->scroll->vertical);
    page->closeCoverButton_WordList->click();
    // Auto play stops and scrolling returns with the click itself, before the clock moves. Hiding
    // the cover takes the fade, so that is checked after the wait.
    EXPECT_FALSE(page->autoPlay_toggle->isOn());
    EXPECT_TRUE(page->loopListView->scroll->vertical);
    screen.f.app.advance(kCoverSeconds);
    EXPECT_FALSE(shown(page->Cover_GameWordList));
    EXPECT_FALSE(shown(page->blackCover_GO));
}

TEST(GameMenuBosses, BeatenBossesShowInColourTheOthersInGreyAndTheIslandsOwnIsDescribed) {
    GameMenuScreen screen;
    // Set before the window opens. With 2 here, bosses 0 and 1 count as beaten and appear in
    // colour, and those from 2 on in grey.
    GameManager::openedIslandIndex = 2;
    Page_GameMenu* page = screen.open(1);
    ASSERT_NE(page, nullptr);
    page->Button_OpenBosses->click();
    screen.f.app.step(2);
    auto* bosses = page->Window_Bosses->getComponent<Window_Bosses>();
    ASSERT_NE(bosses, nullptr);
    // A boss shows either its colour or its grey picture, not both. The description follows the
    // island of the menu, 1 here, and not the number beaten.
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(shown(bosses->BossColor[i]), i < 2) << i;
        EXPECT_EQ(shown(bosses->BossGrey[i]), i >= 2) << i;
        EXPECT_EQ(shown(bosses->BossDescriptions[i]), i == 1) << i;
    }
}

TEST(GameMenuPages, TheUpgradeButtonsOpenTheUpgradePageTheSecondOnItsThirdTab) {
    // A new screen for each button brings a new counter, so the count at the end is 1 in both
    // rounds.
    for (const bool second : {false, true}) {
        GameMenuScreen screen;
        Page_GameMenu* page = screen.open(0, "gamemenu");
        ASSERT_NE(page, nullptr);
        (second ? page->openPageButton_Upgrade2 : page->openPageButton_Upgrade)->click();
        // The tab is chosen by the click, before the page exists, so it can be checked without a
        // wait. Tabs count from 0, which makes the third one 2.
        EXPECT_EQ(SwitchController::OpenPage, second ? 2 : 0);
        screen.f.app.advance(kPageChangeSeconds);
        EXPECT_EQ(screen.built("PagePrefab_Upgrade"), 1);
    }
}

}  // namespace
