/*
 * Plays a timeline of steps on this object and on the parts it names. awake looks the timeline up,
 * checks that its names have parts and applies the steps due at creation; the main steps then run
 * from onEnable or start, as everyEnable decides. run turns a step into one apply call per
 * matching part, at once or by timer, and apply finds the part again and sets a value or starts a
 * tween. The timers refer to the timeline's own steps, so these must stay in place while the
 * effect lives.
 */
#include "battle/Item_HitEffect.hpp"

#include <functional>

#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/Tweens.hpp"
#include "engine/world/CameraShake.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/SpriteTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

using engine::Tweens;

namespace {

engine::SpriteRenderer* spriteOf(engine::Object* part) {
    return part->getComponentInChildren<engine::SpriteRenderer>(true);
}

// degrees is the angle to end at, not an amount to add: from 30 with degrees 90 the object stops
// at 90. Without a duration the angle is set at once and ease plays no part.
void turn(engine::Object* o, float degrees, double seconds, engine::Ease ease) {
    if (seconds <= 0) {
        o->setLocalRotationZ(degrees);
        return;
    }
    Tweens::to([o] { return o->localRotationZ(); }, [o](float z) { o->setLocalRotationZ(z); },
               degrees, seconds, o)
        ->setEase(ease);
}

}  // namespace

void Item_HitEffect::awake() {
    timeline_ = FindHitEffectTimeline(timeline);
    if (!screen_parts::requireParts(*this, "Item_HitEffect", {{"parts", parts}})) {
        return;
    }
    if (timeline_ == nullptr) {
        engine::Log::error("Item_HitEffect on " + object().name() + ": no timeline " + timeline);
        setEnabled(false);
        return;
    }
    // Both lists are checked before anything runs, so a name without a part leaves even the
    // creation steps unapplied. A step with an empty name acts on the effect's own object and
    // needs no match.
    for (const auto* steps : {&timeline_->created, &timeline_->steps}) {
        for (const EffectStep& step : *steps) {
            if (!step.part.empty() && count(step.part) == 0) {
                const std::string name(step.part);
                // An empty handle is passed under the unmatched name, so it is handled like a part
                // that was left unset.
                screen_parts::requireParts(*this, "Item_HitEffect",
                                           {{name.c_str(), engine::Handle<engine::Object>{}}});
                return;
            }
        }
    }
    run(timeline_->created);
}

void Item_HitEffect::onEnable() {
    if (timeline_->everyEnable) {
        play();
    }
}

// Tests the same flag as onEnable the other way round, so a timeline is begun by one of the two
// and not by both.
void Item_HitEffect::start() {
    if (!timeline_->everyEnable) {
        play();
    }
}

void Item_HitEffect::onDestroy() {
    Tweens::killTree(&object());
}

double Item_HitEffect::lifetime() const {
    if (timeline_ == nullptr) {
        return 0;
    }
    // The first Destroy step in list order decides, by its plain start time. Without one the
    // effect lasts until its last step ends, which is worked out with the current number of parts
    // under each name.
    for (const EffectStep& step : timeline_->steps) {
        if (step.action == EffectAction::Destroy) {
            return step.at;
        }
    }
    return LastStepEnd(*timeline_, [this](std::string_view part) { return count(part); });
}

void Item_HitEffect::play() {
    run(timeline_->steps);
    if (timeline_->removedAtEnd) {
        engine::Object* o = &object();
        PressFeedback::TimerOn(o, lifetime())->onComplete(this, [o] {
            engine::Object::destroy(o);
        });
    }
}

// Empty handles are not counted. A named step that gets 0 here is passed over by run without an
// error.
int Item_HitEffect::count(std::string_view part) const {
    int n = 0;
    for (const auto& p : parts) {
        n += p && p->name() == part ? 1 : 0;
    }
    return n;
}

