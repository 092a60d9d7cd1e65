/*
 * Animates a button in two independent strands. Pointer events sink the face and spring it up
 * again through releaseStep, while a timer on shineTimer starts shineDo, which sweeps a glint
 * across and then books the timer again. The strands meet in isPressing, which holds back the
 * glint's flash, and in scaleTrans, which both of them wobble. Colours come from currentColor,
 * from which the bright and dark shades are derived.
 */
#include "screens/Button1Script.hpp"

#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;
using namespace PressFeedback;

namespace {

// Press and spring-up timings, in seconds.
constexpr double kPressSeconds = 0.1;
constexpr double kPressScaleSeconds = 0.075;
constexpr double kSpringUpSeconds = 0.3;
constexpr double kShadowBackSeconds = 0.1;
constexpr double kColourBackSeconds = 0.25;
/// The steps that follow the spring-up wait for one tween step, on a timer of the button.
constexpr double kAfterSpringUpDelay = 0.0001;
// The glint's path, in button widths, and its flash.
constexpr float kGlintParkWidths = -2.5f;
constexpr float kGlintStartWidths = -3.0f;
constexpr float kGlintEndWidths = 1.5f;
constexpr double kGlintFlashInSeconds = 0.2;
constexpr double kGlintFlashOutSeconds = 0.1;
// A sweep takes longer on the larger screens.
constexpr float kTabletSweepFactor = 1.5f;
constexpr float kPhoneSweepFactor = 1.25f;

}  // namespace

void Button1Script::awake() {
    // Later methods use scaleTrans without a check, so the button itself stands in when none was
    // set.
    if (!scaleTrans) {
        scaleTrans = &object();
    }
    // The glint's parts are needed only by a button that shines.
    valid_ = screen_parts::requireParts(
                 *this, "Button1Script",
                 {{"TopImage_Trans", TopImage_Trans}, {"TopImage_Image", TopImage_Image}}) &&
             (!isShine || screen_parts::requireParts(*this, "Button1Script",
                                                     {{"RTrans", RTrans},
                                                      {"shineGO", shineGO},
                                                      {"shineMoveTrans", shineMoveTrans},
                                                      {"shineImage", shineImage},
                                                      {"shineTimer", shineTimer}}));
}

// Puts the button into its resting pose. The colour starts as color_normal, so a colour chosen
// through SetColor has to come after this.
void Button1Script::start() {
    currentColor = color_normal;
    if (isShine) {
        AlphaAtOnce(shineImage.get(), 0)->onComplete(this, [this] {
            Tweens::kill(shineImage.get());
        });
        Tweens::kill(&object());
        Tweens::kill(shineMoveTrans.get());
        shineGO->setActive(true);
    }
    // The amount lost when pressed, which sets the strength of the wobble: a scale of 0.9 gives
    // 0.1.
    scale_minus = 1 - scale;
    MoveLocalYAtOnce(TopImage_Trans.get(), raisedHeight());
    if (hasBase()) {
        MoveLocalYAtOnce(DownImage_Trans.get(), height_shadow);
    }
    color_bright = Brighter(currentColor, color_offset_bright, currentColor.a);
    color_dark = Darker(currentColor, color_offset_dark, currentColor.a);
    ColorAtOnce(TopImage_Image.get(), currentColor);
    if (hasBase()) {
        ColorAtOnce(DownImage_Image.get(), color_dark);
    }
    if (ShadowImage_Image) {
        AlphaAtOnce(ShadowImage_Image.get(), shadowAlpha);
    }
    // The factor is multiplied into the field itself, so it belongs in start, which runs once; in
    // onEnable the sweep would grow with every showing. A sweep of 0.4 seconds becomes 0.6 on the
    // tablet and 0.5 on the tall phone.
    if (GameManager::TheDevice == ObjectInSceenInfo::iPad) {
        shinemovetime *= kTabletSweepFactor;
    } else if (GameManager::TheDevice == ObjectInSceenInfo::iPhoneTall) {
        shinemovetime *= kPhoneSweepFactor;
    }
}

void Button1Script::onEnable() {
    if (isShine) {
        shineGO->setActive(false);
        // Everything left from an earlier showing is killed before the glint is parked and a new
        // wait begins; a surviving timer would run a second chain of glints beside the new one.
        Tweens::kill(shineTimer.get());
        Tweens::kill(&object());
        Tweens::kill(shineImage.get());
        Tweens::kill(shineMoveTrans.get());
        AlphaAtOnce(shineImage.get(), 0);
        parkGlint();
        restartGlintTimer();
    }
    if (isStartFromDown) {
        DownToUp();
    }
}

