#pragma once
// The battle-preparation menu of one island, in two steps on one page: step 1 chooses the level
// (a row of level buttons with their best times, the boss on the last), step 2 the heroes, the
// super power and the card, shows the battle's words and starts the battle. It also shows the
// feedback of the last won battle and grants the unlocks the island's progress has earned. The
// pass feedback statics are left by the progress rules after a won battle and shown and cleared
// by the menu when it next starts.

#include <memory>
#include <string>
#include <vector>

#include "battle/GameMenuRules.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "engine/ui/ListViewRow.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RecyclingListView;
class Toggle;
}  // namespace engine
class LevelButtonScript;
class LoopListView;
class Window_PassInfo;
class WordAutoPlay;

class Page_GameMenu : public engine::Component {
public:
    // Target-less delays of the page start.
    static constexpr float StepsHideDelay = 0.05f;
    static constexpr float StepsShowDelay = 0.1f;
    static constexpr float PassFeedbackDelay = 0.25f;
    // Step changes: the quick one of a page start and the one of a tap.
    static constexpr float QuickStepSeconds = 0.05f;
    static constexpr float StepSeconds = 0.2f;
    static constexpr float StartButtonDelay = 0.225f;
    static constexpr float WordListButtonFadeOutSeconds = 0.25f;
    static constexpr float UnlockAnimationDelay = 0.3f;
    /// The super-power pictures stand this far apart on their strip.
    static constexpr float SPSpacing = 275;
    static constexpr float SPSlideSeconds = 0.25f;
    // Covers: through black.
    static constexpr float BlackInSeconds = 0.25f;
    static constexpr float BlackOutDelay = 0.4f;
    static constexpr float BlackOutSeconds = 0.3f;
    static constexpr float ListSetUpDelay = 0.5f;
    static constexpr float MusicFadeSeconds = 1;
    // The smoke puffs of a card change: they swell, drift right and vanish.
    static constexpr float SmokeStartScale = 0.2f;
    static constexpr float SmokeScale = 0.7f;
    static constexpr float SmokeGrowDelay = 0.02f;
    static constexpr float SmokeGrowSeconds = 0.17f;
    static constexpr float SmokeShrinkDelay = 0.2f;
    static constexpr float SmokeShrinkSeconds = 0.1f;
    static constexpr float SmokeStartX = 3;
    static constexpr float SmokeMidX = 80;
    static constexpr float SmokeEndX = 100;
    static constexpr float SmokeMoveDelay = 0.01f;
    static constexpr float SmokeMoveSeconds = 0.2f;
    static constexpr float SmokeLastMoveSeconds = 0.1f;

    /// The open menu page, set when it starts.
    static inline engine::Handle<Page_GameMenu> me;
    /// The level to highlight: the newly unlocked one, the one just replayed, or 1 after a boss;
    /// -1 for nothing to show.
    static inline int last_passed_course = -1;
    /// The battle unlocked a new level.
    static inline bool is_new_passed = false;
    /// The battle was the island's boss level, won for the first time.
    static inline bool is_new_passed_boss = false;
    /// The level the menu showed last; -1 makes it start from the island's own choice.
    static inline int last_selected_course = -1;
    /// The hero or super power just unlocked, shown with an animation when step 2 opens; -1 none.
    static inline int unlock_hero_index = -1;
    static inline int unlock_weapon_index = -1;

    /// The notice when the battle has no words to ask.
    static constexpr const char* NoWordsNotice = "要先通過課程，才有單字可以戰鬥歐！";

    int maxSoldierNumber = 3;
    int minSoldierNumber = 2;
    int SP_Which = 0;
    int SP_Total = 1;

    engine::Handle<engine::Label> titleText;
    engine::Handle<engine::Label> IslandNameText;
    /// At least as many as the island's levels; the ones beyond it are hidden.
    std::vector<engine::Handle<LevelButtonScript>> levelButtonScripts;
    /// Per island id: the boss picture and its grey version.
    std::vector<std::string> boss_sprites;
    std::vector<std::string> boss_gray_sprites;

    engine::Handle<engine::Object> Step1GO, Step2GO;
    engine::Handle<engine::Object> Step1Trans, Step2Trans;
    engine::Handle<engine::Image> Image_Transition_White;
    engine::Handle<engine::Button> StartStep2Button;
    engine::Handle<engine::CanvasGroup> CG_StartStep2Button;
    engine::Handle<engine::Button> BackStep1Button;
    engine::Handle<engine::Button> openPageButton_GAME;
    engine::Handle<engine::CanvasGroup> CG_StartGameButton;
    /// The first one is the visible back button of step 1.
    std::vector<engine::Handle<engine::Button>> closeButtons;

