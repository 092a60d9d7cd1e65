/*
 * A tap runs PlaySoundDo(), which starts the clip, the looping speaker frames and a fill of the
 * unseen bar that serves as the play's clock. When the fill ends, endPlay() clears isPlaying,
 * frees the button and sends the icon back, and the frame loop stops at its next last frame. While
 * isPlaying is set, the pointer handlers leave the icon alone.
 */
#include "screens/Button_Sound.hpp"

#include "data/GameManager.hpp"
#include "data/SoundManager.hpp"
#include "engine/Object.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/PressFeedback.hpp"
#include "screens/RequiredParts.hpp"

using engine::Tweens;
using engine::UiTweens;
using namespace PressFeedback;

namespace {

constexpr double kPressSeconds = 0.1;
// The icon steps forward and grows while the word plays.
constexpr float kPlayingShiftX = 8;
constexpr float kPlayingSize = 1.25f;
constexpr double kPlayingMoveSeconds = 0.15;
constexpr double kBarFadeSeconds = 0.1;
// After the play: a pause, then the icon goes back.
constexpr double kRestDelay = 0.1;
constexpr double kRestMoveSeconds = 0.2;
constexpr double kRestColourSeconds = 0.1;
/// One frame of the speaker animation.
constexpr double kFrameSeconds = 0.12;
constexpr int kLastFrame = 3;

}  // namespace

void Button_Sound::awake() {
    screen_parts::requireParts(
        *this, "Button_Sound",
        {{"btn", btn}, {"iconImage", iconImage}, {"percentBarImage", percentBarImage}});
}

void Button_Sound::start() {
    // Both the step forward and the way back are measured from this rest position, so repeated
    // plays do not make the icon drift.
    localPositionX = icon()->localPosition().x;
    // A play begun before start() has already given the icon its playing colour, which must not be
    // overwritten.
    if (!isPlaying) {
        iconImage->setColor(color_normal);
    }
    AlphaAtOnce(percentBarImage.get(), 0);
    btn->onClick.add(this, [this] {
        if (!isPlaying) {
            PlaySoundDo();
        }
        // The button stays blocked until endPlay(), so further taps cannot start the clip over
        // itself.
        btn->interactable = false;
    });
    ScaleAtOnce(&percentBarImage->object(), 0);
}

void Button_Sound::SetSound(std::string _sound, int _index) {
    soundString = std::move(_sound);
    soundIndex = _index;
}

void Button_Sound::onPointerDown(engine::PointerEvent& /*event*/) {
    // During a play the icon's tweens belong to PlaySoundDo(); a press would kill its move and
    // growth halfway.
    if (!isActiveAndEnabled() || isPlaying) {
        return;
    }
    Tweens::kill(icon());
    Tweens::scale(icon(), scale, kPressSeconds);
}

void Button_Sound::onPointerUp(engine::PointerEvent& /*event*/) {
    if (!isActiveAndEnabled() || isPlaying) {
        return;
    }
    Tweens::kill(icon());
    Tweens::scale(icon(), 1, kPressSeconds);
}

float Button_Sound::PlaySoundDo() {
    // Set before the frames start, because their loop goes on only while this is true.
    isPlaying = true;
    if (GameManager::me) {
        GameManager::me->soundButtonIndex = soundIndex;
    }
    speakerFrame(0);
    Tweens::moveLocalX(icon(), localPositionX + kPlayingShiftX, kPlayingMoveSeconds);
    Tweens::scale(icon(), kPlayingSize, kPlayingMoveSeconds);
    // Without a sound manager the length is 0, so the clock below gets no time to run and the play
    // ends nearly at once.
    time = SoundManager::me ? SoundManager::me->PlaySound(soundString) : 0;
    ColorAtOnce(iconImage.get(), color_yellow);
    UiTweens::fade(percentBarImage.get(), 1, kBarFadeSeconds);
    percentBarImage->setFillAmount(1);
    // The zero-length tween empties the bar, and only its completion starts the real clock, so
    // that fill runs from 0 to 1 over the whole clip.
    UiTweens::fillAmount(percentBarImage.get(), 1, 0)->onComplete(this, [this] {
        // The play timer: the bar fills over the clip's length, unseen.
        UiTweens::fillAmount(percentBarImage.get(), 1, time)
            ->setEase(engine::Ease::Linear)
            .onComplete(this, [this] { endPlay(); });
    });
    return time;
}

void Button_Sound::endPlay() {
    isPlaying = false;
    if (btn) {
        btn->interactable = true;
    }
    // The move, the size and the colour share one delay, so the icon goes back as one piece.
    Tweens::moveLocalX(icon(), localPositionX, kRestMoveSeconds)->setDelay(kRestDelay);
    Tweens::scale(icon(), 1, kRestMoveSeconds)->setDelay(kRestDelay);
    UiTweens::color(iconImage.get(), color_normal, kRestColourSeconds)->setDelay(kRestDelay);
}

// k picks one of four pictures and must lie between 0 and 3. Each call shows one frame and its
// completion calls the next.
void Button_Sound::speakerFrame(int k) {
    const std::string* frames[] = {&sp0, &sp1, &sp2, &sp3};
    iconImage->picture = *frames[k];
    // The icon is already opaque: the fade only times the frame.
    UiTweens::fade(iconImage.get(), 1, kFrameSeconds)->onComplete(this, [this, k] {
        // A round of four frames takes 4 * 0.12 = 0.48 seconds. A play that ends in mid-round lets
        // the round finish, so the icon comes to rest on sp3.
        if (k < kLastFrame) {
            speakerFrame(k + 1);
        } else if (isPlaying) {
            Tweens::kill(iconImage.get());
            speakerFrame(0);
        }
    });
}
