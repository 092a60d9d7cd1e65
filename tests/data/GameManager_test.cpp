// The app state: the display mode by the clock, the sound switches, the activity line, the card
// counts at start, and the use timer with its mission credits held back until the records load.

#include <gtest/gtest.h>

#include "data/Constants.hpp"
#include "data/GameManager.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "rewards/Page_Mission.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using data_testing::column;
using engine::DateTime;

// dark is the expected result; the other three fields set up the case.
struct ModeCase {
    int learnMode;
    int hour, minute;
    bool dark;
};

// Mode 0 stays light even at 23:00 and mode 1 stays dark even at noon. Mode 2 follows the clock:
// dark from 21:00 to 4:59 and light from 5:00 to 20:59. The cases sit on both sides of each
// change, with midnight and noon as the middle of each span.
TEST(GameManager, DisplayModeFollowsTheLearnModeAndTheClock) {
    testing_support::HeadlessApp app;
    const ModeCase cases[] = {
        {0, 23, 0, false}, {1, 12, 0, true}, {2, 20, 59, false}, {2, 21, 0, true},
        {2, 4, 59, true},  {2, 5, 0, false}, {2, 0, 0, true},    {2, 12, 0, false},
    };
    for (const auto& c : cases) {
        app.setLocalTime(DateTime(2024, 3, 4, c.hour, c.minute, 0));
        GameManager::learnMode = c.learnMode;
        // Starts from the opposite of the expected value, so a SetMode that changed nothing would
        // fail in every case.
        GameManager::isDarkMode = !c.dark;
        GameManager::SetMode();
        EXPECT_EQ(GameManager::isDarkMode, c.dark)
            << c.learnMode << " at " << c.hour << ":" << c.minute;
    }
}

// The arguments are not one value for each switch: after the final (true, true) the music is still
// off. A call therefore changes one switch and leaves the other as it was.
TEST(GameManager, SoundSwitchesAreStoredAtOnce) {
    data_testing::DataFixture f;
    GameManager::SetSoundEffectOrMusic(false, true);
    EXPECT_FALSE(GameManager::openSoundEffect);
    EXPECT_TRUE(GameManager::openMusic);
    GameManager::SetSoundEffectOrMusic(false, false);
    GameManager::SetSoundEffectOrMusic(true, true);
    EXPECT_TRUE(GameManager::openSoundEffect);
    EXPECT_FALSE(GameManager::openMusic);
    // One row for each key, although three calls were made, and each holds the last state as 0 or
    // 1. Nothing but the calls themselves was needed to get them into user.db.
    EXPECT_EQ(column(f.userDb(),
                     "SELECT key || '=' || value FROM User WHERE key LIKE 'open%' ORDER BY key"),
              (std::vector<std::string>{"openMusic=0", "openSoundEffect=1"}));
}

// The two parts are joined with a space even when the second is empty, so the first line ends in a
// space.
TEST(GameManager, ActivityLinesGoToTheDebugLog) {
    testing_support::HeadlessApp app;
    GameManager::SaveRecorod("START", "");
    GameManager::SaveRecorod("Lesson", "3");
    EXPECT_TRUE(app.logged("SAVE: START "));
    EXPECT_TRUE(app.logged("SAVE: Lesson 3"));
}

TEST(GameManager, StartingSetsTheMissingCardCountsAndKeepsTheManagerAcrossScreens) {
    testing_support::HeadlessApp app;
    // A rate other than 60 is set first, so the check below shows that adding the manager changes
    // it, before any frame has run.
    engine::Time::setTargetFrameRate(120);
    // Covers a real count, an empty string and a null. The count of 2 must survive, the other two
    // become 0, and the missing keys are filled in until there are 12.
    GameManager::cardJSON = {{"3", 2}, {"4", ""}, {"5", nullptr}};
    auto* services = engine::Object::create("services");
    services->addComponent<GameManager>();
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    app.step();
    EXPECT_EQ(GameManager::cardJSON.size(), 12u);
    EXPECT_EQ(GameManager::cardJSON["3"], 2);
    EXPECT_EQ(GameManager::cardJSON["4"], 0);
    EXPECT_EQ(GameManager::cardJSON["5"], 0);
    ASSERT_NE(GameManager::wordAudioArchive, nullptr);

    // Changing the screen clears ordinary objects, so me still being valid after a frame shows
    // that the manager is kept.
    engine::World::instance().loadScreen([] {});
    app.step();
    EXPECT_TRUE(static_cast<bool>(GameManager::me));
}

