// The battle controller's super powers: the press of the power's button with its title and
// camera lock, the camera trips, and the five powers with their impacts, hits and effects.

#include <algorithm>
#include <string>
#include <vector>

#include "battle/SPCountDownScript.hpp"
#include "battle/SPRestartScript.hpp"
#include "battle/SoldierScript.hpp"
#include "battle/SuperPowerRules.hpp"
#include "battle/TheGame.hpp"
#include "data/DBManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiTweens.hpp"
#include "engine/world/CameraShake.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/UIController.hpp"

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;
using Rules = SuperPowerRules;

namespace {

// The power's title.
constexpr double TitleFadeDelay = 0.3;
constexpr double TitleFadeSeconds = 0.1;
constexpr double CameraLockSeconds = 2.75;
constexpr double TitleShrinkDelay = 1.3;
constexpr double TitleShrinkSeconds = 0.3;
constexpr double TitleOutDelay = 1.5;
constexpr double TitleOutSeconds = 0.05;

// Where the effects appear, and when the missile and the bomb land.
constexpr float MissileAhead = 1;
constexpr float MissileY = 0.75f;
constexpr float BombY = 0.6f;
constexpr float ImpactDelay = 1;

// The hits' numbers.
constexpr int NormalHit = -1;
constexpr int BombHit = 1;
constexpr float HitMoveBack = 1;
constexpr float HitFlash = 0.1f;
constexpr double ComboStepSeconds = 0.5;

// Holds what differs between the powers' shakes; ShakeRandomness is shared by all three.
struct Shake {
    double seconds;
    float strength;
    int vibrato;
    bool fadeOut;
};
constexpr float ShakeRandomness = 90;
constexpr Shake MissileShake{0.8, 0.5f, 50, true};
constexpr Shake BombShake{0.75, 0.5f, 24, true};
constexpr Shake ComboShake{1.25, 0.1f, 100, false};

// Gives null when there is no UIController or it holds no camera, so callers must check.
engine::Object* camera() {
    return UIController::me ? UIController::me->cameraTrans.get() : nullptr;
}

void shakeCamera(const Shake& s) {
    if (engine::Object* c = camera()) {
        engine::CameraShake::shake(c, s.seconds, s.strength, s.vibrato, ShakeRandomness, s.fadeOut);
    }
}

/// The units of a side as they stand now; a power's hits may change the list.
std::vector<engine::Handle<SoldierScript>> standing(
    const std::vector<engine::Handle<SoldierScript>>& side) {
    std::vector<engine::Handle<SoldierScript>> units;
    for (const auto& unit : side) {
        if (unit && Rules::StillStanding(*unit)) {
            units.push_back(unit);
        }
    }
    return units;
}

}  // namespace

void TheGame::pressSuperPower(int power) {
    // The ring covers the button while the power recharges, but the press asks the cool-down
    // itself: a tap that reaches the button early, or comes after the battle, does nothing.
    if (GameStatus != GameRunning || !SPRestartScript || !SPRestartScript->isReady()) {
        return;
    }
    // Healing makes no camera trip and leaves the camera free. The other powers lock it against
    // the learner's touch until the callback in showPowerTitle frees it.
    if (power != Rules::Heal) {
        canKillCameraMotion = false;
        setCameraTouch(false);
    }
    // Started before the power acts, so a second tap already meets a running cool-down.
    SPRestartScript->StartCountDown(static_cast<float>(time_superpower_restart));
    showPowerTitle();
    superPower(power);
}

