// The preferences file: what survives a restart, and what a broken file costs.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "engine/Files.hpp"
#include "engine/Preferences.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::Files;
using engine::Preferences;

namespace {

// Runs the preferences against a real file in the test app's own data folder, using reload to
// stand for a restart of the game. Values are set in memory, reach the file only through flush,
// and are read back by a getter for their type. Other tests write the file by hand to see how odd,
// broken or unreadable contents are treated, and what is kept of them.
class PreferencesTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return app.dataDir() / "preferences.json"; }

    // Changes the file without Preferences knowing. Call it before a test's first use of
    // Preferences, or follow it with reload, or the values already in memory are used instead.
    void writeFile(const std::string& text) const {
        ASSERT_TRUE(Files::writeAtomically(file(), Files::Bytes(text.begin(), text.end())));
    }

    testing_support::HeadlessApp app;
};

TEST_F(PreferencesTest, FlushedValuesSurviveARestart) {
    Preferences::setString("data", "U2FsdGVkX1+Base64==");
    Preferences::setString("name", "小明");
    Preferences::setInt("count", -42);
    Preferences::setFloat("volume", 0.4f);
    ASSERT_TRUE(Preferences::flush());

    // Forgets the values in memory, so the getters below can answer only from the file.
    Preferences::reload();
    EXPECT_EQ(Preferences::getString("data"), "U2FsdGVkX1+Base64==");
    EXPECT_EQ(Preferences::getString("name"), "小明");
    EXPECT_EQ(Preferences::getInt("count"), -42);
    // Compared exactly: 0.4f must come back from its text in the file as the very same float.
    EXPECT_EQ(Preferences::getFloat("volume"), 0.4f);
    EXPECT_TRUE(Files::exists(file()));
}

TEST_F(PreferencesTest, ChangesNotFlushedAreLostAtARestart) {
    Preferences::setInt("kept", 1);
    ASSERT_TRUE(Preferences::flush());
    // Overwrites a flushed value in memory only, so the reload must bring back 1, not 2.
    Preferences::setInt("kept", 2);
    Preferences::setInt("lost", 3);

    Preferences::reload();
    EXPECT_EQ(Preferences::getInt("kept"), 1);
    EXPECT_FALSE(Preferences::hasKey("lost"));
}

TEST_F(PreferencesTest, DeletedKeyStaysDeletedAfterARestart) {
    Preferences::setString("a", "1");
    Preferences::setString("b", "2");
    ASSERT_TRUE(Preferences::flush());
    Preferences::deleteKey("a");
    // The removal has to be flushed like any other change, or the key would return from the file.
    ASSERT_TRUE(Preferences::flush());

    Preferences::reload();
    EXPECT_FALSE(Preferences::hasKey("a"));
    EXPECT_EQ(Preferences::getString("a", "gone"), "gone");
    EXPECT_TRUE(Preferences::hasKey("b"));
}

// The file is written compactly by hand, so any rewrite (always indented) shows.
TEST_F(PreferencesTest, ValueSetBackUnchangedLeavesTheFileAsItIs) {
    const std::string text = R"({"data":"U2FsdGVkX1+","count":7,"volume":0.5})";
    writeFile(text);
    Preferences::setString("data", "U2FsdGVkX1+");
    Preferences::setInt("count", 7);
    Preferences::setFloat("volume", 0.5f);
    // With nothing changed, flush still reports success, and the bytes compared below show that it
    // did not write.
    ASSERT_TRUE(Preferences::flush());
    EXPECT_EQ(Files::readAll(file()), Files::Bytes(text.begin(), text.end()));
}

TEST_F(PreferencesTest, ValueOfAnotherTypeOrTextIsWrittenThoughJsonCallsItEqual) {
    writeFile(R"({"whole": 7.0, "data": "old"})");
    // As JSON numbers 7 and 7.0 compare equal, so equality alone would take this for no change and
    // leave the 7.0 in the file. The default of -1 used below tells a value read as an int from
    // one that was refused.
    Preferences::setInt("whole", 7);
    Preferences::setString("data", "new");
    ASSERT_TRUE(Preferences::flush());

    Preferences::reload();
    EXPECT_EQ(Preferences::getInt("whole", -1), 7);
    EXPECT_EQ(Preferences::getString("data"), "new");
}

TEST_F(PreferencesTest, ValueIsReadOnlyByTheGetterOfItsType) {
    // 9999999999 is beyond 2147483647, the largest 32-bit int, so it is refused rather than cut
    // down. The getters fall back to the given default when the type does not fit, just as for a
    // missing key.
    writeFile(R"({"text": "7", "whole": 7, "fraction": 2.5, "big": 9999999999, "flag": true})");

    EXPECT_EQ(Preferences::getInt("text", -1), -1);
    EXPECT_EQ(Preferences::getFloat("text", -1), -1);
    EXPECT_EQ(Preferences::getString("whole", "none"), "none");
    EXPECT_EQ(Preferences::getFloat("whole"), 7.0f) << "whole numbers read as floats";
    EXPECT_EQ(Preferences::getInt("fraction", -1), -1);
    EXPECT_EQ(Preferences::getInt("big", -1), -1) << "out of an int's range";
    EXPECT_EQ(Preferences::getInt("flag", -1), -1);
    // A key counts as present even when its value is of a kind that the getters here do not
    // return.
    EXPECT_TRUE(Preferences::hasKey("flag"));
    EXPECT_EQ(Preferences::getInt("missing", 12), 12);
}

