/*
 * Plays the looks of the super powers as timed tweens, with no damage or other rules of play. In
 * each component awake() checks the parts set on it, and start() lays out the whole timeline at
 * once through delays, so nothing runs per frame. The bomb is the exception: its second half is
 * scheduled from burst(), when the roll ends. Lifetimes are worked out from the same constants as
 * the tweens or set as a fixed span, so a longer tween may need a longer life too.
 */
#include "battle/SuperPowerEffects.hpp"

#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Tweens.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/SpriteTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Ease;
using engine::LooksRandom;
using engine::SpriteTweens;
using engine::Tweens;

namespace {

// Schedules the end of an effect on the effect's own object. The object's address is taken up
// front, so the callback needs nothing from the component.
void destroyAfter(engine::Component& effect, double seconds) {
    engine::Object* o = &effect.object();
    PressFeedback::TimerOn(o, seconds)->onComplete(o, [o] { engine::Object::destroy(o); });
}

// Where the combo's bursts and the heal's drops appear, around the unit's point.
constexpr float BurstLeft = -0.4f, BurstRight = 0.2f, BurstLow = -0.4f, BurstHigh = 1.6f;
// One factor is drawn per burst and used for both x and y, so bursts differ in size but keep their
// proportions.
constexpr float BurstSmallest = 0.8f, BurstLargest = 1.2f;
constexpr float DropLeft = -1, DropRight = 0.2f, DropLow = 5, DropHigh = 6;
constexpr float LandLow = 0.125f, LandHigh = 0.75f;

// Moves an object sideways only; y and z are read back first because the position is set as a
// whole.
void setLocalX(engine::Object* o, float x) {
    const engine::Vec3 p = o->localPosition();
    o->setLocalPosition({x, p.y, p.z});
}

}  // namespace

// ---- The missile ----

void SP_Missile::awake() {
    screen_parts::requireParts(*this, "SP_Missile",
                               {{"missileTrans", missileTrans},
                                {"explodeTrans", explodeTrans},
                                {"explodeSR", explodeSR},
                                {"ShineSR", ShineSR},
                                {"Circles", Circles}});
}

// Everything is timed from this call: the fall ends at 1 s, the burst grows from 1 s to 2 s but is
// faded out by 1.325 s, and the shine rises at 0.975 s, just before impact.
void SP_Missile::start() {
    engine::Object* missile = missileTrans.get();
    const engine::Vec3 at = missile->localPosition();
    missile->setLocalPosition({at.x, FallFrom, at.z});
    Tweens::moveLocalY(missile, FallTo, FallSeconds)
        ->setEase(Ease::Linear)
        .onComplete(this, [missile] {
            missile->setActive(false);
            PressFeedback::PlayEffect("explode_01");
        });
    // The delay equals the fall time, so the burst starts to grow as the missile is hidden.
    Tweens::scaleTo(explodeTrans.get(), {BurstScale, BurstScale, 1}, BurstSeconds)
        ->setDelay(FallSeconds);
    SpriteTweens::fade(explodeSR.get(), 0, BurstFadeSeconds)->setDelay(BurstFadeDelay);
    SpriteTweens::fade(ShineSR.get(), ShineAlpha, ShineInSeconds)->setDelay(ShineInDelay);
    // The first shine fade ends at 1.075 s and this one begins at 1.25 s, so the two never work on
    // the same alpha at once.
    SpriteTweens::fade(ShineSR.get(), 0, ShineOutSeconds)->setDelay(ShineOutDelay);
    for (const auto& circle : Circles) {
        engine::Object* c = circle.get();
        // A tween of zero length with a delay acts as a postponed assignment: the circles take
        // their size at impact, not while the missile is still falling.
        Tweens::scaleTo(c, {CircleScale, CircleScale, CircleDepth}, 0)->setDelay(FallSeconds);
        Tweens::moveLocalX(c, CircleReach + LooksRandom::range(0.0f, CircleJitter), CircleSeconds)
            ->setDelay(FallSeconds);
        // Shrinking runs from 1.3 s to 1.6 s while the sideways move lasts until 2 s, so a circle
        // vanishes before it reaches its end point.
        Tweens::scale(c, 0, CircleShrinkSeconds)->setDelay(CircleShrinkDelay);
    }
    // The shine's fade-out is the last tween to finish, at 1.25 + 3 = 4.25 s, so it sets the life
    // of the whole effect.
    destroyAfter(*this, ShineOutDelay + ShineOutSeconds);
}

// ---- The bomb ----

void SP_Bomb::awake() {
    // The lines below use the parts directly, so a failed check must leave before them.
    if (!screen_parts::requireParts(*this, "SP_Bomb",
                                    {{"BombTrans", BombTrans},
                                     {"BombSP", BombSP},
                                     {"Circles", Circles},
                                     {"ShineSR", ShineSR}})) {
        return;
    }
    // Invisible, off to the side and at zero size: the state from which start() fades, rolls and
    // grows the bomb.
    BombSP->setAlpha(0);
    setLocalX(BombTrans.get(), RollFrom);
    BombTrans->setLocalScale({0, 0, 1});
}