/// The services of the title screen on the real package: the manager first, then the database.
class UseTimerTest : public ::testing::Test {
protected:
    // A fixed time far from midnight keeps the short advances below within one day, which the
    // daily counts depend on.
    UseTimerTest() { app.setLocalTime(DateTime(2024, 3, 4, 10, 0, 0)); }
    // The manager and the database go on separate objects so that a test can choose how much time
    // passes between the two starts.
    void startManager() { engine::Object::create("services")->addComponent<GameManager>(); }
    void startDatabase() { engine::Object::create("database")->addComponent<DataBaseScript>(); }
    bool loaded() const { return Page_Mission::missionDict.size() == 12; }
    // at() throws for an id that is not there, so tests wait for loaded() before calling this.
    const Data_Mission& mission(int id) const { return Page_Mission::missionDict.at(id); }

    testing_support::HeadlessApp app;
};

// The day is credited once at launch, while use is credited per timer period: one period gives 1,
// and two more give 3. The day's count must still be 1 afterwards.
TEST_F(UseTimerTest, OneLaunchCountsTheDayOnceAndEveryMinuteOfUse) {
    startManager();
    startDatabase();
    ASSERT_TRUE(app.runUntil([this] { return loaded(); }, 60));
    EXPECT_EQ(mission(Constants::Mission_Cont_Use).lastAccNum, 1);
    EXPECT_EQ(mission(Constants::Mission_Daily_UseTime).lastDoNum, 0);

    app.advance(GameManager::UseTimerSeconds);
    EXPECT_EQ(mission(Constants::Mission_Daily_UseTime).lastDoNum, 1);
    EXPECT_EQ(mission(Constants::Mission_Acc_UseTime).lastDoNum, 1);
    app.advance(2 * GameManager::UseTimerSeconds);
    EXPECT_EQ(mission(Constants::Mission_Daily_UseTime).lastDoNum, 3);
    EXPECT_EQ(mission(Constants::Mission_Acc_UseTime).lastDoNum, 3);
    EXPECT_EQ(mission(Constants::Mission_Cont_Use).lastAccNum, 1);
    // Read from the file rather than from missionDict, so it shows that the credits were stored
    // and not just counted in memory.
    EXPECT_EQ(
        column(app.dataDir() / "user.db", "SELECT last_do_num FROM MissionRecord WHERE id = 6"),
        (std::vector<std::string>{"3"}));
}

TEST_F(UseTimerTest, CreditsWaitForTheMissionRecords) {
    startManager();
    // One second more than a period, so the timer has gone off once while there is no mission
    // record to credit.
    app.advance(GameManager::UseTimerSeconds + 1);
    EXPECT_TRUE(Page_Mission::missionDict.empty());

    startDatabase();  // the records load only now
    ASSERT_TRUE(app.runUntil([this] { return loaded(); }, 60));
    // The day and the one elapsed period were both held back and are credited once each when the
    // records load, neither lost nor doubled.
    EXPECT_EQ(mission(Constants::Mission_Cont_Use).lastAccNum, 1);
    EXPECT_EQ(mission(Constants::Mission_Daily_UseTime).lastDoNum, 1);
    EXPECT_EQ(mission(Constants::Mission_Acc_UseTime).lastDoNum, 1);
}

}  // namespace