TEST_F(PreferencesTest, KeysWrittenByOthersAreKeptWhenFlushing) {
    writeFile(R"({"nested": {"a": [1, 2]}})");
    Preferences::setInt("mine", 1);
    // A flush that writes a new key must carry over the entries it did not set, here a nested
    // object.
    ASSERT_TRUE(Preferences::flush());

    Preferences::reload();
    EXPECT_TRUE(Preferences::hasKey("nested"));
    EXPECT_EQ(Preferences::getInt("mine"), 1);
}

TEST_F(PreferencesTest, ValuesThatJsonCannotHoldAreRefused) {
    // The bytes 0xff and 0xfe do not occur in UTF-8, and JSON has no way to write infinity.
    Preferences::setString("name", "\xff\xfe not UTF-8");
    Preferences::setFloat("volume", std::numeric_limits<float>::infinity());

    EXPECT_FALSE(Preferences::hasKey("name"));
    EXPECT_FALSE(Preferences::hasKey("volume"));
    // A refused value leaves nothing behind that could make a later flush fail.
    EXPECT_TRUE(Preferences::flush());
}

// Adds a parameter, the broken text, to the fixture, so each case has its own data folder and the
// same helpers.
class BrokenPreferencesTest : public PreferencesTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenPreferencesTest, IsKeptAsideAndReadAsEmptyWithoutLoggingItsText) {
    const std::string broken = GetParam();
    writeFile(broken);

    // This first read loads the file, finds it broken and moves it aside; the checks below depend
    // on it having run.
    EXPECT_EQ(Preferences::getString("data", "fresh"), "fresh");
    EXPECT_EQ(Files::readAll(app.dataDir() / "preferences.json.bad"),
              Files::Bytes(broken.begin(), broken.end()));
    EXPECT_FALSE(Files::exists(file()));
    EXPECT_TRUE(app.loggedError("preferences.json.bad"));
    EXPECT_FALSE(app.logged("secret")) << "a broken file's text may hold secrets";

    // With the broken file out of the way, new values go into a fresh file and survive a reload.
    Preferences::setString("data", "new");
    ASSERT_TRUE(Preferences::flush());
    Preferences::reload();
    EXPECT_EQ(Preferences::getString("data"), "new");
}

// An empty file, an object cut off in the middle, an array and a string that are valid JSON but
// not an object, and an object with a byte that is not UTF-8.
INSTANTIATE_TEST_SUITE_P(Contents, BrokenPreferencesTest,
                         ::testing::Values("", "{\"data\": \"secret-cipher-text", "[\"secret\"]",
                                           "\"secret\"", "{\"data\": \"secret\xff\"}"));

TEST_F(PreferencesTest, EachBrokenFileIsKeptAsideUnderItsOwnName) {
    const std::string first = "{\"first\": broken";
    const std::string second = "{\"second\": broken";
    writeFile(first);
    // The question itself loads the file and sets the first text aside.
    EXPECT_FALSE(Preferences::hasKey("first"));
    Preferences::setString("between", "1");
    ASSERT_TRUE(Preferences::flush());
    // Replaces the good file just flushed with a second broken one; the reload is needed for it to
    // be noticed.
    writeFile(second);
    Preferences::reload();
    EXPECT_FALSE(Preferences::hasKey("between"));

    EXPECT_EQ(Files::readAll(app.dataDir() / "preferences.json.bad"),
              Files::Bytes(first.begin(), first.end()));
    // The plain .bad name is already taken, so the second text gets a number and the first copy is
    // not overwritten.
    EXPECT_EQ(Files::readAll(app.dataDir() / "preferences.json.bad.1"),
              Files::Bytes(second.begin(), second.end()));
    EXPECT_TRUE(app.loggedError("kept aside as preferences.json.bad.1"));
}

// A folder where the file should be stands for any file that is there but cannot be read (the
// tests run as root, to whom no permission is denied).
TEST_F(PreferencesTest, FileThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
    // The path exists but cannot be read as a file, which must be treated neither as a missing
    // file nor as a broken one.
    std::filesystem::create_directory(file());
    EXPECT_TRUE(Preferences::fileUnreadable());
    EXPECT_FALSE(Preferences::hasKey("data"));
    EXPECT_TRUE(app.loggedError("cannot be read"));

    // The value can be set in memory, but flush refuses to save it as long as the file is
    // unreadable.
    Preferences::setString("data", "fresh");
    EXPECT_FALSE(Preferences::flush()) << "the unread file must not be replaced";
    EXPECT_TRUE(std::filesystem::is_directory(file()));
    EXPECT_FALSE(Files::exists(app.dataDir() / "preferences.json.bad"));

    // Once the file can be read again, what it held is all there.
    std::filesystem::remove(file());
    writeFile(R"({"data": "original"})");
    // Reading the file again clears the unreadable state and drops the unsaved "fresh" in favour
    // of what the file holds.
    Preferences::reload();
    EXPECT_FALSE(Preferences::fileUnreadable());
    EXPECT_EQ(Preferences::getString("data"), "original");
}

}  // namespace
