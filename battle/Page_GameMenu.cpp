/*
 * Runs the menu before a battle in two steps: the first picks a level, the second the heroes, the
 * super power and the card, and StartBattle opens the battle once the hero count and the word list
 * allow it. The start method fills the page from Page_Index, Data_Level and TheGameData, while
 * delayed callbacks settle which step shows and which pass feedback plays. Choices are written to
 * TheGameData as they are made, and onDestroy has them saved. Steps change under a white flash and
 * covers under a black one, both swapping the objects while the screen is hidden.
 */
#include "battle/Page_GameMenu.hpp"

#include <algorithm>

#include "battle/LevelButtonScript.hpp"
#include "battle/TheGameData.hpp"
#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_Level.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/Log.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiTweens.hpp"
#include "learning/Item_Word.hpp"
#include "learning/Window_PassInfo.hpp"
#include "learning/WordAutoPlay.hpp"
#include "screens/LoopListView.hpp"
#include "screens/Page_Index.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/SwitchController.hpp"
#include "screens/UIController.hpp"

using engine::Tweens;
using engine::UiTweens;
using game_menu::PassFeedback;
using game_menu::Sign;
using screen_parts::setShown;

namespace {

/// The upgrade page's tab bar opens on its third tab when the menu's second upgrade button
/// opens it.
constexpr int UpgradeSuperPowerTab = 2;

void fadeMusicOut() {
    if (SoundManager::me) {
        SoundManager::me->FadeBGMvalue(0, Page_GameMenu::MusicFadeSeconds);
    }
}

/// The group to alpha at once, a zero-length fade on it where the next steps are chained.
engine::TweenRef groupAtOnce(engine::CanvasGroup* group, float alpha) {
    // A fade still running would write over the alpha set on the next line.
    Tweens::kill(group);
    group->alpha = alpha;
    return UiTweens::fade(group, alpha, 0);
}

// Without a chosen island this gives 0, and islandLevels gives 0 too, which makes InitLevelButtons
// hide all the level buttons.
int islandId() {
    return Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->id : 0;
}

int islandLevels() {
    return Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->total_courses : 0;
}

}  // namespace

Page_GameMenu::Page_GameMenu() = default;
Page_GameMenu::~Page_GameMenu() = default;

void Page_GameMenu::awake() {
    // Built before start runs, because PlayAllContent, which the toggle's listener calls, uses it
    // unchecked.
    autoPlay_ = std::make_unique<WordAutoPlay>(*this, loopListView, autoPlay_toggle);
    screen_parts::requireParts(*this, "Page_GameMenu",
                               {{"titleText", titleText},
                                {"IslandNameText", IslandNameText},
                                {"levelButtonScripts", levelButtonScripts},
                                {"Step1GO", Step1GO},
                                {"Step2GO", Step2GO},
                                {"Step1Trans", Step1Trans},
                                {"Step2Trans", Step2Trans},
                                {"Image_Transition_White", Image_Transition_White},
                                {"StartStep2Button", StartStep2Button},
                                {"CG_StartStep2Button", CG_StartStep2Button},
                                {"BackStep1Button", BackStep1Button},
                                {"openPageButton_GAME", openPageButton_GAME},
                                {"CG_StartGameButton", CG_StartGameButton},
                                {"closeButtons", closeButtons},
                                {"Toggles_SelectSoldier", Toggles_SelectSoldier},
                                {"LockSoldier_GO", LockSoldier_GO},
                                {"Window_SelectSoldierInfoGO", Window_SelectSoldierInfoGO},
                                {"Text_SoldierInfo", Text_SoldierInfo},
                                {"SPTrans", SPTrans},
                                {"NextSP_Button", NextSP_Button},
                                {"PrevSP_Button", PrevSP_Button},
                                {"NextSP_Button_CoverGO", NextSP_Button_CoverGO},
                                {"PrevSP_Button_CoverGO", PrevSP_Button_CoverGO},
                                {"Sign_Hero3_GO", Sign_Hero3_GO},
                                {"Sign_Hero4_GO", Sign_Hero4_GO},
                                {"Sign_Hero5_GO", Sign_Hero5_GO},
                                {"Sign_Weapon3_GO", Sign_Weapon3_GO},
                                {"Sign_Weapon4_GO", Sign_Weapon4_GO},
                                {"Sign_Weapon5_GO", Sign_Weapon5_GO},
                                {"Sign_Diamond_GO", Sign_Diamond_GO},
                                {"UnlockHero_Ani_GO", UnlockHero_Ani_GO},
                                {"Button_OpenBosses", Button_OpenBosses},
                                {"Window_Bosses", Window_Bosses},
                                {"Window_PassInfo_Script", Window_PassInfo_Script},
                                {"openPageButton_Upgrade", openPageButton_Upgrade},
                                {"openPageButton_Upgrade2", openPageButton_Upgrade2},
                                {"openCoverButton_WordList", openCoverButton_WordList},
                                {"openCoverButton_WordList_CG", openCoverButton_WordList_CG},
                                {"closeCoverButton_WordList", closeCoverButton_WordList},
                                {"Cover_GameWordList", Cover_GameWordList},
                                {"loopListView", loopListView},
                                {"autoPlay_toggle", autoPlay_toggle},
                                {"blackCover_GO", blackCover_GO},
                                {"blackCover_Image", blackCover_Image},
                                {"ChangeCardButton", ChangeCardButton},
                                {"card_text", card_text},
                                {"smokes", smokes},
                                {"CardGO", CardGO},
                                {"NoCardGO", NoCardGO},
                                {"AllCards", AllCards},
                                {"Cards", Cards},
                                {"CardCircles", CardCircles},
                                {"openCoverButton_MyCard", openCoverButton_MyCard},
                                {"Cover_MyCard", Cover_MyCard},
                                {"closeCoverButton_MyCard", closeCoverButton_MyCard}});
}