// Counted from the press, the title fades in from 0.3 to 0.4 seconds, starts to shrink at 1.3 and
// fades out from 1.5 to 1.55. It is then switched off, before the shrink would end at 1.6. The
// camera lock outlasts it and ends at 2.75.
void TheGame::showPowerTitle() {
    Tweens::kill(SPTexts_CG.get());
    // This also drops the unlock still waiting from an earlier title, so the camera lock counts
    // from the latest press.
    Tweens::kill(SPTexts_GO.get());
    SPTexts_CG->alpha = 0;
    UiTweens::fade(SPTexts_CG.get(), 1, TitleFadeSeconds)->setDelay(TitleFadeDelay);
    // The last title was shrunk towards 0, so without this the next one would start too small to
    // see.
    SPTexts_GO->setLocalScale({1, 1, 1});
    SPTexts_GO->setActive(true);

    // The title's own timer, not one of the battle's: the pause does not hold the camera lock.
    Tweens::sequence(SPTexts_GO.get())
        ->appendInterval(0)
        .appendInterval(CameraLockSeconds)
        .appendCallback(this, [this] {
            canKillCameraMotion = true;
            setCameraTouch(true);
        });
    Tweens::scale(SPTexts_GO.get(), 0, TitleShrinkSeconds)
        ->setDelay(TitleShrinkDelay)
        .setEase(Ease::InBack);
    UiTweens::fade(SPTexts_CG.get(), 0, TitleOutSeconds)
        ->setDelay(TitleOutDelay)
        .onComplete(this, [this] { SPTexts_GO->setActive(false); });
}

// The landing runs on its own timer and not on the end of the camera's tween. A power therefore
// still takes effect when there is no camera to move.
void TheGame::cameraTrip(float x, float seconds, std::function<void()> landed) {
    if (engine::Object* c = camera()) {
        Tweens::moveLocalX(c, x, seconds);
    }
    ObjectInSceenInfo::getTweener(seconds)->onComplete(this, std::move(landed));
}

void TheGame::cameraTrip(float x, std::function<void()> landed) {
    engine::Object* c = camera();
    // Without a camera the trip counts as starting at its target, a distance of zero.
    const float from = c != nullptr ? c->localPosition().x : x;
    cameraTrip(x, Rules::TripSeconds(from, x), std::move(landed));
}

// Missile, bomb and combo strike only after the camera has arrived, while ice and healing act at
// once. The level is read here and carried along, so the impact uses the level at the time of the
// press.
void TheGame::superPower(int type) {
    if (Rules::Valid(type) == -1) {
        return;
    }
    const int level = DBManager::GetPlayerData(Rules::LevelKey(type));
    switch (type) {
        case Rules::Missile:
            cameraTrip(MaxPosition_enemy(), [this, level] {
                // The front is asked for again, as the enemies have moved during the trip. With
                // tower_positionX at 10, a front at -4 puts the missile at -5; a front at -9.5
                // would give -10.5 and is held at -10, so the missile does not land behind the
                // enemy's tower.
                const float x = std::max(MaxPosition_enemy() - MissileAhead, -tower_positionX);
                if (UIController::me) {
                    powerEffect(UIController::me->SP_Missile, {x, MissileY, 0});
                }
                ObjectInSceenInfo::getTweener(ImpactDelay)->onComplete(this, [this, level] {
                    missileImpact(level);
                });
            });
            break;
        case Rules::Bomb: {
            const auto tower = std::find_if(GO_List_enemy.begin(), GO_List_enemy.end(),
                                            [](const auto& unit) { return unit && unit->isTower; });
            if (tower == GO_List_enemy.end()) {
                return;
            }
            // The handle is copied out of the list, because action() may rebuild GO_List_enemy
            // before the bomb lands, and an iterator would not survive that.
            engine::Handle<SoldierScript> target = *tower;
            engine::Object* c = camera();
            const float from = c != nullptr ? c->localPosition().x : 0;
            cameraTrip(Rules::BombTripX(tower_positionX),
                       Rules::BombTripSeconds(from, tower_positionX), [this, target, level] {
                           if (UIController::me) {
                               powerEffect(UIController::me->SP_Bomb, {-tower_positionX, BombY, 0});
                           }
                           ObjectInSceenInfo::getTweener(ImpactDelay)
                               ->onComplete(this,
                                            [this, target, level] { bombImpact(target, level); });
                       });
            break;
        }
        case Rules::Ice: {
            const int seconds = Rules::IceSeconds(level);
            PressFeedback::PlayEffect("magic01");
            SPCountDownScript->StartCountDown(seconds);
            for (const auto& unit : standing(GO_List_enemy)) {
                // The tower takes no ice; only the units are frozen.
                if (!unit->isTower) {
                    unit->SetIce(true, static_cast<float>(seconds));
                }
            }
            // Enemies due meanwhile come that much later.
            Tweens::pause(c21.get());
            Tweens::pause(c22.get());
            // Both wave chains go on with the wait they had left. If a wave was due in 2 seconds
            // and the ice lasts 5, it comes 7 seconds after the press.
            PressFeedback::TimerOn(c23.get(), seconds)->onComplete(this, [this] {
                Tweens::play(c21.get());
                Tweens::play(c22.get());
            });
            // The ice has already taken effect, so the trip only shows the front and has nothing
            // to do on landing.
            cameraTrip(MaxPosition_enemy(), [] {});
            break;
        }
        case Rules::Combo:
            cameraTrip(MaxPosition_enemy(), [this, level] { comboHits(level); });
            break;
        case Rules::Heal: {
            const int amount = Rules::HealAmount(level);
            PressFeedback::PlayEffect("magic01");
            // Each unit still standing gets the full amount; it is not shared out among them.
            for (const auto& unit : standing(GO_List_me)) {
                unit->healed(static_cast<float>(amount));
                if (UIController::me) {
                    powerEffect(UIController::me->SP_Heal, unit->object().position());
                }
            }
            break;
        }
        default:
            break;
    }
}

