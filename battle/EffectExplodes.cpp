/*
 * Plays two explosion effects made wholly of delayed tweens: onEnable sets the parts' starting
 * look, starts their tweens and gives each the delay that makes the parts follow one another. One
 * of those tweens, kept in last, also carries the object's removal through destroyWhenDone.
 * onDestroy ends the tweens of the whole tree, so that none goes on with parts that are being
 * removed.
 */
#include "battle/EffectExplodes.hpp"

#include "engine/Tweens.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/SpriteTweens.hpp"
#include "screens/RequiredParts.hpp"

using engine::SpriteTweens;
using engine::Tweens;

namespace {

void destroyWhenDone(engine::Component& owner, const engine::TweenRef& last) {
    engine::Object* o = &owner.object();
    last->onComplete(&owner, [o] { engine::Object::destroy(o); });
}

}  // namespace

// ---- Rings ----

void Effect_SP_Explode1::awake() {
    screen_parts::requireParts(*this, "Effect_SP_Explode1",
                               {{"circleTrans", circleTrans}, {"circleImgs", circleImgs}});
}

void Effect_SP_Explode1::onEnable() {
    // Enabled again, it starts over: the run before no longer times its removal.
    Tweens::killTree(&object());
    engine::TweenRef last;
    // The sizes fall by 15 from ring to ring: 100, 85, 70. Seven rings stay above zero, the
    // seventh at 100 - 15 * 6 = 10.
    for (size_t i = 0; i < circleTrans.size(); ++i) {
        const auto step = static_cast<float>(i);
        engine::Object* circle = circleTrans[i].get();
        circle->setLocalScale({0, 0, 1});
        last = Tweens::scale(circle, FirstSize - SizeStep * step, GrowSeconds);
        last->setDelay(Stagger * step);
    }
    for (size_t i = 0; i < circleImgs.size(); ++i) {
        engine::SpriteRenderer* image = circleImgs[i].get();
        image->setAlpha(ShownAlpha);
        SpriteTweens::fade(image, 0, FadeSeconds)
            ->setDelay(FadeDelay + Stagger * static_cast<double>(i));
    }
    // The last growth can time the removal because its ring's fade ends with it: for ring 2, 0.3 +
    // 0.5 and 0.25 + 0.3 + 0.25 are both 0.8 seconds. Change one side alone and the fade may be
    // cut short.
    destroyWhenDone(*this, last);
}

void Effect_SP_Explode1::onDestroy() {
    Tweens::killTree(&object());
}

// ---- Pieces ----

void Effect_SP_Explode2::awake() {
    screen_parts::requireParts(*this, "Effect_SP_Explode2",
                               {{"itemTrans", itemTrans}, {"itemSPs", itemSPs}});
}

void Effect_SP_Explode2::onEnable() {
    // Enabled again, it starts over: the run before no longer times its removal.
    Tweens::killTree(&object());
    for (const auto& item : itemTrans) {
        Tweens::moveLocalX(item.get(), Reach, FlySeconds);
    }
    // Here a fade times the removal, as the flights are all over at 0.25, just when the first fade
    // begins. Piece 2 fades from 0.45 to 0.7.
    engine::TweenRef last;
    for (size_t i = 0; i < itemSPs.size(); ++i) {
        engine::SpriteRenderer* sprite = itemSPs[i].get();
        sprite->setAlpha(ShownAlpha);
        last = SpriteTweens::fade(sprite, 0, FadeSeconds);
        last->setDelay(FadeDelay + Stagger * static_cast<double>(i));
    }
    destroyWhenDone(*this, last);
}

void Effect_SP_Explode2::onDestroy() {
    Tweens::killTree(&object());
}
