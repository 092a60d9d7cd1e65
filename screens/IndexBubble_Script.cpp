/*
 * Cycles lines of text through a popping bubble. Awake hides the bubble and starts the first wait
 * on c1; when that ends, CycleStep shows a line and starts the next wait. btn and btn2 run the
 * same step early, while btn3 slides the bubble out. Motions and timers are tied to c1,
 * bubbleTrans and bubbleCG, so killing by target clears the previous step before a new one begins.
 */
#include "screens/IndexBubble_Script.hpp"

#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;
using PressFeedback::TimerOn;

namespace {

constexpr double kPopSeconds = 0.4;
constexpr float kPopFromScale = 0.6f;
constexpr double kLeaveSeconds = 0.3;

void setLocalY(engine::Object* o, float y) {
    const auto p = o->localPosition();
    o->setLocalPosition({p.x, y, p.z});
}

}  // namespace

void IndexBubble_Script::awake() {
    // btn and btn2 (taps that move the bubble on) may be left out: the hub has no such
    // buttons, only the bubble that hides when tapped.
    if (!screen_parts::requireParts(*this, "IndexBubble_Script",
                                    {{"btn3", btn3},
                                     {"bubbleCG", bubbleCG},
                                     {"bubbleTrans", bubbleTrans},
                                     {"theText", theText},
                                     {"c1", c1}})) {
        return;
    }
    bubbleCG->alpha = 0;
    bubbleTrans->setLocalScale({0, 0, 1});
    TimerOn(c1.get(), startdelaytime)->onComplete(this, [this] { CycleStep(); });
    for (auto* next : {&btn, &btn2}) {
        if (*next) {
            (*next)->onClick.add(this, [this] { CycleStep(); });
        }
    }
    btn3->onClick.add(this, [this] { HideBubble(); });
}

void IndexBubble_Script::onDestroy() {
    Tweens::kill(c1.get());
    Tweens::kill(bubbleTrans.get());
    Tweens::kill(bubbleCG.get());
}

void IndexBubble_Script::CycleStep() {
    ShowNextLine();
    RestartCycleTimer();
}

// With the default times a line is gone after 0.4 + 5 + 0.3 = 5.7 s, which leaves 6.3 s of the 12
// s empty. A totaltime below that sum would cut the line short. The wait restarts even if there
// was no line to show.
void IndexBubble_Script::RestartCycleTimer() {
    if (!c1) {
        return;
    }
    Tweens::kill(c1.get());
    TimerOn(c1.get(), totaltime)->onComplete(this, [this] { CycleStep(); });
}

void IndexBubble_Script::ShowNextLine() {
    if (TalkingStrings.empty() || !bubbleTrans || !bubbleCG) {
        return;
    }
    // Brings the index back into range if the list has become shorter: 5 with three lines becomes
    // 2.
    which %= static_cast<int>(TalkingStrings.size());
    if (theText) {
        theText->setText(TalkingStrings[static_cast<size_t>(which)]);
    }
    // The old line's delayed exit would otherwise pull the new one away.
    Tweens::kill(bubbleTrans.get());
    Tweens::kill(bubbleCG.get());

    engine::Object* trans = bubbleTrans.get();
    trans->setLocalScale({kPopFromScale, kPopFromScale, 1});
    Tweens::scale(trans, 1, kPopSeconds)->setEase(engine::Ease::OutBack);
    setLocalY(trans, ShownY);
    Tweens::moveLocalY(trans, LeftY, kLeaveSeconds)
        ->setDelay(kPopSeconds + showtime)
        .onComplete([t = bubbleTrans] {
            // The callback holds its own handle, as the bubble may be gone by the time the slide
            // ends.
            if (t) {
                setLocalY(t.get(), RestY);
            }
        });

    bubbleCG->alpha = 0;
    UiTweens::fade(bubbleCG.get(), 1, kPopSeconds);
    // Shares its target with the fade-in but starts at 5.4 s by default, well after that has
    // ended.
    UiTweens::fade(bubbleCG.get(), 0, kLeaveSeconds)->setDelay(kPopSeconds + showtime);

    which = (which + 1) % static_cast<int>(TalkingStrings.size());
}

// Leaves which alone, so the following line comes next, a full totaltime after the tap.
void IndexBubble_Script::HideBubble() {
    Tweens::kill(c1.get());
    Tweens::kill(bubbleTrans.get());
    Tweens::kill(bubbleCG.get());
    if (bubbleTrans) {
        Tweens::moveLocalY(bubbleTrans.get(), LeftY, kLeaveSeconds)->onComplete([t = bubbleTrans] {
            if (t) {
                setLocalY(t.get(), RestY);
            }
        });
    }
    if (bubbleCG) {
        UiTweens::fade(bubbleCG.get(), 0, kLeaveSeconds);
    }
    RestartCycleTimer();
}
