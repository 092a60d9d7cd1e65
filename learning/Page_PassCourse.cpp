/*
 * Runs the reward scene after a lesson on several independent timers and lets the learner leave it
 * once. start reads the two static results, works out the gold and schedules the rest: the stars
 * grow in turn, the gold is granted shortly after the last of them, and the skip button and the
 * end of the music have timers of their own. Both exits go through Leave, which marks the page as
 * left only after the controller has really changed page. The results must be set before start
 * runs, because nothing here reads them later.
 */
#include "learning/Page_PassCourse.hpp"

#include <algorithm>
#include <string>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/Object.hpp"
#include "engine/Sequence.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/Button1Script.hpp"
#include "screens/MoneyScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/ScreenParts.hpp"
#include "screens/UIController.hpp"

using namespace PressFeedback;

namespace {

using screen_parts::setShown;

// The press feedback goes off this long after start. That is well before the earliest possible
// grant at 0.9 seconds, so GrantGold, which turns it on again, has the last word.
constexpr float kPressablePartDelay = 0.1f;
// Together with the star times below, this puts the grant 0.3 seconds after the last star is full
// size. With 3 stars the last one starts at 0.6 + 2 * 0.3 = 1.2 and ends at 1.5, and the gold
// follows at 0.9 + 3 * 0.3 = 1.8. A change to one of these times shifts that order.
constexpr float kGoldDelay = 0.9f;
constexpr float kGoldDelayPerStar = 0.3f;
// With 3 stars this comes before the gold at 1.8 seconds, so the learner can leave while the grant
// is still pending.
constexpr float kSkipDelay = 1.25f;
constexpr double kSkipFlashSeconds = 0.01;
constexpr float kSkipDimAlpha = 0.1f;
constexpr double kSkipFadeInSeconds = 1;
constexpr double kTreasureBoxDelay = 0.5;
constexpr double kTreasureBoxSeconds = 0.5;
constexpr double kFirstStarDelay = 0.6;
constexpr double kStarInterval = 0.3;
constexpr double kStarGrowSeconds = 0.3;
constexpr double kMusicOutDelay = 3.5;
constexpr float kMusicOutSeconds = 0.3f;
constexpr float kSkipMusicSeconds = 0.75f;
constexpr float kLotteryMusicSeconds = 0.2f;
/// Tags the page's own music timer among the tweens of its object.
constexpr const char* kMusicTimerTag = "Page_PassCourse";

const std::string kStarSound = "star_ding";
const std::string kPassSound = "positive_string";

void fadeMusicOut(float seconds) {
    if (SoundManager::me) {
        SoundManager::me->FadeBGMvalue(0, seconds);
    }
}

/// The prize-reel button's tap and its press feedback, on or off together.
void setLotteryUsable(Page_PassCourse& page, bool usable) {
    if (page.lotteryButton) {
        page.lotteryButton->interactable = usable;
    }
    if (page.lotteryButtonScript) {
        page.lotteryButtonScript->setEnabled(usable);
    }
}

// Having no selected book counts as not special, so skipping then leads to the course list.
bool isSpecialBookSelected() {
    return Page_Index::selectedBookLevel &&
           Constants::IsSpecialBook(Page_Index::selectedBookLevel->id);
}

}  // namespace

void Page_PassCourse::awake() {
    screen_parts::requireParts(*this, "Page_PassCourse",
                               {{"lotteryButton", lotteryButton},
                                {"lotteryButtonScript", lotteryButtonScript},
                                {"skipButtonGO", skipButtonGO},
                                {"skipButtonCG", skipButtonCG},
                                {"skipButton", skipButton},
                                {"goldText", goldText},
                                {"Stars", Stars},
                                {"Stars_Particles", Stars_Particles},
                                {"moneyScript", moneyScript},
                                {"treasureBoxTrans", treasureBoxTrans},
                                {"particle_money1", particle_money1},
                                {"particle_money2", particle_money2},
                                {"particle_spread", particle_spread},
                                {"particle_Confetti", particle_Confetti}});
}