// The order matters: the level record is requested before ChooseLevel and InitLevelButtons read
// Data_Level, and the heroes are set up before ShowSign unlocks new ones.
void Page_GameMenu::start() {
    me = this;
    if (Page_Index::selectedIslandLevel) {
        IslandNameText->setText(Page_Index::selectedIslandLevel->name);
    }
    if (DataBaseScript::me) {
        DataBaseScript::me->SelectLevelRecord(islandId(), islandLevels(), false);
    }
    ChooseLevel();
    InitLevelButtons();
    ResetSteps();

    // Target-less: the step shown comes from where the learner came back from.
    ObjectInSceenInfo::getTweener(StepsHideDelay)->onComplete(this, [this] {
        Step1GO->setActive(false);
        Step2GO->setActive(false);
        // Runs in the same callback as the hiding, so one of the two steps is shown again at once.
        // It has to come last, or the hiding would undo its choice.
        ChooseStep();
    });
    ObjectInSceenInfo::getTweener(StepsShowDelay)->onComplete(this, [this] {
        Step1GO->setActive(true);
        Step2GO->setActive(true);
    });

    BindButtons();
    InitHeroes();
    RefreshSuperPowers();
    NextSP_Button->onClick.add(this, [this] { NextSP(); });
    PrevSP_Button->onClick.add(this, [this] { PrevSP(); });
    InitWordList();
    InitCard();
    // InitHeroes has already read which heroes are unlocked, so a hero unlocked here keeps its
    // lock on screen until StartStep2 takes it away.
    ShowSign();
    ObjectInSceenInfo::getTweener(PassFeedbackDelay)->onComplete(this, [this] {
        DecidePassFeedback();
    });
    UnlockHero_Ani_GO->setActive(false);
    Window_PassInfo_Script->object().setActive(false);
}

// Settles the chosen level and turns its toggle on. The choice rests on the previous one, on
// whether a level was newly passed, and on the island's progress.
void Page_GameMenu::ChooseLevel() {
    last_selected_course = game_menu::ChosenLevel(last_selected_course, is_new_passed,
                                                  islandLevels(), Data_Level::course_passed);
    // Written here as well as in the button's own listener, which is bound in that button's start
    // and may not be there yet; a level without a button has no toggle to report it at all.
    Data_Level::selected_course = last_selected_course;
    // Levels count from 1 and buttons from 0: level 3 is button 2. A level outside the list leaves
    // the toggles as they are.
    const int index = last_selected_course - 1;
    if (index >= 0 && index < static_cast<int>(levelButtonScripts.size())) {
        const auto& button = levelButtonScripts[static_cast<size_t>(index)];
        if (button->toggle) {
            button->toggle->setIsOn(true);
        }
    }
}

