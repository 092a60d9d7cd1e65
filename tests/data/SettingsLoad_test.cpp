// The settings load: every User row reaches its mirror through its rule (range, default, switch,
// JSON), one bad row never costs the rows after it, and a fresh install runs on the defaults.

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "battle/TheGameData.hpp"
#include "data/GameManager.hpp"
#include "data/SoundManager.hpp"
#include "screens/Page_Index.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using Flags = std::array<bool, 5>;

/// The services as the title screen makes them; the manager has started (card counts set), the
/// database service has not, so the test runs the load itself.
class SettingsFixture {
public:
    // The order matters: the components that hold the mirrors are made and stepped first, then the
    // user database is written, and the service is made last and pointed at it.
    SettingsFixture() {
        auto* services = engine::Object::create("services");
        services->addComponent<GameManager>();
        services->addComponent<TheGameData>();
        services->addComponent<SoundManager>();
        // This step lets the manager start and fill its twelve card counts with zeros, which the
        // broken-JSON cases rely on finding untouched.
        app.step();
        data_testing::makeUserDb(userDb());
        // Made after the only step, the service gets no frame in which to start, so nothing is
        // loaded until a test calls InitializeVariables.
        service = engine::Object::create("database")->addComponent<DataBaseScript>();
        service->UserdbPath = userDb().string();
    }
    std::filesystem::path userDb() const { return app.dataDir() / "user.db"; }

    // Being a member, app exists before the constructor body creates any object or asks for its
    // data directory.
    testing_support::HeadlessApp app;
    DataBaseScript* service = nullptr;
};

// One table entry: the rows to store before the load and the check to run after it. Keys and
// values are SqlValue rather than strings so that a row can hold a null in either place.
struct SettingsCase {
    const char* name;
    std::vector<std::pair<SqlValue, SqlValue>> rows;  // key, value, in table order
    // Takes no arguments, since the results are read from static members and from the `me`
    // instances.
    std::function<void()> check;
    bool keysMayRepeat = false;  // a User table without the unique key
};

// GoogleTest finds this overload through the argument's type and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const SettingsCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsLoad : public ::testing::TestWithParam<SettingsCase> {};

// Every case builds its own fixture, so it starts from a newly written database, and rows it does
// not name keep the values that makeUserDb stored.
TEST_P(SettingsLoad, EachRowReachesItsMirror) {
    SettingsFixture f;
    const auto& c = GetParam();
    if (c.keysMayRepeat) {
        // Recreating the table also removes the rows it held, so these cases load only what they
        // insert. Without the unique key the table accepts repeated keys and a null key.
        data_testing::exec(f.userDb(), "DROP TABLE User; CREATE TABLE User (key TEXT, value TEXT)");
    }
    for (const auto& [key, value] : c.rows) {
        // With the unique key in place this overwrites the stored row of the same key; in the
        // recreated table it simply appends, which keeps both rows of a repeated key in order.
        data_testing::exec(f.userDb(), "INSERT OR REPLACE INTO User VALUES (?, ?)", {key, value});
    }
    f.service->InitializeVariables();
    c.check();
}