// Fading in and growing finish within the 1 s roll, so the bomb is at full size for the second
// half of its way. The roll's end leads to burst().
void SP_Bomb::start() {
    SpriteTweens::fade(BombSP.get(), 1, FadeInSeconds);
    Tweens::scale(BombTrans.get(), GrowScale, GrowSeconds)->setEase(Ease::OutBack);
    Tweens::moveLocalX(BombTrans.get(), 0, RollSeconds)
        ->setEase(Ease::Linear)
        .onComplete(this, [this] { burst(); });
}

// Runs once the roll is over, so its delays count from the burst and not from start(). The shine
// ends 0.1 + 2 = 2.1 s later and takes the object with it.
void SP_Bomb::burst() {
    BombTrans->setActive(false);
    SpriteTweens::fade(ShineSR.get(), ShineAlpha, ShineInSeconds);
    SpriteTweens::fade(ShineSR.get(), 0, ShineOutSeconds)
        ->setDelay(ShineOutDelay)
        .onComplete(this, [this] { engine::Object::destroy(&object()); });
    for (const auto& circle : Circles) {
        engine::Object* c = circle.get();
        Tweens::scaleTo(c, {CircleScale, CircleScale, 1}, CircleGrowSeconds);
        Tweens::moveLocalX(c, CircleReach + LooksRandom::range(0.0f, CircleJitter), CircleSeconds);
        // Delay and length add up to 0.6 s, the same as the sideways move, so a circle reaches
        // zero size just as it arrives.
        Tweens::scale(c, 0, CircleShrinkSeconds)->setDelay(CircleShrinkDelay);
    }
}

// ---- The combo's bursts ----

void SP_Series::awake() {
    screen_parts::requireParts(*this, "SP_Series", {{"Images", Images}});
}

// Bursts play one after another: each takes 0.125 + 0.1 = 0.225 s, less than the 0.25 s gap. Five
// images end at 4 * 0.25 + 0.225 = 1.225 s, just inside the life of 1.25 s; a sixth would not fit.
void SP_Series::start() {
    for (size_t j = 0; j < Images.size(); ++j) {
        engine::Object* image = Images[j].get();
        image->setLocalScale({0, 0, 1});
        image->setLocalPosition({LooksRandom::range(BurstLeft, BurstRight),
                                 LooksRandom::range(BurstLow, BurstHigh), 0});
        const float s = LooksRandom::range(BurstSmallest, BurstLargest);
        Tweens::scaleTo(image, {s, s, 1}, GrowSeconds)
            ->setDelay(Gap * static_cast<double>(j))
            .onComplete(image, [image] { Tweens::scale(image, 0, ShrinkSeconds); });
    }
    destroyAfter(*this, LifeSeconds);
}

// ---- The heal's drops ----

void SP_Heal::awake() {
    if (!screen_parts::requireParts(*this, "SP_Heal", {{"Images", Images}, {"Sprites", Sprites}})) {
        return;
    }
    // start() walks both lists with one index, so unequal lengths could read past the end of the
    // sprites.
    if (Images.size() != Sprites.size()) {
        engine::Log::error("SP_Heal on " + object().name() + ": Images and Sprites do not pair");
        setEnabled(false);
    }
}

// Drops overlap, unlike the combo's bursts: a drop is seen for 0.75 s and the next starts after
// 0.25 s. The fifth starts at 1 s and lands at 1.8 s, within the 2 s life.
void SP_Heal::start() {
    for (size_t j = 0; j < Images.size(); ++j) {
        engine::Object* image = Images[j].get();
        engine::SpriteRenderer* sprite = Sprites[j].get();
        const double delay = Gap * static_cast<double>(j);
        sprite->setAlpha(0);
        image->setLocalPosition(
            {LooksRandom::range(DropLeft, DropRight), LooksRandom::range(DropLow, DropHigh), 0});
        // The fade-out is chained to the fade-in and so needs no delay of its own; the drop is
        // gone 0.05 s before its 0.8 s fall ends.
        SpriteTweens::fade(sprite, 1, FadeInSeconds)->setDelay(delay).onComplete(sprite, [sprite] {
            SpriteTweens::fade(sprite, 0, FadeOutSeconds);
        });
        Tweens::moveLocalY(image, LooksRandom::range(LandLow, LandHigh), FallSeconds)
            ->setDelay(delay);
    }
    destroyAfter(*this, LifeSeconds);
}

// ---- A power's hit ----

void SP_Hit::awake() {
    screen_parts::requireParts(*this, "SP_Hit", {{"sprite", sprite}});
}

// The fade waits for the pop to finish, so the object lives 0.15 + 0.35 = 0.5 s.
void SP_Hit::start() {
    Tweens::scale(&object(), PopScale, PopSeconds)->setEase(Ease::OutBack);
    SpriteTweens::fade(sprite.get(), 0, FadeSeconds)->setDelay(PopSeconds);
    destroyAfter(*this, PopSeconds + FadeSeconds);
}