    /// Hero index 0 to 4.
    std::vector<engine::Handle<engine::Toggle>> Toggles_SelectSoldier;
    std::vector<engine::Handle<engine::Object>> LockSoldier_GO;
    engine::Handle<engine::Object> Window_SelectSoldierInfoGO;
    engine::Handle<engine::Label> Text_SoldierInfo;

    engine::Handle<engine::Object> SPTrans;
    engine::Handle<engine::Button> NextSP_Button, PrevSP_Button;
    engine::Handle<engine::Object> NextSP_Button_CoverGO, PrevSP_Button_CoverGO;

    engine::Handle<engine::Object> Sign_Hero3_GO, Sign_Hero4_GO, Sign_Hero5_GO;
    engine::Handle<engine::Object> Sign_Weapon3_GO, Sign_Weapon4_GO, Sign_Weapon5_GO;
    engine::Handle<engine::Object> Sign_Diamond_GO;
    /// Carries the hero-unlock animation, which plays when it is shown.
    engine::Handle<engine::Object> UnlockHero_Ani_GO;

    engine::Handle<engine::Button> Button_OpenBosses;
    engine::Handle<engine::Object> Window_Bosses;
    engine::Handle<Window_PassInfo> Window_PassInfo_Script;
    engine::Handle<engine::Button> openPageButton_Upgrade, openPageButton_Upgrade2;

    engine::Handle<engine::Button> openCoverButton_WordList;
    engine::Handle<engine::CanvasGroup> openCoverButton_WordList_CG;
    engine::Handle<engine::Button> closeCoverButton_WordList;
    engine::Handle<engine::Object> Cover_GameWordList;
    engine::Handle<LoopListView> loopListView;
    engine::Handle<engine::Toggle> autoPlay_toggle;
    engine::Handle<engine::Object> blackCover_GO;
    engine::Handle<engine::Image> blackCover_Image;

    engine::Handle<engine::Button> ChangeCardButton;
    engine::Handle<engine::Label> card_text;
    std::vector<engine::Handle<engine::Object>> smokes;
    engine::Handle<engine::Object> CardGO, NoCardGO;
    engine::Handle<engine::Object> AllCards;
    /// One picture per card type 0 to 3.
    std::vector<engine::Handle<engine::Object>> Cards;
    /// Three level marks, filled or outlined.
    std::vector<engine::Handle<engine::Image>> CardCircles;
    std::string round_sprite;
    std::string round_outline_sprite;
    // The card-choice cover.
    engine::Handle<engine::Button> openCoverButton_MyCard;
    engine::Handle<engine::Object> Cover_MyCard;
    engine::Handle<engine::Button> closeCoverButton_MyCard;

    Page_GameMenu();
    ~Page_GameMenu() override;

    /// Plays the level feedback of the last won battle and clears the feedback statics.
    void ShowPassAnimation();
    /// Redraws the card area from the chosen card.
    void ShowCard();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void ChooseLevel();
    void InitLevelButtons();
    void ResetSteps();
    void ChooseStep();
    void BindButtons();
    void InitHeroes();
    void RefreshSuperPowers();
    void NextSP();
    void PrevSP();
    void ShowSPStrip(bool animated);
    void InitWordList();
    void InitCard();
    void ChangeCard();
    void ShowSign();
    void DecidePassFeedback();

    void StartStep2();
    void BackStep1();
    /// The white flash of a step change: step 2 shown at its middle, or step 1.
    void FlashToStep(bool step2, float seconds);
    /// Back to step 1's buttons: the step-2 button fades in after seconds, over seconds.
    void ShowStep1Buttons(float seconds, float listFadeSeconds);
    void StartBattle();
    int NumOfSoldiers();
    void ShowNotice(const std::string& text);

    void OpenWordList();
    void CloseWordList();
    /// Black in, then the cover shown (or hidden), black out.
    void ThroughBlack(const engine::Handle<engine::Object>& cover, bool show);
    engine::ListViewRow* OnGetItemByIndex(engine::RecyclingListView& listView, int index);

    void PlayAllContent(bool isOn);
    void StopPlayAllContent();

    engine::Handle<engine::Object> SignOf(game_menu::Sign sign) const;

    game_menu::SuperPowerStrip strip_;
    /// The running auto-play of the word list, kept so that it can be stopped.
    std::unique_ptr<WordAutoPlay> autoPlay_;
    bool listSetUp_ = false;
};