void Button1Script::onDisable() {
    if (!isShine) {
        return;  // a button without the glint keeps whatever size it had
    }
    shineGO->setActive(false);
    Tweens::kill(shineTimer.get());
    if (scaleTrans) {
        // A button hidden in mid-press or mid-wobble would otherwise come back at that size.
        ScaleAtOnce(scaleTrans.get(), 1)->onComplete(this, [this] {
            if (scaleTrans) {
                Tweens::kill(scaleTrans.get());
            }
        });
    }
    Tweens::kill(shineImage.get());
    AlphaAtOnce(shineImage.get(), 0);
    parkGlint();
}

void Button1Script::onDestroy() {
    if (valid_ && scaleTrans) {
        Tweens::kill(scaleTrans.get());
    }
}

// Puts the glint out of sight to the left: a button 100 wide parks it at -250. The kill comes
// first, because a running sweep would move it away again.
void Button1Script::parkGlint() {
    Tweens::kill(shineMoveTrans.get());
    engine::Vec3 p = shineMoveTrans->localPosition();
    p.x = kGlintParkWidths * width();
    shineMoveTrans->setLocalPosition(p);
}

// The move serves as a clock on an object of its own, so the wait can be killed without touching
// the glint or the button. Callers kill the old wait first.
void Button1Script::restartGlintTimer() {
    Tweens::moveLocalX(shineTimer.get(), 0, shinefreq)->onComplete(this, [this] { shineDo(); });
}

void Button1Script::onPointerDown(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled()) {
        return;
    }
    if (isShine) {
        // A glint that is showing goes out, and a running glint wobble ends.
        Tweens::kill(shineImage.get());
        shineImage->setColor({1, 1, 1, 0});
        Tweens::kill(shineImage.get());
        Tweens::kill(&object());
    }
    // Set for as long as the finger is down, so that a glint already under way does not flash.
    isPressing = true;
    // Face and shadow sink to the same height in 0.1 seconds; the shrinking takes 0.075 and so
    // settles slightly earlier.
    UiTweens::color(TopImage_Image.get(), color_bright, kPressSeconds);
    Tweens::moveLocalY(TopImage_Trans.get(), height_shadow, kPressSeconds);
    if (hasShadow()) {
        Tweens::moveLocalY(ShadowImage_Trans.get(), height_shadow, kPressSeconds);
    }
    Tweens::scale(scaleTrans.get(), scale, kPressScaleSeconds);
}

void Button1Script::onPointerUp(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled()) {
        return;
    }
    scale_minus = 1 - scale;
    // A tap shorter than the press animation would be released halfway down, so the fully pressed
    // pose is set first and every release springs up from the same place.
    ColorAtOnce(TopImage_Image.get(), color_bright);
    MoveLocalYAtOnce(TopImage_Trans.get(), height_shadow);
    if (hasShadow()) {
        MoveLocalYAtOnce(ShadowImage_Trans.get(), height_shadow);
    }
    ScaleAtOnce(scaleTrans.get(), scale)->onComplete(this, [this] { releaseStep(); });
}

// Second half of a release, run once the pressed scale is in place. Colour and scale tweens from
// the press are killed before their opposites start, or both would write the same values.
void Button1Script::releaseStep() {
    Tweens::kill(TopImage_Image.get());
    if (hasBase()) {
        Tweens::kill(DownImage_Image.get());
    }
    Tweens::moveLocalY(TopImage_Trans.get(), raisedHeight(), kSpringUpSeconds)
        ->setEase(engine::Ease::OutBack);
    if (hasShadow()) {
        Tweens::moveLocalY(ShadowImage_Trans.get(), 0, kShadowBackSeconds);
    }
    Tweens::kill(scaleTrans.get());
    scale_minus = 1 - scale;
    ReleaseWobble(scaleTrans.get(), scale_minus);
    TimerOn(&object(), kAfterSpringUpDelay)->onComplete(this, [this] {
        // The colours are read when the timer fires, so a SetColor made just after the release
        // decides what the face fades to.
        UiTweens::color(TopImage_Image.get(), currentColor, kColourBackSeconds);
        if (hasBase()) {
            UiTweens::color(DownImage_Image.get(), color_dark, kColourBackSeconds);
        }
    });
    // Cleared at once, without waiting for the wobble as DownToUp does.
    isPressing = false;
    // A release starts the full wait of shinefreq again, so a glint does not follow directly on a
    // tap.
    if (isShine) {
        Tweens::kill(shineTimer.get());
        Tweens::kill(shineImage.get());
        restartGlintTimer();
    }
}

void Button1Script::onPointerClick(engine::PointerEvent& /*event*/) {
    if (isActiveAndEnabled() && isSoundEffect) {
        PlayEffect(kPressSound);
    }
}

