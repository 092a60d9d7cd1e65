#pragma once
// Volume fades of an audio source, with the source as the tween's target.

#include "engine/Tweens.hpp"

namespace engine {

class AudioSource;

class AudioTweens {
public:
    static Tweens::FloatTween fadeVolume(AudioSource* source, float volume, double duration);
};

}  // namespace engine
