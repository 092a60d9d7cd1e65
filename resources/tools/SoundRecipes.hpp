#pragma once
// The game's effect sounds and music loops by key, each a recipe that synthesises it.

#include <span>
#include <string_view>

#include "resources/tools/SoundSynth.hpp"

namespace sound {

enum class Kind { Effect, Music };

struct Recipe {
    std::string_view key;
    Kind kind;
    Buffer (*render)();
};

/// Effects are rendered at 44.1 kHz; music loops, which are long and mellow, at half that.
constexpr int kEffectRate = 44100;
constexpr int kMusicRate = 22050;

/// Every sound the game plays, in key order.
std::span<const Recipe> recipes();

}  // namespace sound