// Gives each button its level and hides those past the island's last one. With 8 levels, button 7
// becomes level 8 and gets the boss pictures, and button 8 would be level 9 and is hidden.
void Page_GameMenu::InitLevelButtons() {
    const int levels = islandLevels();
    const auto island = static_cast<size_t>(islandId());
    for (size_t i = 0; i < levelButtonScripts.size(); ++i) {
        LevelButtonScript& button = *levelButtonScripts[i];
        const int level = static_cast<int>(i) + 1;
        if (level > levels) {
            button.object().setActive(false);
            continue;
        }
        // The scores may be fewer than the buttons; a missing one counts as 0, no best time.
        const int score = i < Data_Level::scores.size() ? Data_Level::scores[i] : 0;
        if (level == levels) {
            // The pictures are indexed by island id. An id past the end gives an empty name, and
            // the button then shows its number in place of a boss.
            button.Init(level, score, island < boss_sprites.size() ? boss_sprites[island] : "",
                        island < boss_gray_sprites.size() ? boss_gray_sprites[island] : "");
        } else {
            button.Init(level, score, "", "");
        }
    }
}

void Page_GameMenu::ResetSteps() {
    PressFeedback::MoveLocalXAtOnce(Step1Trans.get(), 0);
    PressFeedback::MoveLocalXAtOnce(Step2Trans.get(), 0);
    CG_StartGameButton->alpha = 0;
    Image_Transition_White->object().setActive(false);
    // closeButtons must hold at least one entry, since front() on an empty vector is undefined.
    // The first one is the button that comes and goes with the steps, though BindButtons binds
    // them all.
    setShown(closeButtons.front(), true);
    BackStep1Button->object().setActive(false);
    openCoverButton_WordList->object().setActive(false);
    openCoverButton_WordList_CG->alpha = 0;
}

// Opens on step 2 when prevPage still names this menu, otherwise on step 1. A battle in between
// has put "GAME" there, so the learner returns to the choice of level.
void Page_GameMenu::ChooseStep() {
    if (UIController::prevPage == Constants::gamemenu) {
        // Back from a page that step 2 opened, such as the upgrade page.
        StartStep2();
        // The flash inside StartStep2 swaps the steps only once the white is full. Swapping them
        // here as well keeps step 1 from showing until then.
        Step1GO->setActive(false);
        Step2GO->setActive(true);
    } else {
        Step1GO->setActive(true);
        Step2GO->setActive(false);
        FlashToStep(false, QuickStepSeconds);
        ShowStep1Buttons(QuickStepSeconds, QuickStepSeconds);
    }
    // Set after the test above, which needs the old value. A page that leaves it alone brings the
    // learner back to step 2.
    UIController::prevPage = Constants::gamemenu;
}

// Fades the white in, swaps the steps while it covers them, then fades it out, each fade taking
// the given seconds. With 0.3 the swap comes at 0.3 seconds and the white is gone at 0.6.
void Page_GameMenu::FlashToStep(bool step2, float seconds) {
    engine::Image* white = Image_Transition_White.get();
    // Two flashes in quick succession would otherwise both drive the alpha of the same image.
    Tweens::kill(white);
    white->object().setActive(true);
    UiTweens::fade(white, 1, seconds)->onComplete(this, [this, white, step2, seconds] {
        Step1GO->setActive(!step2);
        Step2GO->setActive(step2);
        UiTweens::fade(white, 0, seconds)->onComplete(this, [white] {
            white->object().setActive(false);
        });
    });
}

