// Settings changed in the window take effect at once and are there again after the app quits
// and starts anew on the same data folder.

#include <gtest/gtest.h>

#include "data/Constants.hpp"
#include "data/GameManager.hpp"
#include "data/SoundManager.hpp"
#include "engine/ui/Toggle.hpp"
#include "tests/rewards/SettingsFixture.hpp"

namespace {

using settings_testing::SettingsGame;

// Each choice differs from the value resetMirrors() gives, so that after the restart a loaded
// setting can be told from a default.
TEST(SettingsRestart, ChangesTakeEffectAtOnceAndSurviveARestart) {
    SettingsGame game;
    // The hour is set before display mode 2 is chosen, because that mode takes dark or bright from
    // the clock.
    game.app.setLocalTime(engine::DateTime(2024, 5, 1, 23, 0, 0));
    Window_Settings* w = game.open();
    ASSERT_NE(w, nullptr);

    game.tap(w->soundEffectToggle->object());
    game.drag(*w->volume_music_Slider, 0.5f);
    // The drag lands near 0.5, not exactly on it, so the value reached is read back and used for
    // the later comparisons.
    const float musicVolume = w->volume_music_Slider->value();
    game.tap(w->KKToggle->object());
    w->fontSizeToggle[1]->setIsOn(true);
    w->gameType2Toggle->setIsOn(false);
    w->numberOfQuestionToggle[2]->setIsOn(true);
    w->learnModeToggle[2]->setIsOn(true);
    w->optionOfNotificationToggle[3]->setIsOn(true);

    // In effect before anything is reloaded.
    EXPECT_FALSE(GameManager::openSoundEffect);
    EXPECT_FLOAT_EQ(GameManager::volume_music, musicVolume);
    EXPECT_FALSE(GameManager::openKK);
    EXPECT_EQ(GameManager::fontSize, 1);
    EXPECT_FALSE(GameManager::gameType2);
    EXPECT_EQ(GameManager::numberOfQuestion, 2);
    EXPECT_TRUE(GameManager::isDarkMode) << "by the clock at 23:00";
    EXPECT_EQ(GameManager::optionOfNotification, 3);

    // The window w belongs to the world that ends here; the checks below open a new one.
    game.restart();

    EXPECT_FALSE(GameManager::openSoundEffect);
    EXPECT_TRUE(GameManager::openMusic);
    // The test never touches vibration. Opening the window stored it as off, and the restart set
    // the mirror to true before loading, so false comes from the store.
    EXPECT_FALSE(GameManager::openVibration);
    EXPECT_NEAR(GameManager::volume_music, musicVolume, 1e-6);
    EXPECT_NEAR(musicVolume, 0.5f, 0.02f);
    EXPECT_FALSE(GameManager::openKK);
    EXPECT_EQ(GameManager::fontSize, 1);
    EXPECT_TRUE(GameManager::gameType1);
    EXPECT_FALSE(GameManager::gameType2);
    EXPECT_EQ(GameManager::numberOfQuestion, 2);
    EXPECT_EQ(GameManager::learnMode, 2);
    // The restart set this to false, so it has been worked out again from mode 2 and the late
    // hour.
    EXPECT_TRUE(GameManager::isDarkMode);
    EXPECT_EQ(GameManager::optionOfNotification, 3);

    // The mirrors are right by now; this checks that a newly built window shows them on its
    // controls.
    Window_Settings* again = game.open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->soundEffectToggle->isOn());
    EXPECT_NEAR(again->volume_music_Slider->value(), musicVolume, 1e-6);
    EXPECT_TRUE(again->fontSizeToggle[1]->isOn());
    EXPECT_TRUE(again->learnModeToggle[2]->isOn());
    EXPECT_TRUE(again->optionOfNotificationToggle[3]->isOn());
}

TEST(SettingsRestart, AnEffectVolumeChosenIsThereAfterARestart) {
    SettingsGame game;
    Window_Settings* w = game.open();
    ASSERT_NE(w, nullptr);
    game.drag(*w->volume_soundeffect_Slider, 0.4f);
    const float chosen = w->volume_soundeffect_Slider->value();
    ASSERT_NEAR(chosen, 0.4f, 0.02f);

    game.restart();
    // The sound manager holds the slider's value times its factor, so the stored 0.4 or so has to
    // be scaled before comparing.
    EXPECT_NEAR(SoundManager::me->soundEffectVolume(), chosen * SoundManager::EffectVolumeFactor,
                1e-6);
    EXPECT_TRUE(GameManager::openSoundEffect);
}

}  // namespace
