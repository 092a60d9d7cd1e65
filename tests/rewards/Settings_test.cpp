// The settings window opened from the hub: what it shows and stores when it opens, what each
// switch and choice stores, the volume sliders stored when they are let go and the switches they
// turn off at 0, the display mode at a fixed hour and the text size of the labels shown.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/Constants.hpp"
#include "data/GameManager.hpp"
#include "data/SoundManager.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Toggle.hpp"
#include "screens/UIController.hpp"
#include "screens/fontSizeHandler.hpp"
#include "tests/rewards/SettingsFixture.hpp"

namespace {

using settings_testing::SettingsGame;
using Toggles = std::vector<engine::Handle<engine::Toggle>>;

constexpr const char* kNone = "<none>";
// These rows are deleted before a test and checked after an opening. A setting missing from the
// list would keep its row from the start-up.
const std::vector<std::string> kKeys = {
    Constants::User_openSoundEffect, Constants::User_volumeSoundEffect,
    Constants::User_openMusic,       Constants::User_volumeMusic,
    Constants::User_openVibration,   Constants::User_openKK,
    Constants::User_fontSize,        Constants::User_gameType1,
    Constants::User_gameType2,       Constants::User_numberOfQuestion,
    Constants::User_learnMode,       Constants::User_optionOfNotification};

/// The index of the one toggle on, -1 for none, -2 for several.
int shownChoice(const Toggles& toggles) {
    // With toggles 0 and 2 on, the value goes from -1 to 0 and then to -2. A further one leaves it
    // at -2, since only -1 can turn into an index.
    int on = -1;
    for (size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i]->isOn()) {
            on = on == -1 ? static_cast<int>(i) : -2;
        }
    }
    return on;
}

bool shown(const engine::Slider& slider) {
    return slider.object().activeInHierarchy();
}

// Needs a CanvasGroup on the slider's own object, as the fade is read from there.
float alphaOf(const engine::Slider& slider) {
    return slider.object().getComponent<engine::CanvasGroup>()->alpha;
}

// The result includes EffectVolumeFactor, so tests multiply a slider value by it, or divide this
// by it, before comparing.
float effectVolume() {
    return SoundManager::me->soundEffectVolume();
}

// This is the volume of the music source itself, which includes Window_Settings::MusicLevel.
float musicVolume() {
    return SoundManager::me->bgmSound->volume();
}

/// The game at the hub with the settings rows forgotten, so that only what the window stores shows.
struct Settings {
    // The game member is fully started before this body runs, so the rows deleted here include
    // those the start-up wrote. The mirrors keep their values.
    Settings() {
        for (const auto& key : kKeys) {
            game.forget(key);
        }
    }
    // Opening stores vibration as off, so the rows are deleted a second time. A row found later
    // was then written by what the test did to the controls.
    Window_Settings& open() {
        window = game.open();
        EXPECT_NE(window, nullptr);
        for (const auto& key : kKeys) {
            game.forget(key);  // the window's own opening is checked on its own
        }
        return *window;
    }
    std::string stored(const std::string& key) const { return game.stored(key); }

    SettingsGame game;
    Window_Settings* window = nullptr;
};

// The mirrors are set directly to a mix of values, and the window is opened through the game and
// not through s.open(), which would delete the row that the opening stores.
TEST(SettingsOpen, ShowsTheMirrorsStoresOnlyVibrationOffAndHidesItsObjects) {
    Settings s;
    GameManager::openSoundEffect = false;
    GameManager::openMusic = true;
    GameManager::openVibration = true;
    GameManager::openKK = false;
    GameManager::fontSize = 2;
    GameManager::gameType1 = false;
    GameManager::gameType2 = true;
    GameManager::numberOfQuestion = 0;
    GameManager::learnMode = 1;
    GameManager::optionOfNotification = 4;
    GameManager::volume_music = 0.25f;
    SoundManager::me->setSoundEffectVolume(0.5f);

    Window_Settings* w = s.game.open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->soundEffectToggle->isOn());
    // A slider is shown only while its switch is on: effects are off here and music is on, so the
    // two sliders differ.
    EXPECT_FALSE(shown(*w->volume_soundeffect_Slider)) << "effects are off";
    EXPECT_TRUE(w->musicToggle->isOn());
    EXPECT_TRUE(shown(*w->volume_music_Slider));
    EXPECT_FLOAT_EQ(w->volume_music_Slider->value(), 0.25f);
    EXPECT_NEAR(w->volume_soundeffect_Slider->value(), 0.5f, 1e-6);
    EXPECT_FALSE(w->KKToggle->isOn());
    EXPECT_EQ(shownChoice(w->fontSizeToggle), 2);
    EXPECT_FALSE(w->gameType1Toggle->isOn());
    EXPECT_TRUE(w->gameType2Toggle->isOn());
    EXPECT_EQ(shownChoice(w->numberOfQuestionToggle), 0);
    EXPECT_EQ(shownChoice(w->learnModeToggle), 1);
    EXPECT_EQ(shownChoice(w->optionOfNotificationToggle), 4);
    for (const auto& o : w->VibrateSettingsGO) {
        EXPECT_FALSE(o->activeInHierarchy());
    }

    EXPECT_FALSE(GameManager::openVibration);
    for (const auto& key : kKeys) {
        // Filling in the controls could fire their change handlers and write every value back. Of
        // the twelve rows only vibration may appear, with "0".
        EXPECT_EQ(s.stored(key), key == Constants::User_openVibration ? "0" : kNone)
            << key << ": setting the controls stores nothing";
    }
    // The mirrors must come through the opening unchanged as well, or the window would overwrite a
    // setting just by showing it.
    EXPECT_FLOAT_EQ(GameManager::volume_music, 0.25f);
    EXPECT_EQ(GameManager::fontSize, 2);
}

