/*
 * Connects the setting controls to GameManager's mirrors and the User table. Awake copies the
 * mirrors into the controls and then binds the handlers; from then on a change updates the mirror,
 * is stored and takes effect at once. Switches and volume sliders drive each other: switching on
 * at volume 0 raises the slider to 1, and letting a slider go at 0 turns its switch off. The music
 * slider writes its mirror on every movement, but both volumes are stored on release.
 */
#include "rewards/Window_Settings.hpp"

#include <charconv>
#include <string>

#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "data/SoundManager.hpp"
#include "engine/Tweens.hpp"
#include "engine/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/fontSizeHandler.hpp"

namespace {

// Without a DataBaseScript the value is not stored, but callers have already changed the mirror,
// so the setting still holds for this run.
void store(std::string_view key, std::string_view value) {
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(key, value);
    }
}

const char* switchText(bool on) {
    return on ? "1" : "0";
}

/// The shortest decimal text that reads back as the same float ("0.5", "1", "0").
std::string volumeText(float value) {
    // The shortest form of a float fits easily in 32 characters, so the error code is not checked.
    // No terminating zero is written, which is why the string is built up to result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

void fadeMusic(float value, float seconds) {
    if (SoundManager::me) {
        SoundManager::me->FadeBGMvalue(value, seconds);
    }
}

/// Turns on the toggle of that index and off the others, in place of a tap.
void showChoice(const std::vector<engine::Handle<engine::Toggle>>& toggles, int index) {
    // The others go off before the chosen one goes on. An index outside the array, such as a
    // stored value with no toggle, turns none on.
    for (size_t i = 0; i < toggles.size(); ++i) {
        if (static_cast<int>(i) != index) {
            toggles[i]->setIsOn(false);
        }
    }
    if (index >= 0 && static_cast<size_t>(index) < toggles.size()) {
        toggles[static_cast<size_t>(index)]->setIsOn(true);
    }
}

engine::CanvasGroup* groupOf(engine::Slider& slider) {
    auto* group = slider.object().getComponent<engine::CanvasGroup>();
    return group != nullptr ? group : slider.object().addComponent<engine::CanvasGroup>();
}

/// A hidden slider waits at alpha 0, so that showing it fades it in.
void showSliderAtOnce(engine::CanvasGroup& group, bool shown) {
    // Used while the window is being built, where a fade would be visible; later changes go
    // through ShowSlider.
    group.alpha = shown ? 1.0f : 0.0f;
    group.object().setActive(shown);
}

}  // namespace