void Item_HitEffect::run(const std::vector<EffectStep>& steps) {
    for (const EffectStep& step : steps) {
        const int n = step.part.empty() ? 1 : count(step.part);
        for (int i = 0; i < n; ++i) {
            // The stagger spreads one step over its parts: at 0.2 with stagger 0.1, three parts
            // start at 0.2, 0.3 and 0.4 seconds. A time of 0 or less is applied within this call,
            // before the later steps of the list are looked at.
            const double at = step.at + step.stagger * i;
            if (at <= 0) {
                apply(step, i);
                continue;
            }
            // step is held by reference and i by value: the loop variable changes, while the step
            // itself stays in the timeline's list.
            PressFeedback::TimerOn(&object(), at)->onComplete(this, [this, &step, i] {
                apply(step, i);
            });
        }
    }
}

void Item_HitEffect::apply(const EffectStep& step, int index) {
    engine::Object* target = &object();
    if (!step.part.empty()) {
        target = nullptr;
        int seen = 0;
        for (const auto& p : parts) {
            // index counts only the parts still present under this name, and seen moves on only at
            // a match because the name is tested first.
            if (p && p->name() == step.part && seen++ == index) {
                target = p.get();
                break;
            }
        }
        if (target == nullptr || target->isDestroying()) {
            return;  // the part is gone
        }
    }
    // With value 4 and perPart 2, the second part (index 1) gets 6, or 3 when dividedByPart is
    // set. The jitter comes last, so it is not divided.
    float value = step.value + step.perPart * static_cast<float>(index);
    if (step.dividedByPart) {
        value /= static_cast<float>(index + 1);
    }
    if (step.jitter > 0) {
        value += engine::LooksRandom::range(0.0f, step.jitter);
    }
    const double s = step.seconds;
    // Read before the switch so that the steps which set one coordinate directly can keep the
    // other two.
    const engine::Vec3 p = target->localPosition();
    switch (step.action) {
        case EffectAction::Alpha:
            if (engine::SpriteRenderer* sprite = spriteOf(target)) {
                if (s > 0) {
                    engine::SpriteTweens::fade(sprite, value, s)->setEase(step.ease);
                } else {
                    sprite->setAlpha(value);
                }
            }
            break;
        case EffectAction::Size:
            if (s > 0) {
                Tweens::scale(target, value, s)->setEase(step.ease);
            } else {
                target->setLocalScale({value, value, 1});
            }
            break;
        case EffectAction::MoveX:
            Tweens::moveLocalX(target, value, s)->setEase(step.ease);
            break;
        case EffectAction::WorldY:
            Tweens::moveY(target, value, s)->setEase(step.ease);
            break;
        // LocalY gives the height to end at, while RaiseBy adds to the present one: from y 3 with
        // value 2 they end at 2 and 5. RaiseBy takes effect at once, whatever the step's seconds.
        case EffectAction::LocalY:
            if (s > 0) {
                Tweens::moveLocalY(target, value, s)->setEase(step.ease);
            } else {
                target->setLocalPosition({p.x, value, p.z});
            }
            break;
        case EffectAction::RaiseBy:
            target->setLocalPosition({p.x, p.y + value, p.z});
            break;
        case EffectAction::Turn:
            turn(target, value, s, step.ease);
            break;
        case EffectAction::Spin:
            Tweens::rotateZBy(target, value, s)->setEase(step.ease);
            break;
        case EffectAction::Show:
        case EffectAction::Hide:
            target->setActive(step.action == EffectAction::Show);
            break;
        // Moves the camera instead of the target, and is passed over while there is no controller
        // or camera.
        case EffectAction::Shake:
            if (UIController::me && UIController::me->cameraTrans) {
                engine::CameraShake::shake(UIController::me->cameraTrans.get(), s, value,
                                           step.vibrato, step.randomness, step.fadeOut);
            }
            break;
        case EffectAction::Destroy:
            engine::Object::destroy(target);
            break;
    }
}