void Page_PassCourse::start() {
    if (lotteryButton) {
        // The tap stays off until GrantGold has added the reward, so the reel is not entered from
        // here with the gold still missing.
        lotteryButton->interactable = false;
        lotteryButton->onClick.add(this, [this] { OnLottery(); });
    }
    ObjectInSceenInfo::getTweener(kPressablePartDelay)->onComplete(this, [this] {
        if (lotteryButtonScript) {
            lotteryButtonScript->setEnabled(false);
        }
    });

    if (skipButtonCG) {
        skipButtonCG->alpha = 0;
    }
    setShown(skipButtonGO, false);
    UIController::prevPage = "passcourse";
    if (skipButton) {
        skipButton->onClick.add(this, [this] { OnSkip(); });
    }

    for (const auto& star : Stars) {
        if (star) {
            star->setActive(false);
            // ShowStars grows an earned star from this zero size to 1. Stars that were not earned
            // stay inactive.
            star->setLocalScale({0, 0, 1});
        }
    }
    for (const auto& particles : Stars_Particles) {
        setShown(particles, false);
    }

    // For example, 2 stars and 10 right answers give 5 * 2 + 3 * 10 + 5 = 45. The amount is shown
    // at once and captured by the grant timer, so new values in the statics cannot change a
    // pending grant.
    const int reward = GoldReward(star_num, correct_num);
    if (goldText) {
        goldText->setText(std::to_string(reward));
    }

    // Free-running: the gold is granted even when the learner has already skipped away.
    ObjectInSceenInfo::getTweener(kGoldDelay + kGoldDelayPerStar * static_cast<float>(star_num))
        ->onComplete([self = engine::Handle<Page_PassCourse>(this), reward] {
            if (!self) {
                DBManager::IncreaseFunds(Constants::IGC_gold, reward);
                return;
            }
            self->GrantGold(reward);
        });

    ObjectInSceenInfo::getTweener(kSkipDelay)->onComplete(this, [this] { ShowSkipButton(); });

    if (treasureBoxTrans) {
        engine::Tweens::moveLocalY(treasureBoxTrans.get(), 0, kTreasureBoxSeconds)
            ->setDelay(kTreasureBoxDelay)
            .setEase(engine::Ease::OutBack);
    }

    ShowStars();
    PlayEffect(kPassSound);

    // The tag lets onDisable stop this timer without touching the other tweens of the object.
    TimerOn(&object(), kMusicOutDelay)->setTag(kMusicTimerTag).onComplete([] {
        fadeMusicOut(kMusicOutSeconds);
    });
}

void Page_PassCourse::onDisable() {
    // Without this, leaving within the first 3.5 seconds could let the timer fade out the music of
    // the next page.
    engine::Tweens::kill(&object(), kMusicTimerTag);
}

void Page_PassCourse::GrantGold(int reward) {
    // The display redraws from the store, so a page without a live one still adds to the store,
    // once, and only the effect on the page is left out.
    if (moneyScript && moneyScript->isActiveAndEnabled()) {
        moneyScript->AddGold(reward);
    } else {
        DBManager::IncreaseFunds(Constants::IGC_gold, reward);
    }
    setLotteryUsable(*this, true);
}

void Page_PassCourse::ShowSkipButton() {
    setShown(skipButtonGO, true);
    if (!skipButtonCG) {
        return;
    }
    engine::CanvasGroup* group = skipButtonCG.get();
    auto flash = engine::Tweens::sequence(group);
    // The button flashes to full in 0.01 seconds, drops to an alpha of 0.1 and then rises to full
    // over one second.
    flash->append(engine::UiTweens::fade(group, 1, kSkipFlashSeconds))
        .appendCallback([group] { group->alpha = kSkipDimAlpha; })
        .append(engine::UiTweens::fade(group, 1, kSkipFadeInSeconds));
}

void Page_PassCourse::ShowStars() {
    // A count above the number of star objects is cut to that number; zero or less shows no star.
    const int shownStars = std::min(star_num, static_cast<int>(Stars.size()));
    for (int i = 0; i < shownStars; ++i) {
        const engine::Handle<engine::Object> star = Stars[static_cast<size_t>(i)];
        if (!star) {
            continue;
        }
        engine::Handle<engine::Object> particles;
        if (i < static_cast<int>(Stars_Particles.size())) {
            particles = Stars_Particles[static_cast<size_t>(i)];
        }
        // Star i waits 0.6 + 0.3 * i seconds. It is made visible in onStart rather than here, so
        // that its sound and particles begin together with its growth.
        engine::Tweens::scale(star.get(), 1, kStarGrowSeconds)
            ->setDelay(kFirstStarDelay + kStarInterval * i)
            .setEase(engine::Ease::OutBack)
            .onStart([star, particles] {
                setShown(star, true);
                PlayEffect(kStarSound);
                setShown(particles, true);
            });
    }
}

void Page_PassCourse::OnSkip() {
    const std::string target = isSpecialBookSelected() ? "myword" : "courselist";
    // The record is written only when the page change took place, so repeated taps add nothing to
    // it.
    if (Leave(target, kSkipMusicSeconds)) {
        GameManager::SaveRecorod("Skip Pass", target);
    }
}

void Page_PassCourse::OnLottery() {
    Leave("lottery", kLotteryMusicSeconds);
}

bool Page_PassCourse::Leave(const std::string& page, float musicSeconds) {
    if (leaving_) {
        return false;
    }
    UIController::openPage(page, &object(), UIController::TransitionFadeBlack);
    // A page that is not built yet does not open: the learner stays here with both ways out.
    if (!UIController::me || UIController::me->nowPage != page) {
        return false;
    }
    // Set after the check above, so a failed change leaves the music playing and the next tap can
    // try again.
    leaving_ = true;
    fadeMusicOut(musicSeconds);
    return true;
}
