#pragma once
// A player of frame-by-frame clips: it shows each clip's pictures in turn on the sprite of its
// object, at the clip's frame rate times the clip's and the player's speed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"

namespace engine {

struct FrameClip {
    std::string name;
    /// Picture names, one per frame.
    std::vector<std::string> frames;
    float framesPerSecond = 12;
    bool loop = true;
    float speed = 1;
};

class FrameAnimation : public Component {
public:
    /// Multiplies every clip's speed; the animator sets it to its own speed.
    float speed = 1;
    /// Plays the first clip when enabled, unless a clip is still part-way through.
    bool playOnEnable = true;

    /// Adds a clip; the first one added is the one played on enable.
    void addClip(FrameClip clip);
    FrameClip* clip(std::string_view name);
    /// Plays the clip from a point of its length (0 its first frame, 0.5 half-way); false
    /// when there is no clip of that name.
    bool play(std::string_view name, float startFraction = 0);
    void stop() { playing_ = false; }

    /// A clip is running: not stopped, not at the end of a clip that does not loop.
    bool isPlaying() const { return playing_; }
    const FrameClip* currentClip() const;
    /// The frame of the current clip on show, -1 before any clip played.
    int frameIndex() const { return frameIndex_; }

protected:
    void onEnable() override;
    void update() override;

private:
    void showFrame();

    std::vector<FrameClip> clips_;
    int current_ = -1;
    double time_ = 0;  // seconds into the current clip at its own rate
    int frameIndex_ = -1;
    bool playing_ = false;
};

}  // namespace engine