// Turns the buttons back to their step-1 state. The word list button has its own fade time,
// because BackStep1 fades it at another pace than the rest.
void Page_GameMenu::ShowStep1Buttons(float seconds, float listFadeSeconds) {
    setShown(closeButtons.front(), true);
    BackStep1Button->object().setActive(false);
    engine::CanvasGroup* listButton = openCoverButton_WordList_CG.get();
    // A delayed fade-in from StartStep2 may still be waiting on this group and would bring the
    // button back.
    Tweens::kill(listButton);
    UiTweens::fade(listButton, 0, listFadeSeconds)->onComplete(this, [this] {
        openCoverButton_WordList->object().setActive(false);
    });
    // The step-2 button comes back once the white flash has turned.
    Tweens::kill(CG_StartStep2Button.get());
    // The delay equals the fade time, so with 0.3 the button appears between 0.3 and 0.6 seconds,
    // while the white fades out, provided FlashToStep was given the same seconds.
    UiTweens::fade(CG_StartStep2Button.get(), 1, seconds)->setDelay(seconds);
    StartStep2Button->object().setActive(true);
    Tweens::kill(CG_StartGameButton.get());
    UiTweens::fade(CG_StartGameButton.get(), 0, seconds)->onComplete(this, [this] {
        // Switched off at the end of the fade, since doing it at once would cut the fade short.
        openPageButton_GAME->object().setActive(false);
    });
    titleText->setText("選擇關卡");
}

// Moves to the choice of heroes and powers: swaps the buttons, then shows what has been unlocked
// since the page was set up. It runs from the step-2 button and also from ChooseStep, so it can't
// assume that step 1 was on screen before.
void Page_GameMenu::StartStep2() {
    FlashToStep(true, StepSeconds);
    setShown(closeButtons.front(), false);
    BackStep1Button->object().setActive(true);

    // The group may be halfway through a fade from ShowStep1Buttons. It's brought to full alpha
    // first, so that the fade-out starts from the same point each time.
    groupAtOnce(CG_StartStep2Button.get(), 1)->onComplete(this, [this] {
        UiTweens::fade(CG_StartStep2Button.get(), 0, StepSeconds)->onComplete(this, [this] {
            StartStep2Button->object().setActive(false);
        });
    });
    // The alpha goes to 0 before the button is activated, or it would appear for a moment at its
    // old alpha ahead of the delayed fade.
    groupAtOnce(CG_StartGameButton.get(), 0);
    openPageButton_GAME->object().setActive(true);
    UiTweens::fade(CG_StartGameButton.get(), 1, StepSeconds)->setDelay(StartButtonDelay);
    groupAtOnce(openCoverButton_WordList_CG.get(), 0);
    openCoverButton_WordList->object().setActive(true);
    UiTweens::fade(openCoverButton_WordList_CG.get(), 1, StepSeconds)->setDelay(StartButtonDelay);
    titleText->setText("英雄/武器");

    // One page start can unlock two heroes; the animation shows the last, and the other must
    // not stay behind its lock until the next visit.
    if (TheGameData::me) {
        // The index must fit all three lists, whose lengths may differ; entries beyond the
        // shortest are left alone.
        const auto& unlocked = TheGameData::me->Array_UnlockedSoldier;
        for (size_t i = 0;
             i < unlocked.size() && i < Toggles_SelectSoldier.size() && i < LockSoldier_GO.size();
             ++i) {
            if (unlocked[i]) {
                Toggles_SelectSoldier[i]->object().setActive(true);
                LockSoldier_GO[i]->setActive(false);
            }
        }
    }
    if (unlock_hero_index >= 0) {
        // The index is copied and then cleared, so a second visit to step 2 doesn't repeat the
        // animation, while the delayed callback still knows the hero.
        const auto hero = static_cast<size_t>(unlock_hero_index);
        unlock_hero_index = -1;
        if (hero < Toggles_SelectSoldier.size()) {
            Toggles_SelectSoldier[hero]->object().setActive(true);
        }
        if (hero < LockSoldier_GO.size()) {
            LockSoldier_GO[hero]->setActive(false);
        }
        UnlockHero_Ani_GO->setActive(false);
        ObjectInSceenInfo::getTweener(UnlockAnimationDelay)->onComplete(this, [this, hero] {
            if (hero < Toggles_SelectSoldier.size()) {
                // The position is read when the delay ends and not now, so the animation lands
                // where the toggle stands by then.
                UnlockHero_Ani_GO->setPosition(Toggles_SelectSoldier[hero]->object().position());
            }
            UnlockHero_Ani_GO->setActive(true);
        });
    }
    if (unlock_weapon_index >= 0) {
        // The index serves only as a flag here: the refresh counts the powers anew and doesn't
        // need to know which weapon was added.
        unlock_weapon_index = -1;
        RefreshSuperPowers();
    }
}

