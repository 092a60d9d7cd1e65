#pragma once
// The pass page after a finished lesson: the stars earned appear one by one, the gold reward is
// counted into the purse, and the learner goes on to the prize reel or back to the course list.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class Object;
}  // namespace engine
class Button1Script;
class MoneyScript;

class Page_PassCourse : public engine::Component {
public:
    /// Set by the lesson before the page opens: stars kept (1 to 3) and right answers.
    static inline int star_num = 0;
    static inline int correct_num = 0;

    /// The gold granted for a lesson.
    static int GoldReward(int stars, int correct) { return 5 * stars + 3 * correct + 5; }

    // The prize-reel button and its pressable part.
    engine::Handle<engine::Button> lotteryButton;
    engine::Handle<Button1Script> lotteryButtonScript;
    engine::Handle<engine::Object> skipButtonGO;
    engine::Handle<engine::CanvasGroup> skipButtonCG;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<engine::Label> goldText;
    std::vector<engine::Handle<engine::Object>> Stars;
    std::vector<engine::Handle<engine::Object>> Stars_Particles;
    engine::Handle<MoneyScript> moneyScript;
    engine::Handle<engine::Object> treasureBoxTrans;
    engine::Handle<engine::Object> particle_money1, particle_money2, particle_spread,
        particle_Confetti;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;

private:
    void GrantGold(int reward);
    void ShowSkipButton();
    void ShowStars();
    void OnSkip();
    void OnLottery();
    /// Opens the page unless a change is already under way; whether it began.
    bool Leave(const std::string& page, float musicSeconds);

    /// Set by the first tap that leaves the page; later taps are ignored.
    bool leaving_ = false;
};
