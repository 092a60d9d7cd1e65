/*
 * Carries changes of a battle unit into the lane rules and plays the results on screen. Ticks,
 * hits, heals and burns go through ShowChange, which runs the change and passes the events it
 * recorded to Show; Show calls the display method of the unit named in the event, which need not
 * be the one that acted. start() fills the hit points, joins the unit to the rules and lists, and
 * lets action() work. Death runs from dieLater through die to destroyUnit, with timers between.
 * Freezing stands apart: SetIce pauses the unit's tweens and animator itself.
 */
#include "battle/SoldierScript.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "battle/BattleLooks.hpp"
#include "battle/EnemyWaves.hpp"
#include "battle/LaneEvent.hpp"
#include "battle/LaneRules.hpp"
#include "battle/TheGame.hpp"
#include "battle/TheGameData.hpp"
#include "battle/UnitStrength.hpp"
#include "data/DBManager.hpp"
#include "data/Data_Level.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "data/SoundManager.hpp"
#include "engine/Ease.hpp"
#include "engine/Random.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/SpriteTweens.hpp"
#include "screens/BubbleScript.hpp"
#include "screens/Page_Index.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

namespace {

constexpr engine::Color kBarFlash{255 / 255.0f, 212 / 255.0f, 230 / 255.0f, 1};
constexpr engine::Color kBarColor{231 / 255.0f, 97 / 255.0f, 144 / 255.0f, 1};
constexpr float kBarBackDelay = 0.15f;
constexpr float kBarBackSeconds = 0.2f;
constexpr float kLongFlash = 0.2f;
constexpr float kHealNumberRise = 2;
constexpr float kHeroSoulRise = 0.7f;
constexpr float kEnemySoulRise = 0.5f;
constexpr float kCameraLock = 7;
/// A super power's hit, and how far above the unit its effect shows.
constexpr int kSuperPowerHit = 1;
constexpr float kSuperPowerHitRise = 1;
constexpr float kCameraMinSeconds = 0.25f;
constexpr float kCameraSpeed = 10;
constexpr float kTowerCardSeconds = 0.3f;
constexpr float kTowerCardFly = 0.6f;

// Parts of a unit that a hit does not flash.
bool keepsLookWhenHit(std::string_view name) {
    return name == "ss" || name == "glow" || name == "eye_blink" || name == "Effect";
}

// These sprites take the flash material but not the flash colour, because showBar animates the
// bar's colour itself.
bool isBar(std::string_view name) {
    return name == "blood_base" || name == "blood_bar";
}

// Gives 0 when no island level is selected.
int islandPlayed() {
    return Page_Index::selectedIslandLevel ? Page_Index::selectedIslandLevel->id : 0;
}

void setShown(const engine::Handle<engine::Object>& part, bool shown) {
    if (part) {
        part->setActive(shown);
    }
}

}  // namespace

// Notes the length of the event list, runs the change, shows what was added and cuts the list
// back. With 3 events already there and 2 added, it shows indexes 3 and 4 and leaves 3 again. A
// nested call does the same with its own tail, so the outer loop finds its events untouched.
template <class Change>
void SoldierScript::ShowChange(LaneRules& rules, Change&& change) {
    const size_t first = rules.events().size();
    change();
    // Indexes, not iterators: showing an event may run further changes, which add their own.
    for (size_t i = first; i < rules.events().size(); ++i) {
        // Copied, so that the event stays valid if showing it makes the list grow.
        const LaneEvent event = rules.events()[i];
        Show(event);
    }
    rules.dropEventsFrom(first);
}

void SoldierScript::awake() {
    if (!screen_parts::requireParts(*this, "SoldierScript", {{"BubbleGO", BubbleGO}})) {
        return;
    }
    // The unit starts at zero size; start() grows it to 1.
    object().setLocalScale({0, 0, 0});
    for (auto* sprite : object().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprites.emplace_back(sprite);
        // Must stay in step with sprites: flash() reads both lists with the same index.
        spriteRoles_.push_back({keepsLookWhenHit(sprite->name()), isBar(sprite->name())});
    }
    setShown(iceGO, false);
    if (iceTrans) {
        const engine::Vec3 s = iceTrans->localScale();
        iceTrans->setLocalScale({s.x, 1, s.z});
    }
    if (isMe) {
        setShown(Card_Attack_GO, false);
        setShown(Card_Speed_GO, false);
    } else {
        setShown(eye_Smile, true);
    }
    setShown(burnedGO, false);
}