TEST(SettingsOpen, VibrationIsStoredOffAtEveryOpening) {
    Settings s;
    for (int opening = 0; opening < 2; ++opening) {
        // Mirror and row are put back on each turn, so the second opening has to store the value
        // again and cannot pass on what the first one left.
        GameManager::openVibration = true;
        s.game.forget(Constants::User_openVibration);
        ASSERT_NE(s.game.open(), nullptr);
        EXPECT_EQ(s.stored(Constants::User_openVibration), "0") << "opening " << opening;
        EXPECT_FALSE(GameManager::openVibration);
        // The window has to be gone before the next turn, or open() would find the old one at
        // once.
        s.game.closeWindows();
    }
}

// The toggle is a pointer to a member because each test builds its own window, while the mirror is
// a static variable whose address can be fixed when the cases are listed.
struct SwitchCase {
    const char* name;
    engine::Handle<engine::Toggle> Window_Settings::*toggle;
    bool* mirror;
    const char* key;
};

// GoogleTest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsSwitch : public ::testing::TestWithParam<SwitchCase> {};

// The toggle must start on, so that the first tap gives false and "0" and the second true and "1".
// Vibration has no case, since its objects are hidden in the window.
TEST_P(SettingsSwitch, StoresEachChangeAndTheMirrorFollows) {
    const SwitchCase& c = GetParam();
    Settings s;
    engine::Toggle& toggle = *(s.open().*c.toggle);
    ASSERT_TRUE(toggle.isOn());

    s.game.tap(toggle.object());
    EXPECT_FALSE(*c.mirror);
    EXPECT_EQ(s.stored(c.key), "0");
    s.game.tap(toggle.object());
    EXPECT_TRUE(*c.mirror);
    EXPECT_EQ(s.stored(c.key), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Each, SettingsSwitch,
    ::testing::Values(SwitchCase{"effects", &Window_Settings::soundEffectToggle,
                                 &GameManager::openSoundEffect, Constants::User_openSoundEffect},
                      SwitchCase{"music", &Window_Settings::musicToggle, &GameManager::openMusic,
                                 Constants::User_openMusic},
                      SwitchCase{"KK", &Window_Settings::KKToggle, &GameManager::openKK,
                                 Constants::User_openKK},
                      SwitchCase{"wrongWords", &Window_Settings::gameType1Toggle,
                                 &GameManager::gameType1, Constants::User_gameType1},
                      SwitchCase{"markedWords", &Window_Settings::gameType2Toggle,
                                 &GameManager::gameType2, Constants::User_gameType2}),
    [](const auto& info) { return std::string(info.param.name); });

// The mirror holds the index of the chosen toggle, so count also bounds it: valid values run from
// 0 to count - 1.
struct ChoiceCase {
    const char* name;
    Toggles Window_Settings::*toggles;
    int* mirror;
    const char* key;
    int count;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsChoice : public ::testing::TestWithParam<ChoiceCase> {};

// Walks through every choice from the last to the first, after checking that touching the choice
// in use stores nothing.
TEST_P(SettingsChoice, StoresAnotherChoiceAndNothingForTheOneInUse) {
    const ChoiceCase& c = GetParam();
    Settings s;
    const Toggles& toggles = s.open().*c.toggles;
    ASSERT_EQ(static_cast<int>(toggles.size()), c.count);
    const int first = *c.mirror;

    // Turning on a toggle that is on changes nothing, and the group refuses to leave no toggle on.
    // Neither call may count as a choice and write a row.
    toggles[static_cast<size_t>(first)]->setIsOn(true);
    toggles[static_cast<size_t>(first)]->setIsOn(false);  // the group keeps it on
    EXPECT_EQ(s.stored(c.key), kNone) << "the choice in use";
    EXPECT_EQ(shownChoice(toggles), first);

    // With three choices and 1 in use, i takes 2, 1 and 0. The mirror and the shown choice are
    // checked each time; the row is checked for 2 and 0.
    for (int i = c.count - 1; i >= 0; --i) {
        toggles[static_cast<size_t>(i)]->setIsOn(true);
        EXPECT_EQ(*c.mirror, i);
        EXPECT_EQ(shownChoice(toggles), i);
        if (i == first) {
            continue;
        }
        EXPECT_EQ(s.stored(c.key), std::to_string(i)) << "choice " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Each, SettingsChoice,
    ::testing::Values(ChoiceCase{"textSize", &Window_Settings::fontSizeToggle,
                                 &GameManager::fontSize, Constants::User_fontSize, 3},
                      ChoiceCase{"questionCount", &Window_Settings::numberOfQuestionToggle,
                                 &GameManager::numberOfQuestion, Constants::User_numberOfQuestion,
                                 3},
                      ChoiceCase{"displayMode", &Window_Settings::learnModeToggle,
                                 &GameManager::learnMode, Constants::User_learnMode, 3},
                      ChoiceCase{"reminderHour", &Window_Settings::optionOfNotificationToggle,
                                 &GameManager::optionOfNotification,
                                 Constants::User_optionOfNotification, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the same rule as above through a real tap, which tries to switch the toggle off. The
// second tap, on another size, shows that taps do reach the toggles and that a real change is
// stored.
TEST(SettingsChoiceTap, TappingTheChoiceInUseChangesNothing) {
    Settings s;
    Window_Settings& w = s.open();
    engine::Toggle& inUse = *w.fontSizeToggle[0];
    s.game.tap(inUse.object());
    EXPECT_TRUE(inUse.isOn());
    EXPECT_EQ(s.stored(Constants::User_fontSize), kNone);
    s.game.tap(w.fontSizeToggle[1]->object());
    EXPECT_EQ(shownChoice(w.fontSizeToggle), 1);
    EXPECT_EQ(s.stored(Constants::User_fontSize), "1");
}

TEST(SettingsDisplayMode, ByTheClockAtTenAtNightIsDarkAndBrightModeTurnsItOffAtOnce) {
    Settings s;
    s.game.app.setLocalTime(engine::DateTime(2024, 5, 1, 22, 0, 0));
    GameManager::learnMode = 2;
    // Writing the mirror does not work out the mode, so SetMode() is called by hand before the
    // window opens.
    GameManager::SetMode();
    ASSERT_TRUE(GameManager::isDarkMode);
    Window_Settings& w = s.open();

    // Mode 2 is already in use, so nothing is stored and the dark display stays.
    w.learnModeToggle[2]->setIsOn(true);
    EXPECT_EQ(s.stored(Constants::User_learnMode), kNone);
    EXPECT_TRUE(GameManager::isDarkMode);

    // No frame is run between the choice and the check, so the handler itself has to update
    // isDarkMode.
    w.learnModeToggle[0]->setIsOn(true);
    EXPECT_FALSE(GameManager::isDarkMode) << "at once, without another frame";
    EXPECT_EQ(s.stored(Constants::User_learnMode), "0");

    w.learnModeToggle[2]->setIsOn(true);
    EXPECT_TRUE(GameManager::isDarkMode);
    // The clock moves from night to morning before mode 1 is chosen, so the late hour can no
    // longer be what makes the display dark.
    s.game.app.setLocalTime(engine::DateTime(2024, 5, 2, 10, 0, 0));
    w.learnModeToggle[1]->setIsOn(true);
    EXPECT_TRUE(GameManager::isDarkMode) << "dark mode whatever the hour";
}

TEST(SettingsTextSize, ANewSizeRefreshesEveryShownLabelAndTheSameSizeNone) {
    Settings s;
    // A label of a page beneath, sized by the setting.
    auto text = engine::Object::createDetached("SizedText");
    auto* label = text->addComponent<engine::Label>();
    auto* sizer = text->addComponent<fontSizeHandler>();
    // All three sizes are equal, so the expected 40 does not depend on which kind of screen the
    // app takes itself for.
    sizer->size_iPhoneX = sizer->size_iPhoneTall = sizer->size_iPad = 40;
    // Ownership of the object passes to the page tree here. The raw label and sizer pointers stay
    // usable because the object itself is not copied.
    engine::Object::attach(std::move(text), UIController::me->PAGE_TRANS.get());
    s.game.app.step();
    ASSERT_FLOAT_EQ(label->fontSize(), 40);
    Window_Settings& w = s.open();

    // No setting leads to 12, so a label still at 12 was not touched, while a refresh would put it
    // back to 40 or to 40 plus the larger step.
    label->setFontSize(12);  // shows whether the label was refreshed
    w.fontSizeToggle[0]->setIsOn(true);
    EXPECT_FLOAT_EQ(label->fontSize(), 12) << "the size in use refreshes nothing";

    w.fontSizeToggle[1]->setIsOn(true);
    EXPECT_FLOAT_EQ(label->fontSize(), 40 + fontSizeHandler::LargerStep);
    w.fontSizeToggle[0]->setIsOn(true);
    EXPECT_FLOAT_EQ(label->fontSize(), 40);
}

// Music is heard while the finger moves, but its row is written once the finger lifts, so a drag
// does not write to the database at every step.
TEST(SettingsMusicSlider, TheMusicFollowsTheDragAndTheValueIsStoredWhenLetGo) {
    Settings s;
    Window_Settings& w = s.open();
    engine::Slider& slider = *w.volume_music_Slider;
    // The slider has to start away from 0.5, or the drag would change nothing.
    ASSERT_FLOAT_EQ(slider.value(), 1);

    s.game.dragWithoutRelease(slider, 0.5f);
    s.game.app.step();
    EXPECT_NEAR(GameManager::volume_music, 0.5f, 0.02f);
    // With the slider at 0.5 the source plays at 0.5 times MusicLevel, so the mirror keeps the
    // slider's scale and the source the scaled one.
    EXPECT_NEAR(musicVolume(), GameManager::volume_music * Window_Settings::MusicLevel, 1e-4)
        << "the music is at the new volume while the finger is down";
    EXPECT_EQ(s.stored(Constants::User_volumeMusic), kNone);

    s.game.finger.release();
    s.game.app.step();
    EXPECT_NEAR(std::stof(s.stored(Constants::User_volumeMusic)), slider.value(), 1e-6)
        << "stored when let go";
    EXPECT_TRUE(GameManager::openMusic);
    EXPECT_EQ(s.stored(Constants::User_openMusic), kNone) << "music was on already";
}

// Unlike the music, effects keep their old volume during the drag. Letting go sets the volume,
// stores it and plays a sample so that the learner hears the new level.
TEST(SettingsEffectSlider, TheVolumeChangesOnlyWhenLetGoWithASample) {
    Settings s;
    Window_Settings& w = s.open();
    engine::Slider& slider = *w.volume_soundeffect_Slider;
    const float before = effectVolume();

    s.game.dragWithoutRelease(slider, 0.25f);
    EXPECT_FLOAT_EQ(effectVolume(), before) << "no change while dragging";
    EXPECT_EQ(s.stored(Constants::User_volumeSoundEffect), kNone);

    // Cleared after the drag and before the release, so that the list holds just the sounds that
    // letting go causes.
    engine::AudioService::clearPlayed();
    s.game.finger.release();
    s.game.app.step();
    EXPECT_NEAR(effectVolume(), slider.value() * SoundManager::EffectVolumeFactor, 1e-6);
    EXPECT_NEAR(std::stof(s.stored(Constants::User_volumeSoundEffect)), slider.value(), 1e-6);
    ASSERT_FALSE(engine::AudioService::played().empty());
    EXPECT_EQ(engine::AudioService::played().back().clip, Window_Settings::SampleEffect);
}

TEST(SettingsSliders, ATapOnTheTrackIsStoredLikeADrag) {
    Settings s;
    Window_Settings& w = s.open();
    // A tap presses and releases at one point with no drag between, so the value has to be both
    // set and stored by that single touch.
    const engine::Vec2 music = s.game.at(*w.volume_music_Slider, 0.3f);
    s.game.finger.tap(music.x, music.y);
    s.game.app.step();
    EXPECT_NEAR(GameManager::volume_music, 0.3f, 0.02f);
    EXPECT_NEAR(std::stof(s.stored(Constants::User_volumeMusic)), GameManager::volume_music, 1e-6);

    const engine::Vec2 effect = s.game.at(*w.volume_soundeffect_Slider, 0.6f);
    s.game.finger.tap(effect.x, effect.y);
    s.game.app.step();
    EXPECT_NEAR(effectVolume(), 0.6f * SoundManager::EffectVolumeFactor, 0.01f);
    EXPECT_NEAR(std::stof(s.stored(Constants::User_volumeSoundEffect)),
                w.volume_soundeffect_Slider->value(), 1e-6);
}

// Pairs a slider with the switch it controls. Two rows are involved, one for the switch and one
// for the volume, and both have to change together.
struct SliderCase {
    const char* name;
    engine::Handle<engine::Toggle> Window_Settings::*toggle;
    engine::Handle<engine::Slider> Window_Settings::*slider;
    bool* switchMirror;
    const char* switchKey;
    const char* volumeKey;
    // A function and not a value, because the cases are listed before any game runs and
    // SoundManager::me must be read during the test.
    std::function<float()> volume;  // the volume the learner hears, as a share of the maximum
};

void PrintTo(const SliderCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsSliderAtZero : public ::testing::TestWithParam<SliderCase> {};

// Volume 0 and a switch that is on would contradict each other, so 0 turns the switch off.
// Switching on again then has to leave 0, and goes to 1.
TEST_P(SettingsSliderAtZero, TurnsItsSwitchOffAndSwitchingBackOnRestoresFullVolume) {
    const SliderCase& c = GetParam();
    Settings s;
    Window_Settings& w = s.open();
    engine::Slider& slider = *(w.*c.slider);
    engine::Toggle& toggle = *(w.*c.toggle);

    s.game.drag(slider, 0);
    EXPECT_FLOAT_EQ(slider.value(), 0);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(*c.switchMirror);
    EXPECT_EQ(s.stored(c.switchKey), "0");
    EXPECT_EQ(s.stored(c.volumeKey), "0");
    // The slider fades before it is hidden, so the check waits slightly longer than the fade
    // lasts.
    s.game.app.advance(Window_Settings::SliderFadeSeconds + 0.05);
    EXPECT_FALSE(shown(slider)) << "faded out and hidden";

    s.game.tap(toggle.object());
    EXPECT_TRUE(*c.switchMirror);
    EXPECT_EQ(s.stored(c.switchKey), "1");
    EXPECT_EQ(s.stored(c.volumeKey), "1");
    // The slider is shown again straight after the tap, though its alpha may still be rising; full
    // alpha is checked after another half second.
    EXPECT_FLOAT_EQ(slider.value(), 1);
    EXPECT_TRUE(shown(slider));
    s.game.app.advance(0.5);
    EXPECT_FLOAT_EQ(alphaOf(slider), 1);
    EXPECT_NEAR(c.volume(), 1, 1e-5);
}

// Each volume function divides by its own factor, so that full volume is 1 for both sliders and
// one check fits both.
INSTANTIATE_TEST_SUITE_P(
    Both, SettingsSliderAtZero,
    ::testing::Values(SliderCase{"effects", &Window_Settings::soundEffectToggle,
                                 &Window_Settings::volume_soundeffect_Slider,
                                 &GameManager::openSoundEffect, Constants::User_openSoundEffect,
                                 Constants::User_volumeSoundEffect,
                                 [] { return effectVolume() / SoundManager::EffectVolumeFactor; }},
                      SliderCase{"music", &Window_Settings::musicToggle,
                                 &Window_Settings::volume_music_Slider, &GameManager::openMusic,
                                 Constants::User_openMusic, Constants::User_volumeMusic,
                                 [] { return musicVolume() / Window_Settings::MusicLevel; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the slider at 0: switching off by hand leaves the volume at 0.5, so switching
// on returns to 0.5 and not to 1.
TEST(SettingsMusicSwitch, OffSilencesTheMusicAndOnBringsItBack) {
    Settings s;
    Window_Settings& w = s.open();
    GameManager::volume_music = 0.5f;
    // Set in code without a finger being lifted, so this stores no volume row. The last check
    // relies on that to show that the switch writes none either.
    w.volume_music_Slider->setValue(0.5f);
    s.game.tap(w.musicToggle->object());
    // The music's volume may take a moment to change, so time passes before it is read.
    s.game.app.advance(0.2);
    EXPECT_FLOAT_EQ(musicVolume(), 0);
    EXPECT_FALSE(shown(*w.volume_music_Slider));
    s.game.tap(w.musicToggle->object());
    s.game.app.advance(0.3);
    EXPECT_NEAR(musicVolume(), 0.5f * Window_Settings::MusicLevel, 1e-5);
    EXPECT_FLOAT_EQ(w.volume_music_Slider->value(), 0.5f) << "a volume above 0 is kept";
    EXPECT_EQ(s.stored(Constants::User_volumeMusic), kNone);
}

}  // namespace