void Window_Settings::awake() {
    // When the check fails nothing is bound and the slider groups stay unset; the code below
    // dereferences these parts without testing them again.
    if (!screen_parts::requireParts(*this, "Window_Settings",
                                    {{"soundEffectToggle", soundEffectToggle},
                                     {"volume_soundeffect_Slider", volume_soundeffect_Slider},
                                     {"musicToggle", musicToggle},
                                     {"volume_music_Slider", volume_music_Slider},
                                     {"vibrationToggle", vibrationToggle},
                                     {"VibrateSettingsGO", VibrateSettingsGO},
                                     {"KKToggle", KKToggle},
                                     {"fontSizeToggle", fontSizeToggle},
                                     {"gameType1Toggle", gameType1Toggle},
                                     {"gameType2Toggle", gameType2Toggle},
                                     {"numberOfQuestionToggle", numberOfQuestionToggle},
                                     {"learnModeToggle", learnModeToggle},
                                     {"optionOfNotificationToggle", optionOfNotificationToggle}})) {
        return;
    }
    // Fetched before the switches are bound, since their handlers fade these groups through
    // ShowSlider.
    soundEffectSliderCG_ = groupOf(*volume_soundeffect_Slider);
    musicSliderCG_ = groupOf(*volume_music_Slider);

    fadeMusic(MusicLevel, MusicInSeconds);

    // Each control shows its mirror before its handler is bound, so nothing is stored here.
    soundEffectToggle->setIsOn(GameManager::openSoundEffect);
    showSliderAtOnce(*soundEffectSliderCG_, GameManager::openSoundEffect);
    soundEffectToggle->onValueChanged.add(this, [this](bool on) { OnSoundEffectToggle(on); });

    musicToggle->setIsOn(GameManager::openMusic);
    showSliderAtOnce(*musicSliderCG_, GameManager::openMusic);
    musicToggle->onValueChanged.add(this, [this](bool on) { OnMusicToggle(on); });

    vibrationToggle->setIsOn(GameManager::openVibration);
    vibrationToggle->onValueChanged.add(this, [this](bool on) { OnVibrationToggle(on); });

    KKToggle->setIsOn(GameManager::openKK);
    KKToggle->onValueChanged.add(this, [](bool on) {
        GameManager::openKK = on;
        store(Constants::User_openKK, switchText(on));
    });

    showChoice(fontSizeToggle, GameManager::fontSize);
    BindChoice(fontSizeToggle, GameManager::fontSize, Constants::User_fontSize, RefreshTextSizes);

    gameType1Toggle->setIsOn(GameManager::gameType1);
    gameType1Toggle->onValueChanged.add(this, [](bool on) {
        GameManager::gameType1 = on;
        store(Constants::User_gameType1, switchText(on));
    });
    gameType2Toggle->setIsOn(GameManager::gameType2);
    gameType2Toggle->onValueChanged.add(this, [](bool on) {
        GameManager::gameType2 = on;
        store(Constants::User_gameType2, switchText(on));
    });

    showChoice(numberOfQuestionToggle, GameManager::numberOfQuestion);
    BindChoice(numberOfQuestionToggle, GameManager::numberOfQuestion,
               Constants::User_numberOfQuestion, nullptr);
    showChoice(learnModeToggle, GameManager::learnMode);
    // SetMode runs only when the learner picks another mode; showing the current one above does
    // not call it.
    BindChoice(learnModeToggle, GameManager::learnMode, Constants::User_learnMode,
               GameManager::SetMode);
    showChoice(optionOfNotificationToggle, GameManager::optionOfNotification);
    BindChoice(optionOfNotificationToggle, GameManager::optionOfNotification,
               Constants::User_optionOfNotification, nullptr);

    // The sound manager's volume includes EffectVolumeFactor, so it is divided out to get back to
    // the slider's scale. Without a sound manager the slider shows full volume.
    const float effectVolume =
        SoundManager::me ? SoundManager::me->soundEffectVolume() / SoundManager::EffectVolumeFactor
                         : 1.0f;
    volume_soundeffect_Slider->setValue(effectVolume);
    volume_music_Slider->setValue(GameManager::volume_music);
    // The music follows the slider while it is dragged; the effect volume waits for the release.
    volume_music_Slider->onValueChanged.add(this, [](float value) {
        // The slider's value travels only through volume_music; the level passed on stays
        // MusicLevel, and 0 seconds makes the change immediate. Storing is left to the release, so
        // a drag does not write at every step.
        GameManager::volume_music = value;
        fadeMusic(MusicLevel, 0);
    });
    // A release ends every change of a slider, a drag's or a tap's on the track alike, so the
    // stored volume is always the one the learner hears.
    volume_soundeffect_Slider->onRelease.add(this, [this] { StopDragSFXVolumeSlider(); });
    volume_music_Slider->onRelease.add(this, [this] { StopDragMusicVolumeSlider(); });

    // Vibration is not offered: its objects stay hidden and the setting is off after every
    // opening, whatever its switch shows.
    for (const auto& o : VibrateSettingsGO) {
        o->setActive(false);
    }
    // Called directly rather than through the toggle, so the mirror becomes false and "0" is
    // stored even if the toggle was already off and would report no change.
    OnVibrationToggle(false);
}

void Window_Settings::BindChoice(const std::vector<engine::Handle<engine::Toggle>>& toggles,
                                 int& mirror, std::string_view key, void (*changed)()) {
    for (size_t i = 0; i < toggles.size(); ++i) {
        const int value = static_cast<int>(i);
        // The handler keeps a reference to the mirror and a view of the key, so both must outlive
        // the toggles; pass static variables and constants, not locals. With the mirror at 1, a
        // tap on toggle 2 sets it to 2 and stores "2", while toggle 1 going off returns early.
        toggles[i]->onValueChanged.add(this, [value, &mirror, key, changed](bool on) {
            // Turning the other toggles off is part of the same change; a tap on the toggle
            // already on changes nothing.
            if (!on || value == mirror) {
                return;
            }
            // The mirror has to change before changed runs, because RefreshTextSizes takes no
            // argument and relies on the new size being in place.
            mirror = value;
            store(key, std::to_string(value));
            if (changed != nullptr) {
                changed();
            }
        });
    }
}