void Page_GameMenu::BackStep1() {
    FlashToStep(false, StepSeconds);
    ShowStep1Buttons(StepSeconds, WordListButtonFadeOutSeconds);
}

void Page_GameMenu::BindButtons() {
    // The handlers capture the page's object, which openPage takes as the page being left.
    engine::Object* self = &object();
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [self] {
            fadeMusicOut();
            UIController::openPage(Constants::index, self, UIController::TransitionFadeBlack);
        });
    }
    openPageButton_GAME->onClick.add(this, [this] { StartBattle(); });
    StartStep2Button->onClick.add(this, [this] { StartStep2(); });
    BackStep1Button->onClick.add(this, [this] { BackStep1(); });
    Button_OpenBosses->onClick.add(this, [this] { Window_Bosses->setActive(true); });
    openPageButton_Upgrade->onClick.add(this, [self] {
        UIController::openPage(Constants::upgrade, self, UIController::TransitionFadeBlack);
    });
    openPageButton_Upgrade2->onClick.add(this, [self] {
        // Has to be set before the page opens, as the tab bar picks its first tab from it. The
        // plain upgrade button leaves it untouched.
        SwitchController::OpenPage = UpgradeSuperPowerTab;
        UIController::openPage(Constants::upgrade, self, UIController::TransitionFadeBlack);
    });
}

// Shows either the toggle or the lock for each hero and restores the earlier choice. Without game
// data, or past the end of the unlocked list, a hero counts as locked and its toggle is off.
void Page_GameMenu::InitHeroes() {
    TheGameData* data = TheGameData::me.get();
    for (size_t i = 0; i < Toggles_SelectSoldier.size(); ++i) {
        engine::Toggle& toggle = *Toggles_SelectSoldier[i];
        const bool unlocked = data != nullptr && i < data->Array_UnlockedSoldier.size() &&
                              data->Array_UnlockedSoldier[i];
        toggle.object().setActive(unlocked);
        if (i < LockSoldier_GO.size()) {
            LockSoldier_GO[i]->setActive(!unlocked);
        }
        // The unlocked test comes first: it keeps a null data from being read, and turns off a
        // hero that was chosen but is locked. Array_SelectedSoldier must be at least as long as
        // Array_UnlockedSoldier, as its index isn't checked here.
        toggle.setIsOn(unlocked && data->Array_SelectedSoldier[i]);
    }
    // Bound only now, so that setting them up writes nothing back.
    for (size_t i = 0; i < Toggles_SelectSoldier.size(); ++i) {
        Toggles_SelectSoldier[i]->onValueChanged.add(this, [i](bool on) {
            if (TheGameData::me && i < TheGameData::me->Array_SelectedSoldier.size()) {
                TheGameData::me->Array_SelectedSoldier[i] = on;
            }
        });
    }
}

// Hands the stored choice and the present number of powers to the strip, then takes back the
// position the strip settled on. Without game data the strip stays as it was.
void Page_GameMenu::RefreshSuperPowers() {
    TheGameData* data = TheGameData::me.get();
    if (data != nullptr) {
        strip_.Refresh(data->Selected_SuperPower, data->NumOfSP());
        // The battle plays the power the strip shows.
        data->Selected_SuperPower = strip_.which();
    }
    SP_Which = strip_.which();
    SP_Total = strip_.total();
    ShowSPStrip(false);
}

void Page_GameMenu::ShowSPStrip(bool animated) {
    engine::Object* strip = SPTrans.get();
    // The strip moves left by one spacing for each power: with power 2 chosen it stands at -2
    // times SPSpacing, which brings the third picture to the origin.
    const float x = -SPSpacing * static_cast<float>(SP_Which);
    Tweens::kill(strip);
    if (animated) {
        Tweens::moveLocalX(strip, x, SPSlideSeconds);
    } else {
        PressFeedback::MoveLocalXAtOnce(strip, x);
    }
    // Each arrow and its cover are opposites, so one of the two fills the place at either end of
    // the strip.
    PrevSP_Button->object().setActive(strip_.prevShown());
    PrevSP_Button_CoverGO->setActive(!strip_.prevShown());
    NextSP_Button->object().setActive(strip_.nextShown());
    NextSP_Button_CoverGO->setActive(!strip_.nextShown());
}

