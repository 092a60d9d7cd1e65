/*
 * Rings come from a chain of one-shot timers: start() emits the first at once, and emit() both
 * spawns a ring and arms the timer that calls it again. Each ring carries its own scale and colour
 * tweens, so several overlap when time_createfreq is shorter than time_cycle. The pending timer is
 * kept in nextRing_ so that onDisable() can break the chain.
 */
#include "screens/UIEffect_CircleOut.hpp"

#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"

void UIEffect_CircleOut::awake() {
    if (!engine::ResourceCatalog::has(Prefab_Shape)) {
        engine::Log::error("UIEffect_CircleOut on " + object().name() + ": no ring resource \"" +
                           Prefab_Shape + "\"");
        setEnabled(false);
    }
}

void UIEffect_CircleOut::start() {
    // Must come before emit(), whose timer sits on this same object and would be killed too.
    engine::Tweens::kill(&object());
    Color_num = static_cast<int>(Colors.size());
    emit();
}

void UIEffect_CircleOut::emit() {
    if (engine::Object* ring = engine::ResourceCatalog::instantiate(Prefab_Shape, &object())) {
        ring->setLocalPosition({0, 0, 0});
        ring->setLocalRotationZ(0);
        ring->setLocalScale({0, 0, 0});
        engine::Tweens::scale(ring, scale, time_cycle)
            ->setEase(engine::Ease::Linear)
            .onComplete(ring, [ring] { engine::Object::destroy(ring); });
        auto* image = ring->getComponentInChildren<engine::Image>();
        if (image != nullptr && Color_num > 0) {
            image->setColor(Colors[0]);
            // The last colour comes as the ring reaches its full size.
            const double leg = Color_num > 1 ? time_cycle / (Color_num - 1) : 0;
            // With three colours and time_cycle 3, leg is 1.5: the fade to Colors[1] starts at 0
            // and the one to Colors[2] at 1.5, ending at 3.
            for (int i = 1; i < Color_num; ++i) {
                engine::UiTweens::color(image, Colors[static_cast<size_t>(i)], leg)
                    ->setDelay(leg * (i - 1));
            }
        }
    }
    nextRing_ = PressFeedback::TimerOn(&object(), time_createfreq);
    nextRing_->onComplete(this, [this] { emit(); });
}

void UIEffect_CircleOut::onDisable() {
    // The rings already out have their own tweens, and finish.
    if (nextRing_) {
        nextRing_->kill();
        nextRing_.reset();
    }
}
