#pragma once
// The tug-of-war page: after a count-down the learner completes words by tapping their missing
// letters, each right letter sending a heart that pulls the rope towards the learner, while the
// computer pulls steadily the other way; the rope's offset decides the game. The rules are
// TugOfWarRules; this page turns them into hearts, rope moves, a parallax scene and windows.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "rewards/TugOfWarRules.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class Object;
}  // namespace engine

class Page_TugOfWar : public engine::Component {
public:
    /// The page in play, for tests and tools.
    static inline engine::Handle<Page_TugOfWar> me;

    static constexpr int distance_Win = TugOfWarRules::distance_Win;
    static constexpr int Distance_Small = TugOfWarRules::Distance_Small;
    static constexpr int Distance_Medium = TugOfWarRules::Distance_Medium;
    static constexpr int Distance_Big = TugOfWarRules::Distance_Big;
    static constexpr int time_showCloseButton = TugOfWarRules::StartingCloseCount;

    // Words: the clue shown and the English word, same order and count.
    std::vector<std::string> Questions;
    std::vector<std::string> Answers;

    // Letter play.
    std::vector<engine::Handle<engine::Button>> CharButtons;
    std::vector<engine::Handle<engine::Label>> CharButtonTexts;
    engine::Handle<engine::Object> CharParent;
    std::vector<engine::Handle<engine::Object>> CharsGO;
    std::vector<engine::Handle<engine::Label>> CharsText;
    engine::Handle<engine::Label> QuestionText;
    engine::Handle<engine::Button> SkipButton;
    engine::Handle<engine::Object> SkipButtonCoverGO;
    engine::Handle<engine::Object> ButtonCoverGO;
    engine::Handle<engine::Image> ButtonCoverImage;
    /// The button last tapped right, set in play.
    engine::Handle<engine::Object> CurrentCharButtonTrans;

    // Rope and scene.
    engine::Handle<engine::Object> theStuff;
    float theStuff_x = 0;
    /// The parallax layers, farthest first.
    std::vector<engine::Handle<engine::Object>> Layers;
    engine::Handle<engine::Object> Trans_Me;
    engine::Handle<engine::Object> Trans_Enemy;
    engine::Handle<engine::Object> HeartTrans;
    engine::Handle<engine::Object> HeartParentTrans;
    /// Carry the computer's timer and the win count-down timer.
    engine::Handle<engine::Object> c1;
    engine::Handle<engine::Object> c6;

    // Windows and buttons.
    engine::Handle<engine::Object> StartWindowGO;
    engine::Handle<engine::Button> startButton;
    engine::Handle<engine::Object> CountDownTrans;
    engine::Handle<engine::Label> CountDownText;
    engine::Handle<engine::Button> pauseButton;
    engine::Handle<engine::Object> PauseWindowGO;
    engine::Handle<engine::Button> resumeButton;
    engine::Handle<engine::Object> LostWindowGO;
    engine::Handle<engine::Button> LostQuitButton;
    engine::Handle<engine::Object> WinWindowGO;
    engine::Handle<engine::Label> Text_ShowCloseButtonTime;
    engine::Handle<engine::Object> CloseButton_Image_GO;
    engine::Handle<engine::CanvasGroup> CloseButton_Image_CG;
    engine::Handle<engine::Button> Button_CloseGame_GameWinWindow;
    engine::Handle<engine::CanvasGroup> Button_CloseGame_GameWinWindow_CG;
    std::vector<engine::Handle<engine::Button>> closeButtons;

    /// The rules of the game in play; empty until the page starts.
    const TugOfWarRules* rules() const { return rules_.get(); }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void CountDown();
    void StartGame();
    void ComputerPull();
    void SetQuestion();
    void ShowSetup(const TugOfWarRules::Setup& setup);
    void TapLetter(int button);
    void OnSkip();
    void FinishWord();
    /// A heart flies from `from` to `to`; when it lands the rope moves by the pull.
    void SendHeart(engine::Object* from, engine::Object* to, bool forLearner, int units);
    void MoveRope();
    void Judge(TugOfWarRules::Verdict verdict);
    void ShowWin();
    void CloseCountStep();
    void Pause();
    void Resume();

    std::unique_ptr<TugOfWarRules> rules_;
};