void Page_GameMenu::NextSP() {
    // At the end of the strip Next reports false and nothing changes, neither the stored power nor
    // the picture.
    if (!strip_.Next()) {
        return;
    }
    SP_Which = strip_.which();
    if (TheGameData::me) {
        TheGameData::me->Selected_SuperPower = SP_Which;
    }
    ShowSPStrip(true);
}

// The mirror of NextSP: it stops at the strip's other end and stores the new power before sliding.
void Page_GameMenu::PrevSP() {
    if (!strip_.Prev()) {
        return;
    }
    SP_Which = strip_.which();
    if (TheGameData::me) {
        TheGameData::me->Selected_SuperPower = SP_Which;
    }
    ShowSPStrip(true);
}

void Page_GameMenu::InitWordList() {
    Cover_GameWordList->setActive(false);
    if (DataBaseScript::me) {
        DataBaseScript::me->SelectEnglishContentForGame();
    }
    openCoverButton_WordList->onClick.add(this, [this] { OpenWordList(); });
    autoPlay_toggle->onValueChanged.add(this, [this](bool on) {
        // The auto-play scrolls the list itself; a finger would fight it.
        if (loopListView->scroll) {
            loopListView->scroll->vertical = !on;
        }
        PlayAllContent(on);
    });
    closeCoverButton_WordList->onClick.add(this, [this] { CloseWordList(); });
}

void Page_GameMenu::InitCard() {
    // -1 stands for no chosen card, so there is nothing to check.
    if (TheGameData::me && TheGameData::me->Selected_Card != -1) {
        TheGameData::me->CheckCard();
    }
    ShowCard();
    ChangeCardButton->onClick.add(this, [this] { ChangeCard(); });
    Cover_MyCard->setActive(false);
    openCoverButton_MyCard->onClick.add(this, [this] { ThroughBlack(Cover_MyCard, true); });
    closeCoverButton_MyCard->onClick.add(this, [this] { ThroughBlack(Cover_MyCard, false); });
}

// Shows the chosen card with its name and level circles, or the no-card object. InitCard and
// ChangeCard both call it after CheckCard, so it displays the index as that call left it.
void Page_GameMenu::ShowCard() {
    if (!enabled()) {
        return;
    }
    TheGameData* data = TheGameData::me.get();
    const bool hasCard = data != nullptr && data->HasCard();
    CardGO->setActive(hasCard);
    NoCardGO->setActive(!hasCard);
    // All pictures go off first, so the former card's picture doesn't stay beside the new one.
    for (const auto& card : Cards) {
        card->setActive(false);
    }
    if (!hasCard) {
        return;
    }
    const auto [type, level] = data->GetCardData();
    card_text->setText(game_menu::CardName(type));
    // A type without a picture still gets its name set, but the whole group of cards is hidden.
    if (type >= 0 && type < static_cast<int>(Cards.size())) {
        Cards[static_cast<size_t>(type)]->setActive(true);
        AllCards->setActive(true);
    } else {
        AllCards->setActive(false);
    }
    for (size_t i = 0; i < CardCircles.size(); ++i) {
        // The first circles up to the level are filled: at level 2 with three circles, circles 0
        // and 1 are round and circle 2 is an outline.
        CardCircles[i]->picture = static_cast<int>(i) < level ? round_sprite : round_outline_sprite;
    }
}

// Steps to the next card and plays the smoke over it. The card itself changes at once, while each
// puff runs two chains side by side: one grows and then shrinks it, the other carries it across in
// two moves.
void Page_GameMenu::ChangeCard() {
    PressFeedback::PlayEffect("woosh01");
    if (TheGameData::me) {
        // From -1, no card, this gives 0, the first index. No upper limit is applied here, so
        // CheckCard has to see the new index before ShowCard reads it.
        TheGameData::me->Selected_Card += 1;
        TheGameData::me->CheckCard();
    }
    ShowCard();
    for (const auto& puff : smokes) {
        engine::Object* o = puff.get();
        // Pressing again before the smoke is over restarts it; the old tweens would pull against
        // the new ones.
        Tweens::kill(o);
        o->setLocalScale({SmokeStartScale, SmokeStartScale, 1});
        Tweens::scaleTo(o, {SmokeScale, SmokeScale, 1}, SmokeGrowSeconds)
            ->setDelay(SmokeGrowDelay)
            .setEase(engine::Ease::OutBack)
            .onComplete(this, [o] {
                Tweens::scaleTo(o, {0, 0, 1}, SmokeShrinkSeconds)->setDelay(SmokeShrinkDelay);
            });
        PressFeedback::MoveLocalXAtOnce(o, SmokeStartX);
        Tweens::moveLocalX(o, SmokeMidX, SmokeMoveSeconds)
            ->setDelay(SmokeMoveDelay)
            .onComplete(this, [o] { Tweens::moveLocalX(o, SmokeEndX, SmokeLastMoveSeconds); });
    }
}