// One glint: jump to the left, sweep to the right, then flash and wobble. On a button 100 wide the
// sweep runs from -300 to 150.
void Button1Script::shineDo() {
    if (!valid_ || !mayShine()) {
        return;
    }
    shineGO->setActive(true);
    AlphaAtOnce(shineImage.get(), 0);
    MoveLocalXAtOnce(shineMoveTrans.get(), kGlintStartWidths * width())->onComplete(this, [this] {
        Tweens::kill(shineImage.get());
        // Pressing is checked here and again after the fade-in, since a finger can come down while
        // the delayed flash is waiting or running.
        if (!isPressing) {
            UiTweens::fade(shineImage.get(), 1, kGlintFlashInSeconds)
                ->setDelay(shinemovetime)
                .onComplete(this, [this] {
                    if (!isPressing) {
                        UiTweens::fade(shineImage.get(), 0, kGlintFlashOutSeconds);
                    }
                });
        }
        Tweens::kill(&object());
        if (mayShine()) {
            // The delay equals the sweep time, so the wobble begins as the glint arrives. The
            // condition holds a handle because it may be asked after the button is gone.
            ReleaseWobble(scaleTrans.get(), scale_minus,
                          [alive = engine::Handle<Button1Script>(this)] {
                              return alive && alive->mayShine();
                          })
                ->setDelay(shinemovetime);
        }
        Tweens::moveLocalX(shineMoveTrans.get(), kGlintEndWidths * width(), shinemovetime)
            ->onComplete(this, [this] {
                // If the button may no longer shine, the chain ends here, and it takes onEnable or
                // a release to start the timer again.
                if (!mayShine()) {
                    return;
                }
                AlphaAtOnce(shineImage.get(), 0);
                // The next wait begins only after the sweep: with a sweep of 0.5 seconds and a
                // shinefreq of 3, glints start about 3.5 seconds apart.
                Tweens::moveLocalX(shineTimer.get(), 0, shinefreq)->onComplete(this, [this] {
                    if (mayShine()) {
                        shineDo();
                    }
                });
            });
    });
}

// Switches the resting colour and both shades together, so later presses and releases use the new
// set. An unknown value keeps the current colour and only repaints it.
void Button1Script::SetColor(int c) {
    if (c == ColorNormal) {
        currentColor = color_normal;
    } else if (c == ColorCorrect) {
        currentColor = color_correct;
    } else if (c == ColorWrong) {
        currentColor = color_wrong;
    }
    color_dark = Darker(currentColor, color_offset_dark, 1);
    color_bright = Brighter(currentColor, color_offset_bright, 1);
    // A fade still running from a press or release would paint over the new colour.
    Tweens::kill(TopImage_Image.get());
    ColorAtOnce(TopImage_Image.get(), currentColor);
    if (hasBase()) {
        Tweens::kill(DownImage_Image.get());
        ColorAtOnce(DownImage_Image.get(), color_dark);
    }
}

// Draws attention with the wobble of a release, leaving face, shadow and colours alone. Its
// strength is the scale_minus last computed by start, a release or DownToUp.
void Button1Script::NoticeEffect() {
    Tweens::kill(scaleTrans.get());
    ReleaseWobble(scaleTrans.get(), scale_minus);
}

// Plays a release without a finger: the button jumps to the pressed pose and springs up.
// isPressing stays set until the wobble completes, which keeps the glint's flash away meanwhile.
void Button1Script::DownToUp() {
    isPressing = true;
    // Computed here as well, so that a call from onEnable does not depend on start having run.
    scale_minus = 1 - scale;
    Tweens::kill(scaleTrans.get());
    Tweens::kill(TopImage_Trans.get());
    MoveLocalYAtOnce(TopImage_Trans.get(), height_shadow);
    if (hasShadow()) {
        MoveLocalYAtOnce(ShadowImage_Trans.get(), height_shadow);
    }
    ScaleAtOnce(scaleTrans.get(), scale)->onComplete(this, [this] {
        Tweens::kill(scaleTrans.get());
        Tweens::moveLocalY(TopImage_Trans.get(), raisedHeight(), kSpringUpSeconds)
            ->setEase(engine::Ease::OutBack);
        if (hasShadow()) {
            Tweens::moveLocalY(ShadowImage_Trans.get(), 0, kShadowBackSeconds);
        }
        // The wobble waits for the short timer, so it starts after the spring-up has been set
        // going.
        TimerOn(&object(), kAfterSpringUpDelay)->onComplete(this, [this] {
            ReleaseWobble(scaleTrans.get(), scale_minus)->onComplete(this, [this] {
                isPressing = false;
            });
        });
    });
}
