#pragma once
// The speaker button of a word row: it plays the word's audio, shows that it is playing, and
// tells its caller how long the clip lasts.

#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvents.hpp"

class Button_Sound : public engine::Component, public engine::PointerReceiver {
public:
    std::string soundString;  // name of the word's audio clip
    int soundIndex = 0;       // index of the row in its list, -1 outside a list
    /// Its click starts the play; a caller may fire it to play as if tapped.
    engine::Handle<engine::Button> btn;
    /// The play bar: its fill times the play, and it stays at size 0, never seen.
    engine::Handle<engine::Image> percentBarImage;
    engine::Handle<engine::Image> iconImage;  // the speaker icon
    // The four frames of the speaker animation.
    std::string sp0;
    std::string sp1;
    std::string sp2;
    std::string sp3;
    float time = 2;  // seconds of the last clip played
    engine::Color color_normal{};
    engine::Color color_yellow{};  // icon colour while playing
    float scale = 0.9f;            // icon size while the finger is down
    bool isPlaying = false;
    float localPositionX = 0;  // the icon's rest x

    /// Stores the clip name and the row index.
    void SetSound(std::string _sound, int _index);
    /// Plays the clip and returns its length in seconds (0 when the clip is missing).
    float PlaySoundDo();

    unsigned pointerEvents() const override { return Down | Up; }
    void onPointerDown(engine::PointerEvent& event) override;
    void onPointerUp(engine::PointerEvent& event) override;

protected:
    void awake() override;
    void start() override;

private:
    void speakerFrame(int k);
    void endPlay();
    engine::Object* icon() const { return &iconImage->object(); }
};