void SoldierScript::start() {
    engine::Tweens::scale(&object(), 1, GrowSeconds)->setEase(engine::Ease::OutBack);
    c1 = engine::Object::create("c1", &object());
    c2 = engine::Object::create("c2", &object());
    c3 = engine::Object::create("c3", &object());
    c4 = engine::Object::create("c4", &object());
    c5 = engine::Object::create("c5", &object());
    c6 = engine::Object::create("c6", &object());
    if (!isMe) {
        // Makes the speed negative whatever sign it was set with: 0.8 and -0.8 both become -0.8.
        move_speed = -std::fabs(move_speed);
    }
    setShown(healEffectGO, false);
    // Copies the total as it stands now, so an Init method or EnableDoubleBlood called before
    // start() also fills the added points, while a later change of the total does not refill the
    // unit.
    blood_current = blood_total;
    if (TheGame* game = TheGame::me.get()) {
        const engine::Vec3 p = object().position();
        // Taken before the join, so that the unit enters the rules with its place in the lane.
        laneX = p.x;
        laneY = p.y;
        game->Rules().join(*this);
        auto& list = isMe ? TheGame::GO_List_me : TheGame::GO_List_enemy;
        // The newest unit stands at the front of its side's list.
        list.insert(list.begin(), this);
        game->sortingGameObjects.emplace_back(this);
        game->SortingGameObjects();
    }
    // Has to be set before the call below, since action() returns at once while it is false.
    started_ = true;
    action();
    if (isBubble) {
        setShown(BubbleGO, true);
    }
    if (isAttackFast) {
        attact_frequence_cf = LaneRules::FastCycle(attact_frequence_cf);
    }
    if (isWalkFast) {
        move_speed += FastWalkBonus;
        if (anim) {
            anim->setSpeed(FastAnimationSpeed);
        }
    }
    // showCard switches the badge on only after its 0.5 second delay, so a badge asked for just
    // before start() is not lost here.
    setShown(CardGO, false);
    AlphaCard(0);
}

void SoldierScript::onDestroy() {
    // Destroyed without dying (the end of the battle, leaving the page): out of the lane.
    if (TheGame* game = TheGame::me.get()) {
        // A unit that died has already left through leaveLists, so the rules may get this call for
        // it a second time.
        game->Rules().leave(*this);
    }
}

// ---- Strength ----

void SoldierScript::Init_Soldier(int idx) {
    if (TheGame* game = TheGame::me.get()) {
        ++game->tmp_totalProduce;
    }
    // The key is built from the index: hero 2 reads "hero2_level".
    const int level = DBManager::GetPlayerData("hero" + std::to_string(idx) + "_level");
    const unit_strength::Strength s = unit_strength::Hero(idx, level);
    attact_power = s.attack;
    blood_total = s.blood;
    // A hero whose table gives no healing keeps the heal_power it was set up with.
    if (s.heal > 0) {
        heal_power = s.heal;
    }
}

void SoldierScript::Init_Enemy(int idx) {
    // A boss is only marked as such; its attack and hit points stay as set on the object.
    if (idx == enemy_waves::Enemy_Boss) {
        isBoss = true;
        return;
    }
    const unit_strength::Strength s =
        unit_strength::Enemy(idx, islandPlayed(), Data_Level::selected_course);
    attact_power = s.attack;
    blood_total = s.blood;
}

void SoldierScript::Init_myTower() {
    blood_total = unit_strength::MyTower(DBManager::GetPlayerData("towersp0_level"));
}

void SoldierScript::Init_Tower() {
    blood_total = unit_strength::EnemyTower(islandPlayed(), Data_Level::selected_course);
}

// ---- The tick ----

void SoldierScript::action() {
    TheGame* game = TheGame::me.get();
    if (game == nullptr || !started_) {
        return;
    }
    LaneRules& rules = game->Rules();
    ShowChange(rules, [&] { rules.act(*this); });
}