// The table is built before any test runs, while no `me` instance exists yet, so the expectations
// sit in lambdas that are called after the load. Most numbers are cut to their range: questionType
// "0" gives 1 and "9" gives 7, while text that is not wholly a number gives the minimum.
// Selected_SuperPower differs: "4" is kept, but "5" falls back to 0 instead of being cut to 4. A
// number too large for an int counts as unreadable, so "99999999999" gives 0, not a maximum.
const SettingsCase settingsCases[] = {
    {"QuestionTypeEmptyIsTheMinimum",
     {{"questionType", ""}},
     [] { EXPECT_EQ(GameManager::questionType, 1); }},
    {"QuestionTypeZeroIsRaised",
     {{"questionType", "0"}},
     [] { EXPECT_EQ(GameManager::questionType, 1); }},
    {"QuestionTypeNineIsCut",
     {{"questionType", "9"}},
     [] { EXPECT_EQ(GameManager::questionType, 7); }},
    {"QuestionTypeTextIsTheMinimum",
     {{"questionType", "abc"}},
     [] { EXPECT_EQ(GameManager::questionType, 1); }},
    {"QuestionTypeTrailingTextIsTheMinimum",
     {{"questionType", "5 apples"}},
     [] { EXPECT_EQ(GameManager::questionType, 1); }},
    {"QuestionTypeIsTrimmed",
     {{"questionType", " 3 \t"}},
     [] { EXPECT_EQ(GameManager::questionType, 3); }},
    {"QuestionTypeNullIsTheMinimum",
     {{"questionType", nullptr}, {"fontSize", "2"}},
     [] {
         // A null value is handled like unreadable text, and the fontSize row shows that the load
         // carries on past it.
         EXPECT_EQ(GameManager::questionType, 1);
         EXPECT_EQ(GameManager::fontSize, 2);
     }},
    {"CardTwelveIsCut",
     {{"selectedCard", "12"}},
     [] { EXPECT_EQ(TheGameData::me->Selected_Card, 11); }},
    {"CardMinusFiveIsRaised",
     {{"selectedCard", "-5"}},
     [] { EXPECT_EQ(TheGameData::me->Selected_Card, -1); }},
    {"CardTextIsNone",
     {{"selectedCard", "abc"}},
     [] { EXPECT_EQ(TheGameData::me->Selected_Card, -1); }},
    {"SuperPowerTextIsZero",
     {{"selectedSuperPower", "x"}},
     [] { EXPECT_EQ(TheGameData::me->Selected_SuperPower, 0); }},
    {"SuperPowerBeyondTheFiveIsTheFirst",
     {{"selectedSuperPower", "2147483647"}},
     [] { EXPECT_EQ(TheGameData::me->Selected_SuperPower, 0); }},
    {"SuperPowerFiveIsTheFirst",
     {{"selectedSuperPower", "5"}},
     [] { EXPECT_EQ(TheGameData::me->Selected_SuperPower, 0); }},
    {"SuperPowerFourIsKept",
     {{"selectedSuperPower", "4"}},
     [] { EXPECT_EQ(TheGameData::me->Selected_SuperPower, 4); }},
    {"SwitchTrueTextIsOff", {{"openKK", "true"}}, [] { EXPECT_FALSE(GameManager::openKK); }},
    {"SwitchOneIsOn", {{"openKK", " 1 "}}, [] { EXPECT_TRUE(GameManager::openKK); }},
    {"SwitchZeroIsOff",
     {{"openMusic", "0"}, {"openSoundEffect", "0"}, {"openVibration", "0"}},
     [] {
         // These three are on in a fresh install, so finding them off proves that the stored "0"
         // was applied.
         EXPECT_FALSE(GameManager::openMusic);
         EXPECT_FALSE(GameManager::openSoundEffect);
         EXPECT_FALSE(GameManager::openVibration);
     }},
    {"SwitchOtherTextIsOff",
     {{"gameType1", "yes"}, {"gameType2", "2"}},
     [] {
         // A switch is on only for 1, so "2" turns it off just as a word does.
         EXPECT_FALSE(GameManager::gameType1);
         EXPECT_FALSE(GameManager::gameType2);
     }},
    {"HelpShownSwitches",
     {{"hasShowLearnsteps", "1"}, {"hasShowEncourage", "1"}},
     [] {
         // Both are off by default, so the stored "1" must have been read.
         EXPECT_TRUE(GameManager::hasShowLearnsteps);
         EXPECT_TRUE(GameManager::hasShowEncourage);
     }},
    {"NumberOfQuestionIsCut",
     {{"numberOfQuestion", "5"}},
     [] { EXPECT_EQ(GameManager::numberOfQuestion, 2); }},
    {"NotificationOptionIsCut",
     {{"optionOfNotification", "5"}},
     [] { EXPECT_EQ(GameManager::optionOfNotification, 4); }},
    {"FontSizeMinusOneIsRaised", {{"fontSize", "-1"}}, [] { EXPECT_EQ(GameManager::fontSize, 0); }},
    {"MusicVolumeDecimal",
     {{"volumeMusic", "0.55"}},
     [] { EXPECT_FLOAT_EQ(GameManager::volume_music, 0.55f); }},
    {"MusicVolumeTwoIsCut",
     {{"volumeMusic", "2"}},
     [] { EXPECT_FLOAT_EQ(GameManager::volume_music, 1.0f); }},
    {"MusicVolumeTextIsZero",
     {{"volumeMusic", "loud"}},
     [] { EXPECT_FLOAT_EQ(GameManager::volume_music, 0.0f); }},
    {"EffectVolumeGoesToTheEffectSource",
     {{"volumeSoundEffect", "0.5"}},
     [] { EXPECT_FLOAT_EQ(SoundManager::me->soundEffectVolume(), 0.2f); }},
    {"DarkLearnModeSetsDarkMode",
     {{"learnMode", "1"}},
     [] {
         // One row drives two mirrors: isDarkMode has no row of its own here and follows from
         // learnMode.
         EXPECT_EQ(GameManager::learnMode, 1);
         EXPECT_TRUE(GameManager::isDarkMode);
     }},
    {"CountersLoad",
     {{"totalDefeats", "70"},
      {"totalFinishCourse", "12"},
      {"totalFinishGame", "3"},
      {"openedIslandIndex", "2"}},
     [] {
         EXPECT_EQ(GameManager::totalDefeats, 70);
         EXPECT_EQ(GameManager::totalFinishCourse, 12);
         EXPECT_EQ(GameManager::totalFinishGame, 3);
         EXPECT_EQ(GameManager::openedIslandIndex, 2);
     }},
    {"CounterTooLargeForAnIntIsTheMinimum",
     {{"totalDefeats", "99999999999"}},
     [] { EXPECT_EQ(GameManager::totalDefeats, 0); }},
    {"HubSelectionsLoad",
     {{"selectedBookIndex", "11"}, {"selectedIslandIndex", "3"}},
     [] {
         EXPECT_EQ(Page_Index::lastSelectedBookIndex, 11);
         EXPECT_EQ(Page_Index::lastSelectedIslandIndex, 3);
     }},
    {"NewsDateIsTrimmedText",
     {{"indexNewsDate", "  2024-05-01 12:00:00 "}},
     [] { EXPECT_EQ(GameManager::indexNewsDate, "2024-05-01 12:00:00"); }},
    {"BattleFlagsNeedExactlyOne",
     {{"selectedSoldier", "1,0,1"}, {"unlockedSoldier", "1, 1"}, {"unlockedWeapon", ""}},
     [] {
         // Three entries fill the first three of five flags, and the two that are missing stay
         // off.
         EXPECT_EQ(TheGameData::me->Array_SelectedSoldier,
                   (Flags{true, false, true, false, false}));
         // The second entry is " 1" with its leading space, which is not exactly "1", so it is
         // off. Entries in a list are not trimmed, unlike a single number or switch.
         EXPECT_EQ(TheGameData::me->Array_UnlockedSoldier,
                   (Flags{true, false, false, false, false}));
         // An empty list turns all five flags off.
         EXPECT_EQ(TheGameData::me->Array_UnlockedWeapon, (Flags{}));
     }},
    {"CardCountsReplaceTheObject",
     {{"cardJSON", R"({"3": 2, "5": "4", "6": "x"})"}},
     [] {
         // A count may be stored as a number or as numeric text, so 2 and "4" both load, while "x"
         // counts as 0.
         EXPECT_EQ(GameManager::CardCount(3), 2);
         EXPECT_EQ(GameManager::CardCount(5), 4);
         EXPECT_EQ(GameManager::CardCount(6), 0);
         EXPECT_EQ(GameManager::CardCount(7), 0);  // absent from the stored object
         // The stored object replaces the twelve zeros instead of being merged into them, and
         // asking for card 7 above did not add its key.
         EXPECT_FALSE(GameManager::cardJSON.contains("7"));
     }},
    {"BrokenCardCountsKeepTheZerosAndTheLoadGoesOn",
     {{"cardJSON", "{\"3\": 2"}, {"fontSize", "2"}},
     [] {
         // The text lacks its closing brace, so it cannot be parsed and the object from the
         // manager's start stays whole. The next row still loads.
         EXPECT_EQ(GameManager::cardJSON.size(), 12u);
         for (int id = 0; id < 12; ++id) {
             EXPECT_EQ(GameManager::CardCount(id), 0) << id;
         }
         EXPECT_EQ(GameManager::fontSize, 2);
     }},
    {"CardCountsThatAreNoObjectAreKept",
     {{"cardJSON", "[1, 2]"}, {"learnMode", "2"}},
     [] {
         // An array is valid JSON but cannot be looked up by card id, so it is refused like broken
         // text.
         EXPECT_EQ(GameManager::cardJSON.size(), 12u);
         EXPECT_EQ(GameManager::learnMode, 2);
     }},
    {"UnknownKeysAreIgnored",
     {{"whatever", "5"}, {"FontSize", "2"}, {"fontSize", "1"}},
     [] { EXPECT_EQ(GameManager::fontSize, 1); }},
    {"ARepeatedKeyTakesTheLaterValue",
     {{"fontSize", "1"}, {"fontSize", "2"}, {"selectedCard", "3"}, {"selectedCard", "abc"}},
     [] {
         EXPECT_EQ(GameManager::fontSize, 2);
         // The later row wins even when it is unreadable: "abc" sets -1 and does not leave the 3
         // from the row before.
         EXPECT_EQ(TheGameData::me->Selected_Card, -1);
     },
     true},
    {"ARowWithoutAKeyIsSkipped",
     {{nullptr, "1"}, {"fontSize", "2"}},
     [] { EXPECT_EQ(GameManager::fontSize, 2); },
     true},
};

