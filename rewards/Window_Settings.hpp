#pragma once
// The settings window: effect sounds and music with their volumes, the KK phonetics, the text
// size, where battle questions come from and how many there are, the display mode and the hour of
// the daily reminder. Every change goes into GameManager's mirrors and into the User table at
// once; the volumes are stored when the learner lets go of their slider.

#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class CanvasGroup;
class Slider;
class Toggle;
}  // namespace engine

class Window_Settings : public engine::Component {
public:
    /// How fast a volume slider fades in or out with its switch.
    static constexpr float SliderFadeSeconds = 0.1f;
    /// The music's level while the window is open and after music is switched on, and how fast.
    static constexpr float MusicLevel = 0.4f;
    static constexpr float MusicInSeconds = 0.2f;
    static constexpr float MusicOutSeconds = 0.1f;
    /// The effect played as a sample of the effect volume just chosen.
    static constexpr const char* SampleEffect = "button_press";

    engine::Handle<engine::Toggle> soundEffectToggle;
    /// Fades through a canvas group on its object (one is added when the resource has none).
    engine::Handle<engine::Slider> volume_soundeffect_Slider;
    engine::Handle<engine::Toggle> musicToggle;
    /// Fades as the effect slider does.
    engine::Handle<engine::Slider> volume_music_Slider;
    engine::Handle<engine::Toggle> vibrationToggle;
    /// The objects of the vibration setting, hidden whenever the window is made.
    std::vector<engine::Handle<engine::Object>> VibrateSettingsGO;
    engine::Handle<engine::Toggle> KKToggle;
    /// Each choice is an array of toggles: toggle i stands for the value i.
    std::vector<engine::Handle<engine::Toggle>> fontSizeToggle;
    engine::Handle<engine::Toggle> gameType1Toggle;
    engine::Handle<engine::Toggle> gameType2Toggle;
    std::vector<engine::Handle<engine::Toggle>> numberOfQuestionToggle;
    std::vector<engine::Handle<engine::Toggle>> learnModeToggle;
    std::vector<engine::Handle<engine::Toggle>> optionOfNotificationToggle;

    /// The learner let go of the effect-volume slider: at 0 effect sounds go off, otherwise on
    /// at the new volume with a sample; the value is stored either way.
    void StopDragSFXVolumeSlider();
    /// The learner let go of the music-volume slider: at 0 music goes off, otherwise on; the
    /// value is stored either way.
    void StopDragMusicVolumeSlider();

protected:
    /// Reads the mirrors into the controls, then binds them, so setting them stores nothing.
    void awake() override;

private:
    void OnSoundEffectToggle(bool isOn);
    void OnMusicToggle(bool isOn);
    void OnVibrationToggle(bool isOn);
    /// Shows the slider and fades it in, or fades it out and then hides it.
    void ShowSlider(const engine::Handle<engine::CanvasGroup>& group, bool shown);
    /// Binds a choice: a toggle of it turning on to a value other than the mirror's sets the
    /// mirror, stores it under key and then runs changed.
    void BindChoice(const std::vector<engine::Handle<engine::Toggle>>& toggles, int& mirror,
                    std::string_view key, void (*changed)());
    /// Shows every label at the text size just chosen.
    static void RefreshTextSizes();

    engine::Handle<engine::CanvasGroup> soundEffectSliderCG_;
    engine::Handle<engine::CanvasGroup> musicSliderCG_;
};
