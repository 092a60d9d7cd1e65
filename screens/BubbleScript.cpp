/*
 * Hides the burst bubble at creation; BubbleBreak then waits on a short timer before it swaps the
 * two bubbles and releases the droplets.
 */
#include "screens/BubbleScript.hpp"

#include "engine/Tweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

void BubbleScript::awake() {
    if (screen_parts::requireParts(*this, "BubbleScript",
                                   {{"Bubble0", Bubble0}, {"Bubble1", Bubble1}})) {
        Bubble1->setActive(false);
    }
}

void BubbleScript::BubbleBreak() {
    if (!Bubble0 || !Bubble1) {
        return;
    }
    // The timer belongs to Bubble0, which lets onDestroy end it before its callback can use a
    // destroyed component.
    PressFeedback::TimerOn(Bubble0.get(), BurstDelay)->onComplete(this, [this] {
        Bubble0->setActive(false);
        Bubble1->setActive(true);
        PressFeedback::PlayEffect(BurstSound);
        // Empty slots are skipped; rising and shrinking share 0.3 seconds, so a droplet vanishes
        // as it reaches its height.
        for (const auto& droplet : smallBubbles) {
            if (droplet) {
                engine::Tweens::moveLocalY(droplet.get(), DropletY, DropletSeconds);
                engine::Tweens::scale(droplet.get(), 0, DropletSeconds);
            }
        }
    });
}

void BubbleScript::onDestroy() {
    if (Bubble0) {
        engine::Tweens::kill(Bubble0.get());
    }
}
