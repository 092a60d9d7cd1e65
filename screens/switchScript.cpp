/*
 * Animates a toggle's knob and track colour. awake measures the track, derives how far the knob
 * travels from the centre and shows the present state at once; later value changes go through
 * Refresh with a factor of 1. The movement is split between two objects, the holder that slides
 * and the knob inside it that stretches, and StopAnimations covers both along with the colour.
 */
#include "screens/switchScript.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;

void switchScript::awake() {
    if (!screen_parts::requireParts(*this, "switchScript",
                                    {{"select_RectTrans", select_RectTrans},
                                     {"select_Trans", select_Trans},
                                     {"bgColor", bgColor},
                                     {"Parent_RTrans", Parent_RTrans},
                                     {"Toggle_RTrans", Toggle_RTrans},
                                     {"toggle", toggle}})) {
        return;
    }
    // The second argument selects the animated path and scales the colour delay; the call at the
    // end of awake passes 0 to place the knob directly.
    toggle->onValueChanged.add(this, [this](bool on) { Refresh(on, 1); });
    // A track of 100 by 40 with a knob of 30 by 30 gives a travel of 50 - 15 - 5 = 30 to either
    // side of the centre.
    const engine::Rect track = Parent_RTrans->rect();
    const engine::Rect knob = Toggle_RTrans->rect();
    parent_width = track.width;
    parent_height = track.height;
    toggle_width = knob.width;
    toggle_height = knob.height;
    // At either end the knob keeps the gap to the track's end that it has to its top and bottom.
    toggle_moveposition =
        parent_width * 0.5f - toggle_width * 0.5f - (parent_height - toggle_height) * 0.5f;
    Refresh(toggle->isOn(), 0);
}

void switchScript::StopAnimations() {
    // The handles are tested because onDestroy also comes here when awake found parts missing.
    if (bgColor) {
        Tweens::kill(bgColor.get());
    }
    if (select_RectTrans) {
        Tweens::kill(&select_RectTrans->object());
    }
    if (select_Trans) {
        Tweens::kill(select_Trans.get());
    }
}

void switchScript::Refresh(bool on, float f) {
    // A quick second press would otherwise leave two runs pulling the knob in opposite directions.
    StopAnimations();
    // Even with a factor of 0 the colour still fades over ColorSeconds; only its delay drops out.
    engine::UiTweens::color(bgColor.get(), on ? color_OFF : color_ON, ColorSeconds)
        ->setDelay(ColorDelay * f);
    engine::Object* knob = &select_RectTrans->object();
    engine::Object* holder = select_Trans.get();
    const float side = on ? 1.0f : -1.0f;
    if (f == 0) {
        // Without animation the knob simply stands at its end.
        const engine::Vec3 s = knob->localScale();
        knob->setLocalScale({1, s.y, s.z});
        PressFeedback::MoveLocalXAtOnce(holder, side * toggle_moveposition);
        return;
    }
    const float t = timeoffset;
    // With a travel of 30, switching on goes from -30 to -15, on to 15 and then to 30. The knob
    // widens during the first leg, stays wide through the second and narrows in the last. Linear
    // easing keeps it from slowing where legs meet.
    Tweens::scaleX(knob, Stretch, t * FirstLeg)->setEase(engine::Ease::Linear);
    // Each leg reads the travel when it starts: the track may have been resized meanwhile.
    Tweens::moveLocalX(holder, -0.5f * side * toggle_moveposition, t * FirstLeg)
        ->setEase(engine::Ease::Linear)
        .onComplete(this, [this, knob, holder, side, t] {
            Tweens::moveLocalX(holder, 0.5f * side * toggle_moveposition, t * SecondLeg)
                ->setEase(engine::Ease::Linear)
                .onComplete(this, [this, knob, holder, side, t] {
                    Tweens::moveLocalX(holder, side * toggle_moveposition, t * LastLeg)
                        ->setEase(engine::Ease::Linear);
                    Tweens::scaleX(knob, 1, t * LastLeg)->setEase(engine::Ease::Linear);
                });
        });
}

void switchScript::onDestroy() {
    StopAnimations();
}