// Static, with the calls made on the event's own unit: one unit's tick can bring a hit on another,
// and then the struck unit has to flash.
void SoldierScript::Show(const LaneEvent& event) {
    SoldierScript& unit = *Of(event.unit);
    switch (event.kind) {
        case LaneEvent::Kind::Walk:
            unit.showWalk(event.value);
            break;
        case LaneEvent::Kind::Fighting:
            if (unit.isMe) {
                // Ends the speed particles that showWalk switched on.
                setShown(unit.Card_Speed_Particle, false);
            }
            break;
        case LaneEvent::Kind::Motion:
            unit.showMotion(event.motion);
            break;
        case LaneEvent::Kind::EffectRelease:
            unit.releaseEffectLater(event.value);
            break;
        case LaneEvent::Kind::CameraFollow:
            unit.followCamera(event.value);
            break;
        case LaneEvent::Kind::Hit:
            unit.showHit(event);
            break;
        case LaneEvent::Kind::Absorbed:
            break;
        case LaneEvent::Kind::ShieldBroke:
            // The bubble bursts into droplets; a unit built without one simply loses the sign.
            if (auto* bubble =
                    unit.BubbleGO ? unit.BubbleGO->getComponent<BubbleScript>() : nullptr) {
                bubble->BubbleBreak();
            } else {
                setShown(unit.BubbleGO, false);
            }
            break;
        case LaneEvent::Kind::Healed:
            unit.showHealed(event.value);
            break;
        case LaneEvent::Kind::Fatal:
            unit.dieLater();
            break;
        case LaneEvent::Kind::Removed:
            unit.removeAtOnce();
            break;
        case LaneEvent::Kind::Burned:
            setShown(unit.burnedGO, true);
            break;
    }
}

// The slide lasts exactly one tick at even speed, so the steps of successive ticks join into one
// steady walk.
void SoldierScript::showWalk(float x) {
    showMotion(0);
    engine::Tweens::moveX(&object(), x, LaneRules::TickSeconds)->setEase(engine::Ease::Linear);
    if (isMe) {
        setShown(Card_Speed_Particle, true);
    }
}

void SoldierScript::showMotion(int motion) {
    // The animator is disabled while the unit is frozen, and then the motion is not passed on.
    if (anim && anim->isActiveAndEnabled()) {
        anim->setInteger("mymotion", motion);
    }
}

void SoldierScript::releaseEffectLater(float delay) {
    if (hitEffectGO.empty()) {
        return;
    }
    ObjectInSceenInfo::getTweener(delay)->onComplete(this, [this] {
        // die() switches the object off, so a unit that falls during the delay releases no effect.
        if (isActiveAndEnabled()) {
            releaseEffect();
        }
    });
}

// Places the effect at its start point, with the unit's own depth, and works out how far along x
// it may fly. A hero's effect with isBulletFly off gets its own start as target and so stays in
// place.
void SoldierScript::releaseEffect() {
    TheGame* game = TheGame::me.get();
    if (game == nullptr || !UIController::me) {
        return;
    }
    engine::Object* effect =
        engine::ResourceCatalog::instantiate(hitEffectGO, UIController::me->HitEffectParent.get());
    if (effect == nullptr) {
        return;
    }
    const engine::Vec3 p = object().position();
    const engine::Vec3 from = bullet_start_trans
                                  ? bullet_start_trans->position()
                                  : engine::Vec3{p.x + bullet_offset.x, p.y + bullet_offset.y, p.z};
    effect->setPosition({from.x, from.y, p.z});
    float targetX = from.x;
    if (!isMe) {
        // Enemies strike towards larger x, no further than the heroes' front or their own reach.
        // From x 2 with reach 3, a front at 4 gives 4, while a front at 7 gives 5.
        targetX = std::min(game->MaxPosition_me(), p.x + attact_distance);
    } else if (isBulletFly) {
        const SoldierScript* lead = game->Max_enemy();
        const float aim =
            game->MaxPosition_enemy() + (lead != nullptr ? lead->HittedPosition.x : 0);
        // Heroes strike the other way, so the larger value is the nearer one. From x 5 with reach
        // 3, an aim of 3 gives 3, while an aim of 1 stops at 2.
        targetX = std::max(aim, p.x - attact_distance);
    }
    // The effect plays and removes itself; here it only flies.
    if (isBulletFlyX) {
        engine::Tweens::moveX(effect, targetX, EffectFlySeconds)->setEase(engine::Ease::Linear);
    }
}