// The case name becomes part of the test name, so names must be unique and made of letters, digits
// and underscores. The Rows prefix keeps this suite apart from the plain SettingsLoad test below.
INSTANTIATE_TEST_SUITE_P(Rows, SettingsLoad, ::testing::ValuesIn(settingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsLoad, AFreshInstallRunsOnTheDefaults) {
    SettingsFixture f;
    // No row is changed first, so the values below come from the database as makeUserDb writes it
    // together with the mirrors' own starting values.
    f.service->InitializeVariables();
    EXPECT_TRUE(GameManager::openSoundEffect);
    EXPECT_TRUE(GameManager::openMusic);
    EXPECT_TRUE(GameManager::openVibration);
    EXPECT_TRUE(GameManager::openKK);
    EXPECT_EQ(GameManager::questionType, 1);
    EXPECT_TRUE(GameManager::gameType1);
    EXPECT_TRUE(GameManager::gameType2);
    EXPECT_EQ(GameManager::numberOfQuestion, 1);  // 10 battle questions
    EXPECT_EQ(GameManager::learnMode, 0);
    EXPECT_FALSE(GameManager::isDarkMode);
    EXPECT_EQ(GameManager::optionOfNotification, 0);
    EXPECT_EQ(GameManager::fontSize, 0);
    EXPECT_FLOAT_EQ(GameManager::volume_music, 1.0f);
    EXPECT_EQ(GameManager::totalDefeats, 0);
    EXPECT_EQ(GameManager::totalFinishCourse, 0);
    EXPECT_EQ(GameManager::totalFinishGame, 0);
    EXPECT_EQ(GameManager::openedIslandIndex, 0);
    EXPECT_FALSE(GameManager::hasShowLearnsteps);
    EXPECT_FALSE(GameManager::hasShowEncourage);
    EXPECT_EQ(GameManager::indexNewsDate, "");
    EXPECT_EQ(GameManager::cardJSON.size(), 12u);
    for (int id = 0; id < 12; ++id) {
        // Reading through at() makes each key from "0" to "11" a requirement, because it throws on
        // a missing one, whereas CardCount would answer 0 and hide the gap.
        EXPECT_EQ(GameManager::cardJSON.at(std::to_string(id)), 0) << id;
    }
    EXPECT_EQ(Page_Index::lastSelectedBookIndex, 0);
    EXPECT_EQ(Page_Index::lastSelectedIslandIndex, 0);
    EXPECT_EQ(TheGameData::me->Selected_SuperPower, 0);
    // Here -1 means that no card is chosen, since 0 is a valid card index; the super power has no
    // such value and starts at the first one.
    EXPECT_EQ(TheGameData::me->Selected_Card, -1);
    // At full volume the effect source plays at the factor itself, not at 1, which is also why the
    // stored "0.5" is expected as 0.2 in the table above.
    EXPECT_FLOAT_EQ(SoundManager::me->soundEffectVolume(), SoundManager::EffectVolumeFactor);
    // The template's battle selections: at least two heroes chosen, as a battle needs.
    int chosen = 0;
    // Counting the flags leaves the choice of heroes open, so the test holds for any selection of
    // two or more.
    for (const bool on : TheGameData::me->Array_SelectedSoldier) {
        chosen += on ? 1 : 0;
    }
    EXPECT_GE(chosen, 2);
    EXPECT_FALSE(f.app.loggedError(""));
}

}  // namespace
