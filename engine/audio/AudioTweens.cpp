/*
 * Fades run through the source's own setVolume(), so they reach its one-shots too; the source must
 * outlive the tween's calls.
 */
#include "engine/audio/AudioTweens.hpp"

#include "engine/audio/AudioSource.hpp"

namespace engine {

Tweens::FloatTween AudioTweens::fadeVolume(AudioSource* source, float volume, double duration) {
    return Tweens::to([source] { return source->volume(); },
                      [source](float v) { source->setVolume(v); }, volume, duration, source);
}

}  // namespace engine