void SoldierScript::followCamera(float middle) {
    TheGame* game = TheGame::me.get();
    if (game == nullptr || !game->camMoveCameraByScript || !UIController::me) {
        return;
    }
    engine::Object* camera = UIController::me->cameraTrans.get();
    if (camera == nullptr) {
        return;
    }
    const float cameraX = camera->position().x;
    // Small shifts are ignored, so the camera does not start a new move for each of them.
    if (std::fabs(middle - cameraX) <= LaneRules::CameraSlack) {
        return;
    }
    game->SetIfCameraCanMove(kCameraLock);
    engine::Tweens::kill(camera);
    // The time comes from the camera's distance to the enemy front, not to middle: 6 units take
    // 0.6 seconds, and 1 unit would take 0.1 but is raised to 0.25.
    const float seconds =
        std::max(kCameraMinSeconds, std::fabs(cameraX - game->MaxPosition_enemy()) / kCameraSpeed);
    engine::Tweens::moveX(camera, middle, seconds);
}

// ---- Hits and heals ----

void SoldierScript::attacked(float attack_num, int type, float /*moveBackOffset*/,
                             float m_change_time) {
    TheGame* game = TheGame::me.get();
    if (game == nullptr) {
        return;
    }
    // Read before the hit, because the hit may use up the shield and change the flag.
    const bool absorbed = isBubble;
    // Hands the flash time to showHit, which runs inside the ShowChange call and gets only the
    // event. It goes back to the default afterwards, so that later hits without a source do not
    // inherit it.
    pendingFlash_ = m_change_time;
    ShowChange(game->Rules(), [&] { game->Rules().hit(*this, attack_num); });
    pendingFlash_ = StrikeFlash;
    // A super power's hit (type 1) that the shield did not take flashes over the unit.
    if (type == kSuperPowerHit && !absorbed && attack_num > 0 && UIController::me &&
        UIController::me->SP_hitGO.size() > kSuperPowerHit) {
        if (engine::Object* effect =
                engine::ResourceCatalog::instantiate(UIController::me->SP_hitGO[kSuperPowerHit],
                                                     UIController::me->HitEffectParent.get())) {
            const engine::Vec3 p = object().position();
            effect->setPosition({p.x, p.y + kSuperPowerHitRise, p.z});
        }
    }
}

void SoldierScript::showHit(const LaneEvent& event) {
    float changeTime = pendingFlash_;
    // A hit with a source is a unit's strike and sets its own flash time; the pending one counts
    // only for hits without a source.
    if (event.source != nullptr) {
        const bool heavy = event.source->isBoss && islandPlayed() == HeavyStrikeIsland;
        changeTime = heavy ? HeavyStrikeFlash : StrikeFlash;
    }
    flash(changeTime);
    if (event.value > 0 && event.shown > 0 && UIController::me) {
        const engine::Vec3 p = object().position();
        // The random part of the height spreads the numbers of hits that land close together.
        battle_looks::DamageNumber(
            UIController::me->HitBloodParent.get(),
            {p.x + hitblood_offset.x, p.y + hitblood_offset.y + engine::LooksRandom::value(), p.z},
            event.shown);
    }
    showBar();
}