void Page_GameMenu::ShowSign() {
    for (const auto& sign : {Sign_Hero3_GO, Sign_Hero4_GO, Sign_Hero5_GO, Sign_Weapon3_GO,
                             Sign_Weapon4_GO, Sign_Weapon5_GO, Sign_Diamond_GO}) {
        sign->setActive(false);
    }
    TheGameData* data = TheGameData::me.get();
    if (data == nullptr) {
        return;
    }
    // The plan is complete before anything is unlocked, so the unlock calls below, which change
    // the game data it was made from, can't affect its signs.
    const game_menu::UnlockPlan plan =
        game_menu::PlanUnlocks(islandId(), Data_Level::course_passed, data->Array_UnlockedSoldier,
                               data->Array_UnlockedWeapon);
    for (const Sign sign : plan.signs) {
        SignOf(sign)->setActive(true);
    }
    for (const int hero : plan.heroes) {
        data->UnlockSoldier(hero);
    }
    for (const int weapon : plan.weapons) {
        data->UnlockWeapon(weapon);
    }
}

// ShowSign uses the result unchecked, so a new Sign value that a plan can hold needs its own case
// here; the null after the switch would not do.
engine::Handle<engine::Object> Page_GameMenu::SignOf(Sign sign) const {
    switch (sign) {
        case Sign::Hero3:
            return Sign_Hero3_GO;
        case Sign::Hero4:
            return Sign_Hero4_GO;
        case Sign::Hero5:
            return Sign_Hero5_GO;
        case Sign::Weapon3:
            return Sign_Weapon3_GO;
        case Sign::Weapon4:
            return Sign_Weapon4_GO;
        case Sign::Weapon5:
            return Sign_Weapon5_GO;
    }
    return nullptr;
}

// Picks a single reaction to the last battle. Of the branches here, the pass animation clears the
// pass state itself; the ones that open a window leave it set.
void Page_GameMenu::DecidePassFeedback() {
    const int island = islandId();
    switch (game_menu::ChoosePassFeedback(last_passed_course, is_new_passed, is_new_passed_boss,
                                          island)) {
        case PassFeedback::None:
            return;
        case PassFeedback::IslandInfo:
            engine::Log::debug("ShowAllPassedInfo");
            Window_PassInfo_Script->OpenInfo(island, false);
            return;
        case PassFeedback::HeroUnlockInfo:
            engine::Log::debug("ShowHeroUnlockInfo");
            Window_PassInfo_Script->OpenHeroUnlockInfo(island, last_passed_course);
            return;
        case PassFeedback::WeaponUnlockInfo:
            engine::Log::debug("ShowWeaponUnlockInfo");
            Window_PassInfo_Script->OpenWeaponUnlockInfo(island, last_passed_course);
            return;
        case PassFeedback::PassAnimation:
            engine::Log::debug("ShowPassAnimation");
            ShowPassAnimation();
            return;
    }
}

void Page_GameMenu::ShowPassAnimation() {
    const int index = last_passed_course - 1;
    if (index >= 0 && index < static_cast<int>(levelButtonScripts.size()) &&
        levelButtonScripts[static_cast<size_t>(index)]) {
        LevelButtonScript& button = *levelButtonScripts[static_cast<size_t>(index)];
        // The flags are read before the reset below, which also happens when no button fits the
        // level, so the same pass isn't played twice.
        if (is_new_passed) {
            button.Pass_NewAnimation();
        } else {
            button.Pass_OldAnimation();
        }
    }
    last_passed_course = -1;
    is_new_passed = false;
    is_new_passed_boss = false;
}