void Window_Settings::RefreshTextSizes() {
    for (fontSizeHandler* handler : engine::World::instance().findAll<fontSizeHandler>()) {
        if (handler->enabled()) {
            // Shown again, each label takes the size of the new setting.
            handler->object().setActive(false);
            handler->object().setActive(true);
        }
    }
}

void Window_Settings::OnSoundEffectToggle(bool isOn) {
    GameManager::SetSoundEffectOrMusic(isOn, true);
    // Effects switched on at volume 0 would stay silent, so the volume goes to full. The effect
    // slider has no value handler, so the sound manager and the stored value are set here by hand.
    if (isOn && volume_soundeffect_Slider->value() == 0) {
        volume_soundeffect_Slider->setValue(1);
        if (SoundManager::me) {
            SoundManager::me->setSoundEffectVolume(1);
        }
        store(Constants::User_volumeSoundEffect, "1");
    }
    ShowSlider(soundEffectSliderCG_, isOn);
}

void Window_Settings::OnMusicToggle(bool isOn) {
    GameManager::SetSoundEffectOrMusic(isOn, false);
    if (isOn) {
        // As with the effects, a volume of 0 is raised to full. This comes before the fade so that
        // the music comes in at the new volume.
        if (volume_music_Slider->value() == 0) {
            volume_music_Slider->setValue(1);  // the slider's handler sets volume_music
            store(Constants::User_volumeMusic, "1");
        }
        fadeMusic(MusicLevel, MusicInSeconds);
    } else {
        fadeMusic(0, MusicOutSeconds);
    }
    ShowSlider(musicSliderCG_, isOn);
}

void Window_Settings::OnVibrationToggle(bool isOn) {
    GameManager::openVibration = isOn;
    store(Constants::User_openVibration, switchText(isOn));
}

void Window_Settings::ShowSlider(const engine::Handle<engine::CanvasGroup>& group, bool shown) {
    engine::CanvasGroup* g = group.get();
    // Ends a fade still under way, so that switching off and quickly on again does not leave a
    // fade-out working against the new fade-in.
    engine::Tweens::kill(g);
    if (shown) {
        g->object().setActive(true);
        engine::UiTweens::fade(g, 1, SliderFadeSeconds);
        return;
    }
    // The object stays active until the fade ends, or the slider would vanish at once. The handle
    // is tested on completion because the group may be gone by then.
    engine::UiTweens::fade(g, 0, SliderFadeSeconds)->onComplete(this, [group] {
        if (group) {
            group->object().setActive(false);
        }
    });
}

void Window_Settings::StopDragSFXVolumeSlider() {
    const float value = volume_soundeffect_Slider->value();
    if (value != 0) {
        // The slider is not 0 here, so the switch's handler leaves the chosen volume alone.
        // Effects are switched on and the volume set before the sample plays, so the learner hears
        // it at the new level.
        soundEffectToggle->setIsOn(true);
        if (SoundManager::me) {
            SoundManager::me->setSoundEffectVolume(value);
            SoundManager::me->PlaySoundEffect(SampleEffect);
        }
    } else {
        soundEffectToggle->setIsOn(false);
        // Hides the slider even when the switch was already off and its handler did not run; after
        // a real change the repeat only restarts the same fade-out.
        ShowSlider(soundEffectSliderCG_, false);
    }
    // Stored last, from the value read at the release: 0.5 is kept as "0.5". A release at 0 keeps
    // "0" until the switch is next turned on, which raises it to "1".
    store(Constants::User_volumeSoundEffect, volumeText(value));
}

void Window_Settings::StopDragMusicVolumeSlider() {
    const float value = volume_music_Slider->value();
    // The mirror and the audible volume already followed the drag through the slider's value
    // handler, so only the switch and the stored value remain to be settled here.
    if (value != 0) {
        musicToggle->setIsOn(true);
    } else {
        musicToggle->setIsOn(false);
        ShowSlider(musicSliderCG_, false);
    }
    store(Constants::User_volumeMusic, volumeText(value));
}