void SoldierScript::flash(float changeTime) {
    // Short times give way to the unit's own: a strike's 0.1 becomes 0.15 with the default
    // material_change_time, while the heavy strike's 0.3 is above the limit of 0.2 and is kept.
    const float restoreAfter = changeTime > kLongFlash ? changeTime : material_change_time;
    std::vector<std::pair<engine::Handle<engine::SpriteRenderer>, engine::Color>> recolored;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        engine::SpriteRenderer* sprite = spriteRoles_[i].keepsLook ? nullptr : sprites[i].get();
        if (sprite == nullptr) {
            continue;
        }
        // A unit struck by a crowd is flashed many times a tick: the material is set only once.
        if (sprite->material() != material_attacked) {
            sprite->setMaterial(material_attacked);
        }
        // A sprite already at the flash colour is skipped, or a second hit would record that
        // colour as the one to restore.
        if (sprite->color() != FlashColor && !spriteRoles_[i].isBar) {
            // A colour tween still running would paint over the flash.
            engine::Tweens::kill(sprite, engine::SpriteTweens::kColorTag);
            recolored.emplace_back(sprite, sprite->color());
            sprite->setColor(FlashColor);
        }
    }
    if (!c5) {
        return;
    }
    PressFeedback::TimerOn(c5.get(), restoreAfter)
        ->onComplete(this, [this, recolored = std::move(recolored)] {
            for (const auto& [sprite, color] : recolored) {
                // The handle is checked because the sprite may be gone by the time the flash ends.
                if (sprite) {
                    sprite->setColor(color);
                }
            }
            // Every flashed sprite gets its material back, the bar's too, so none stays white.
            for (std::size_t i = 0; i < sprites.size(); ++i) {
                engine::SpriteRenderer* sprite =
                    spriteRoles_[i].keepsLook ? nullptr : sprites[i].get();
                if (sprite != nullptr) {
                    sprite->setMaterial(material_normal);
                }
            }
        });
}

void SoldierScript::showBar() {
    if (!bloodbarTrans) {
        return;
    }
    // The bar's own tweens, stopped one by one: a unit hit by a crowd in one tick would
    // otherwise search its ever longer list of stopped tweens at every hit.
    for (const auto& tween : {barScale_, barColor_}) {
        if (tween) {
            tween->kill();
        }
    }
    barScale_ = engine::Tweens::scaleX(bloodbarTrans.get(), barShare(), BarSeconds);
    if (auto* bar = bloodbarTrans->getComponentInChildren<engine::SpriteRenderer>(true)) {
        // The flash colour shows at once, holds for 0.15 seconds and fades in 0.2, so the bar has
        // its normal colour again after 0.35 seconds.
        bar->setColor(kBarFlash);
        barColor_ = engine::SpriteTweens::color(bar, kBarColor, kBarBackSeconds);
        barColor_->setDelay(kBarBackDelay);
    }
}

// Hit points of 30 out of 120 give 0.25. Values below zero give an empty bar and values above the
// total a full one; a total of zero gives 0 instead of a division by zero.
float SoldierScript::barShare() const {
    return blood_total > 0 ? std::clamp(blood_current / blood_total, 0.0f, 1.0f) : 0;
}

void SoldierScript::healed(float heal_num) {
    TheGame* game = TheGame::me.get();
    if (game == nullptr) {
        return;
    }
    ShowChange(game->Rules(), [&] { game->Rules().heal(*this, heal_num); });
}

// The effect shows for any heal event, but the sign needs an amount above zero.
void SoldierScript::showHealed(float amount) {
    setShown(healEffectGO, true);
    if (UIController::me && amount > 0) {
        const engine::Vec3 p = object().position();
        battle_looks::HealSign(UIController::me->HitBloodParent.get(),
                               {p.x, p.y + kHealNumberRise + engine::LooksRandom::value(), p.z});
    }
    if (bloodbarTrans) {
        // Drops a scaling still running from showBar, so that two tweens do not pull the bar to
        // different widths.
        engine::Tweens::kill(bloodbarTrans.get());
        const float share =
            blood_total > 0 ? std::clamp(blood_current / blood_total, 0.0f, 1.0f) : 0;
        engine::Tweens::scaleX(bloodbarTrans.get(), share, BarSeconds);
    }
}

// ---- Death ----

void SoldierScript::dieLater() {
    // The timer child is made in start(); without it the unit dies at once.
    if (!c2) {
        die();
        return;
    }
    PressFeedback::TimerOn(c2.get(), DeathDelay)->onComplete(this, [this] { die(); });
}

// Takes the unit out of the rules, the drawing order and its side's list. Both ways out, die() and
// removeAtOnce(), come through here, so a tower removed without a death also decides a running
// battle.
void SoldierScript::leaveLists() {
    if (TheGame* game = TheGame::me.get()) {
        game->Rules().leave(*this);
        std::erase_if(game->sortingGameObjects, [this](const auto& u) { return u.get() == this; });
    }
    auto& list = isMe ? TheGame::GO_List_me : TheGame::GO_List_enemy;
    std::erase_if(list, [this](const auto& u) { return u.get() == this; });
    // The first tower to fall decides the battle; nothing after it changes the outcome.
    if (isTower && TheGame::GameStatus == TheGame::GameRunning) {
        TheGame::GameStatus = isMe ? TheGame::GameLost : TheGame::GameWon;
    }
}