// Counts the chosen heroes and also copies the toggles into the game data, so the stored choice
// matches the screen even when StartBattle then refuses the count.
int Page_GameMenu::NumOfSoldiers() {
    int chosen = 0;
    for (size_t i = 0; i < Toggles_SelectSoldier.size(); ++i) {
        const bool on = Toggles_SelectSoldier[i]->isOn();
        if (TheGameData::me && i < TheGameData::me->Array_SelectedSoldier.size()) {
            TheGameData::me->Array_SelectedSoldier[i] = on;
        }
        chosen += on ? 1 : 0;
    }
    return chosen;
}

void Page_GameMenu::ShowNotice(const std::string& text) {
    Text_SoldierInfo->setText(text);
    Window_SelectSoldierInfoGO->setActive(true);
}

void Page_GameMenu::StartBattle() {
    if (const auto notice =
            game_menu::HeroCountNotice(NumOfSoldiers(), minSoldierNumber, maxSoldierNumber)) {
        ShowNotice(*notice);
        return;
    }
    // A battle without words would have no question to ask.
    if (!TheGameData::me || TheGameData::me->QuestionAnswerList.empty()) {
        ShowNotice(NoWordsNotice);
        return;
    }
    // Comes after both checks, so a refused start leaves the music playing.
    fadeMusicOut();
    UIController::openPage(Constants::GAME, &object(), UIController::TransitionRoundMask);
}

// Darkens the screen, shows or hides the cover while it is black, then clears it after a pause.
// The callback holds its own copy of the handle, as it runs long after this call has returned.
void Page_GameMenu::ThroughBlack(const engine::Handle<engine::Object>& cover, bool show) {
    engine::Image* black = blackCover_Image.get();
    Tweens::kill(black);
    blackCover_GO->setActive(true);
    UiTweens::fade(black, 1, BlackInSeconds)->onComplete(this, [this, black, cover, show] {
        setShown(cover, show);
        UiTweens::fade(black, 0, BlackOutSeconds)->setDelay(BlackOutDelay).onComplete(this, [this] {
            blackCover_GO->setActive(false);
        });
    });
}

// Shows the word list and fills it on the first opening. Later openings reuse the rows, so words
// that change while the page is up don't alter the count given to the list.
void Page_GameMenu::OpenWordList() {
    ThroughBlack(Cover_GameWordList, true);
    if (GameManager::me) {
        GameManager::me->soundButtonIndex = -1;
    }
    if (listSetUp_) {
        return;
    }
    // Set before the delay, so that closing and reopening within it doesn't schedule a second
    // set-up.
    listSetUp_ = true;
    ObjectInSceenInfo::getTweener(ListSetUpDelay)->onComplete(this, [this] {
        const int count =
            TheGameData::me ? static_cast<int>(TheGameData::me->QuestionAnswerList.size()) : 0;
        // The list belongs to this page and dies with it.
        loopListView->setUp(count, [this](engine::RecyclingListView& list, int index) {
            return OnGetItemByIndex(list, index);
        });
        loopListView->TovoRefreshAllShownItem();
    });
}

void Page_GameMenu::CloseWordList() {
    // Turning the toggle off runs its listener, which stops the auto-play and lets the finger
    // scroll the list again.
    autoPlay_toggle->setIsOn(false);
    ThroughBlack(Cover_GameWordList, false);
}

engine::ListViewRow* Page_GameMenu::OnGetItemByIndex(engine::RecyclingListView& listView,
                                                     int index) {
    if (!TheGameData::me) {
        return nullptr;
    }
    return Item_Word::RowFor(listView, TheGameData::me->QuestionAnswerList, index);
}

void Page_GameMenu::PlayAllContent(bool isOn) {
    autoPlay_->PlayAllContent(isOn);
}

void Page_GameMenu::StopPlayAllContent() {
    autoPlay_->StopPlayAllContent();
}

void Page_GameMenu::onDestroy() {
    // The choices made on this page are saved together when it goes, whichever button leads away
    // from it.
    if (TheGameData::me) {
        TheGameData::me->SaveSelectedData();
    }
    // Null when awake has not run.
    if (autoPlay_) {
        StopPlayAllContent();
    }
}
