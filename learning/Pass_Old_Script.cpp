/*
 * Runs a highlight through one canvas group, restarting from a hidden state at each showing.
 * onEnable stops the tweens of the last showing, puts the triangles back at their start and fades
 * the group in. Only when that fade completes do the triangles slide in and the fade-out begin its
 * wait.
 */
#include "learning/Pass_Old_Script.hpp"

#include "engine/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;

void Pass_Old_Script::awake() {
    screen_parts::requireParts(*this, "Pass_Old_Script",
                               {{"GO", GO},
                                {"CG", CG},
                                {"TriangleImages", TriangleImages},
                                {"TriangleTrans", TriangleTrans},
                                {"ShineGO", ShineGO},
                                {"ShineImages", ShineImages},
                                {"ShineTrans", ShineTrans}});
}

void Pass_Old_Script::onEnable() {
    for (const auto& image : TriangleImages) {
        if (image) {
            // Stopped before the alpha is set, since a tween still running could overwrite it.
            Tweens::kill(image.get());
            image->setAlpha(0);
        }
    }
    for (const auto& trans : TriangleTrans) {
        if (trans) {
            Tweens::kill(trans.get());
            engine::Vec3 p = trans->localPosition();
            p.x = TriangleStartX;
            trans->setLocalPosition(p);
        }
    }
    for (const auto& image : ShineImages) {
        if (image) {
            Tweens::kill(image.get());
        }
    }
    Tweens::kill(&object());
    if (!CG) {
        return;
    }
    Tweens::kill(CG.get());
    CG->alpha = 0;
    UiTweens::fade(CG.get(), 1, FadeInSeconds)->onComplete(this, [this] {
        SlideTrianglesIn();
        // The hold counts from the end of the fade-in, so it includes the triangles' 0.2 s slide.
        // The fade-out starts at 0.5 + 1.6 = 2.1 s, and GO is hidden at about 2.3 s.
        UiTweens::fade(CG.get(), 0, FadeOutSeconds)->setDelay(HoldSeconds).onComplete([go = GO] {
            if (go) {
                go->setActive(false);
            }
        });
    });
}

void Pass_Old_Script::SlideTrianglesIn() {
    for (const auto& image : TriangleImages) {
        if (image) {
            UiTweens::fade(image.get(), 1, TriangleFadeSeconds);
        }
    }
    for (const auto& trans : TriangleTrans) {
        if (trans) {
            Tweens::moveLocalX(trans.get(), 0, TriangleSlideSeconds);
        }
    }
}
