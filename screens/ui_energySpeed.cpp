/*
 * Runs an endless chain of tweens over a row of bars: a cycle empties them, fills them one by one,
 * holds, then starts the next cycle at the other speed. Derived classes set the count and the pace
 * through virtual methods.
 */
#include "screens/ui_energySpeed.hpp"

#include <string>

#include "engine/Log.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

void ui_energySpeed::awake() {
    if (!screen_parts::requireParts(*this, Name(), {{"trans", trans}, {"images", images}})) {
        return;
    }
    // Cycle and Fill index both lists up to BarCount(), so the sizes must match it exactly.
    if (trans.size() != BarCount() || images.size() != BarCount()) {
        engine::Log::error(std::string(Name()) + " on " + object().name() + ": needs " +
                           std::to_string(BarCount()) + " bars and as many images");
        setEnabled(false);
    }
}

void ui_energySpeed::start() {
    Cycle(true);
}

void ui_energySpeed::Cycle(bool slow) {
    for (size_t i = 0; i < BarCount(); ++i) {
        engine::Object* bar = trans[i].get();
        engine::Vec3 s = bar->localScale();
        bar->setLocalScale({0, s.y, s.z});
        PressFeedback::ColorAtOnce(images[i].get(), c1);
    }
    Fill(0, slow);
}

void ui_energySpeed::Fill(size_t bar, bool slow) {
    engine::Tweens::scaleX(trans[bar].get(), 1, BarSeconds(slow))
        ->setEase(engine::Ease::Linear)
        .onComplete(this, [this, bar, slow] {
            images[bar]->setColor(c2);
            if (bar + 1 < BarCount()) {
                Fill(bar + 1, slow);
                return;
            }
            // The hold belongs to the last bar, so it ends with the bars.
            PressFeedback::TimerOn(trans[bar].get(), HoldSeconds)->onComplete(this, [this, slow] {
                Cycle(!slow);
            });
        });
}

void ui_energySpeed::onDestroy() {
    // Every tween and the hold timer sit on a bar, so killing by bar ends the whole chain; a bar
    // already gone is skipped.
    for (const auto& bar : trans) {
        if (bar) {
            engine::Tweens::kill(bar.get());
        }
    }
}