void SoldierScript::die() {
    TheGame* game = TheGame::me.get();
    // Read before the flag is set below, so a second call gives no further sound, soul or defeat
    // count.
    const bool first = !isDie;
    leaveLists();
    isDie = true;
    engine::Object* souls = UIController::me ? UIController::me->SoulParent.get() : nullptr;
    const engine::Vec3 p = object().position();
    if (first && isMe) {
        if (SoundManager::me) {
            SoundManager::me->PlaySoundEffect("woosh01");
        }
        battle_looks::Soul(souls, {p.x, p.y + kHeroSoulRise, p.z}, true);
    } else if (first && !isTower) {
        if (game != nullptr) {
            ++game->tmp_totalDefeats;
        }
        battle_looks::Soul(souls, {p.x, p.y + kEnemySoulRise + engine::LooksRandom::value(), p.z},
                           false);
    }
    object().setActive(false);
    // The switched-off object is kept for 0.2 seconds plus attact_hit_cf ticks; a value of 3 adds
    // three ticks.
    const float removal = RemovalDelay + static_cast<float>(attact_hit_cf) * LaneRules::TickSeconds;
    PressFeedback::TimerOn(c3.get(), removal)->onComplete(this, [this] { destroyUnit(); });
}

// Skips the sound, the soul, the defeat count and the removal delay of die().
void SoldierScript::removeAtOnce() {
    leaveLists();
    object().setActive(false);
    destroyUnit();
}

void SoldierScript::destroyUnit() {
    // The tweens go first, because their callbacks use this unit.
    engine::Tweens::killTree(&object());
    engine::Object::destroy(&object());
    if (TheGame* game = TheGame::me.get()) {
        game->SortingGameObjects();
    }
}

// ---- Ice and burning ----

void SoldierScript::SetIce(bool b, float time) {
    // Passing false does nothing, so it does not thaw a frozen unit; the rules can also refuse the
    // freeze.
    if (!b || !LaneRules::freeze(*this)) {
        return;
    }
    if (anim) {
        anim->setEnabled(false);
    }
    // A second freeze replaces the first one's count-down and keeps what the first paused.
    if (c1) {
        engine::Tweens::kill(c1.get());
    }
    if (iceTrans) {
        // The old melting has to go before the pause below, or it would be kept among the paused
        // tweens and run again after the thaw.
        engine::Tweens::kill(iceTrans.get());
    }
    // Must come before the new melting and count-down are started, since they belong to the same
    // tree and would be paused with it.
    engine::PausedTweens paused = engine::Tweens::pauseTree(&object());
    icePaused_.tweens.insert(icePaused_.tweens.end(), paused.tweens.begin(), paused.tweens.end());
    if (iceGO) {
        iceGO->setActive(true);
        if (iceTrans) {
            const engine::Vec3 s = iceTrans->localScale();
            iceTrans->setLocalScale({s.x, 1, s.z});
            // The block stands full for up to 3 seconds and melts in the time left: 5 seconds give
            // 3 full and 2 melting, while 2 seconds give 2 full and then no melting time.
            const float hold = std::min(IceFullSeconds, time);
            engine::Tweens::scaleY(iceTrans.get(), 0, std::max(0.0f, time - IceFullSeconds))
                ->setDelay(hold)
                .setEase(engine::Ease::Linear)
                .onComplete(this, [this] { setShown(iceGO, false); });
        }
    }
    if (!c1) {
        return;
    }
    PressFeedback::TimerOn(c1.get(), time)->onComplete(this, [this] {
        LaneRules::thaw(*this);
        if (anim) {
            anim->setEnabled(true);
        }
        engine::Tweens::resume(icePaused_);
        // Emptied so that the next freeze does not resume these tweens again.
        icePaused_.tweens.clear();
        // Needed for a unit without iceTrans, where no melting hides the block.
        setShown(iceGO, false);
    });
}