// The targets are chosen at the impact and not at the launch, so enemies that joined in between
// can be hit, and those that fell are left out.
void TheGame::missileImpact(int level) {
    shakeCamera(MissileShake);
    UIController::Vibrate("HeavyImpact");
    PressFeedback::PlayEffect("explode_01");
    for (const auto& unit : standing(GO_List_enemy)) {
        // Tested again although standing() has just checked it, since an earlier hit in this loop
        // may have taken the unit away.
        if (!unit) {
            continue;
        }
        const int damage =
            Rules::MissileHit(*unit, unit->object().position().x, MaxPosition_enemy(), level);
        // An enemy with no damage is not attacked at all, so it is neither moved back nor made to
        // flash.
        if (damage > 0) {
            unit->attacked(static_cast<float>(damage), NormalHit, HitMoveBack, HitFlash);
        }
    }
}

// The tower may have fallen during the trip or the 1 second before the impact, so it is checked
// again. The shake, the vibration and the sound come either way.
void TheGame::bombImpact(engine::Handle<SoldierScript> tower, int level) {
    if (tower && Rules::StillStanding(*tower)) {
        tower->attacked(static_cast<float>(Rules::BombDamage(level)), BombHit, HitMoveBack,
                        HitFlash);
    }
    shakeCamera(BombShake);
    UIController::Vibrate("HeavyImpact");
    PressFeedback::PlayEffect("explode_01");
}

// Gives each enemy its own row of timers, spaced by ComboStepGap. The hit falls in onStart, when
// the delay is over, and not at the end of the 0.5 second timer: with a gap of 0.2 the hits would
// start at 0, 0.2 and 0.4. Enemies that join after the first hit are not included.
void TheGame::comboHits(int level) {
    const float damage = static_cast<float>(Rules::ComboDamage(level));
    for (const auto& unit : standing(GO_List_enemy)) {
        shakeCamera(ComboShake);
        for (int j = 0; j < Rules::ComboSteps; ++j) {
            PressFeedback::TimerOn(c7.get(), ComboStepSeconds)
                ->setDelay(Rules::ComboStepGap * static_cast<float>(j))
                .onStart(this, [this, unit, j, damage] {
                    // Comes before the test below, so the vibration also runs for steps from
                    // ComboHits on and for enemies that have already fallen.
                    UIController::Vibrate("LightImpact");
                    // An enemy that fell or went since the first hit takes nothing more.
                    if (j >= Rules::ComboHits || !unit || !Rules::StillStanding(*unit)) {
                        return;
                    }
                    if (UIController::me) {
                        powerEffect(UIController::me->SP_Series, unit->object().position());
                    }
                    unit->attacked(damage, NormalHit, HitMoveBack, HitFlash);
                });
        }
    }
}

// Only the picture depends on this call. With no parent or an empty resource name nothing appears,
// while the damage or healing done by the caller still counts.
void TheGame::powerEffect(const std::string& resource, engine::Vec3 at) {
    if (!UIController::me || !UIController::me->HitEffectParent || resource.empty()) {
        return;
    }
    if (engine::Object* effect = engine::ResourceCatalog::instantiate(
            resource, UIController::me->HitEffectParent.get())) {
        effect->setPosition(at);
    }
}