void SoldierScript::BurnHero() {
    if (TheGame* game = TheGame::me.get()) {
        ShowChange(game->Rules(), [&] { game->Rules().burnAround(*this); });
    }
}

void SoldierScript::BeBurned(int freq, float blood) {
    if (TheGame* game = TheGame::me.get()) {
        ShowChange(game->Rules(), [&] { game->Rules().burn(*this, freq, blood); });
    }
}

// ---- Cards ----

void SoldierScript::EnableBubble(int num) {
    isBubble = true;
    bubbleProtectNum = num;
    setShown(BubbleGO, true);
    showCard(CardTypeBubble);
}

// Raises the total only; blood_current gets the doubled value when start() runs afterwards.
void SoldierScript::EnableDoubleBlood() {
    blood_total *= 2;
    enlarge();
    showCard(CardTypeBlood);
}

void SoldierScript::EnableWalkFast() {
    move_speed += FastWalkBonus;
    if (anim) {
        anim->setSpeed(FastAnimationSpeed);
    }
    setShown(Card_Speed_GO, true);
    showCard(CardTypeSpeed);
}

void SoldierScript::EnableDoubleAttack() {
    attact_power *= 2;
    // Doubled too, so the card also strengthens a hero that heals.
    heal_power *= 2;
    enlarge();
    setShown(Card_Attack_GO, true);
    showCard(CardTypeAttack);
}

void SoldierScript::enlarge() {
    // The child is scaled and not the unit, whose own scale start() tweens to 1, which would undo
    // the change.
    if (engine::Object* avatar = object().findChild("Avatar")) {
        const engine::Vec3 s = avatar->localScale();
        avatar->setLocalScale({s.x * CardEnlarge, s.y * CardEnlarge, s.z});
    }
    hitblood_offset.y *= CardEnlarge;
    // The reach is set to a fixed value per hero, not multiplied. Two enlarging cards scale the
    // avatar by 2.25 but leave the reach as after the first; other heroes keep theirs.
    switch (WhichHero) {
        case 1:
            attact_distance = 4;
            break;
        case 2:
        case 5:
            attact_distance = 3;
            break;
        case 3:
            attact_distance = 6;
            break;
        default:
            break;
    }
}

// The picture is chosen at once, with type 2 giving "card_type_2", but the badge appears and grows
// only after the delay.
void SoldierScript::showCard(int type) {
    if (!CardGO) {
        return;
    }
    if (CardScale) {
        CardScale->setLocalScale({0, 0, 0});
        if (auto* badge = CardScale->getComponentInChildren<engine::SpriteRenderer>(true)) {
            badge->setPicture("card_type_" + std::to_string(type));
        }
    }
    ObjectInSceenInfo::getTweener(ShowCardDelay)->onComplete(this, [this] {
        if (CardScale) {
            engine::Tweens::scale(CardScale.get(), 1, ShowCardSeconds);
        }
        if (card_position_trans) {
            // Read when the delay ends, so the badge appears where the unit has walked to by then;
            // its own depth is kept.
            const engine::Vec3 at = card_position_trans->position();
            CardGO->setPosition({at.x, at.y, CardGO->position().z});
        }
        CardGO->setActive(true);
    });
}

void SoldierScript::TowerInsertCard() {
    // A negative selection leaves the picture as it is, but the fade and the flight below still
    // run.
    if (CardCG && TheGameData::me && TheGameData::me->Selected_Card >= 0) {
        CardCG->setPicture("card_" + std::to_string(TheGameData::me->Selected_Card));
    }
    if (CardCG) {
        // The fade takes half as long as the flight, so the card is fully visible for the second
        // half of its way.
        engine::SpriteTweens::fade(CardCG.get(), 1, kTowerCardSeconds);
    }
    if (CardTrans) {
        engine::Tweens::moveLocalX(CardTrans.get(), 0, kTowerCardFly)
            ->setEase(engine::Ease::OutBack);
    }
}

// start() uses this with 0 to hide the card slot until TowerInsertCard fades it in.
void SoldierScript::AlphaCard(float a) {
    if (CardCG) {
        CardCG->setAlpha(a);
    }
}
