// Local notifications: the permission is answered at a later frame and kept, the whole state
// survives a restart in its file, written once a frame and when the game quits, and a
// notification that comes due is shown only with the permission.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Files.hpp"
#include "engine/HeadlessLoop.hpp"
#include "engine/Notifications.hpp"
#include "engine/Object.hpp"
#include "engine/World.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace engine {

// Cases and messages name the answer.
static void PrintTo(NotificationPermission answer, std::ostream* out) {
    *out << (answer == NotificationPermission::Granted ? "granted" : "denied");
}

}  // namespace engine

namespace {

using engine::DateTime;
using engine::Notification;
using engine::NotificationPermission;
using engine::Notifications;

// Drives the notification centre with a set clock and stepped frames, then looks at its lists or
// at the JSON file behind them. Changes are made in memory, reach the file by the end of a frame
// or at quitting, and are read back after the world is reset, which stands for a new run of the
// game. The centre is fetched anew at each use, so no reference to it is held across such a
// restart.
Notifications& center() {
    return Notifications::instance();
}

std::filesystem::path stateFile() {
    return engine::Platform::dataDir() / Notifications::FileName;
}

/// The world of a new run of the game, on the same data folder.
void restart() {
    engine::World::reset();
}

// Fills the fields that the restart test compares, with text outside ASCII among them. The id is
// left alone, since schedule hands it out and returns it. The channel "daily" must be registered
// first, or the notification is refused.
Notification reminder(const std::string& title, const DateTime& at) {
    Notification n;
    n.channel = "daily";
    n.title = title;
    n.text = "單字 [n.] 意思";
    n.number = 3;
    n.smallIcon = "small";
    n.largeIcon = "large";
    n.fireTime = at;
    return n;
}

// Starts at 10:00 on 1 May 2024, so reminders for 2 May or later stay scheduled while a test runs.
// The app is a member and is therefore ready before the constructor's body sets the clock and
// registers the channel.
class NotificationsTest : public ::testing::Test {
protected:
    NotificationsTest() {
        app.setLocalTime(DateTime(2024, 5, 1, 10, 0, 0));
        center().registerChannelGroup({"Main", "Main notifications"});
        center().registerChannel(
            {"daily", "Daily", "Reminders", "Main", engine::NotificationImportance::High});
    }
    testing_support::HeadlessApp app;
};

TEST_F(NotificationsTest, PermissionIsAnsweredAtALaterFrameAndTheDecisionIsKept) {
    EXPECT_EQ(center().permission(), NotificationPermission::NotAsked);
    // The answer is set beforehand; the request only becomes pending, and the answer arrives with
    // the next stepped frame.
    Notifications::setPermissionAnswer(NotificationPermission::Denied);
    center().requestPermission();
    EXPECT_TRUE(center().permissionPending());
    app.step();
    EXPECT_EQ(center().permission(), NotificationPermission::Denied);

    // From here a fresh question would be granted, so Denied after the restart and after a second
    // request can only be the stored decision.
    Notifications::setPermissionAnswer(NotificationPermission::Granted);
    restart();
    EXPECT_EQ(center().permission(), NotificationPermission::Denied);
    center().requestPermission();
    app.step();
    EXPECT_EQ(center().permission(), NotificationPermission::Denied);
}

TEST_F(NotificationsTest, TheWholeStateSurvivesARestart) {
    const int first = center().schedule(reminder("one", {2024, 5, 2, 9, 0, 0}));
    center().schedule(reminder("two", {2024, 5, 3, 9, 0, 0}));
    // No frame is stepped between the scheduling and this restart, so the state has to be kept
    // without waiting for a frame's end.
    restart();

    ASSERT_EQ(center().channelGroups().size(), 1u);
    EXPECT_EQ(center().channelGroups()[0].name, "Main notifications");
    ASSERT_EQ(center().channels().size(), 1u);
    const auto channel = center().channels()[0];
    EXPECT_EQ(channel.id, "daily");
    EXPECT_EQ(channel.name, "Daily");
    EXPECT_EQ(channel.description, "Reminders");
    EXPECT_EQ(channel.group, "Main");
    EXPECT_EQ(channel.importance, engine::NotificationImportance::High);
    ASSERT_EQ(center().scheduled().size(), 2u);
    const auto n = center().scheduled()[0];
    EXPECT_EQ(n.id, first);
    EXPECT_EQ(n.channel, "daily");
    EXPECT_EQ(n.title, "one");
    EXPECT_EQ(n.text, "單字 [n.] 意思");
    EXPECT_EQ(n.number, 3);
    EXPECT_EQ(n.smallIcon, "small");
    EXPECT_EQ(n.largeIcon, "large");
    EXPECT_EQ(n.fireTime, DateTime(2024, 5, 2, 9, 0, 0));
    EXPECT_EQ(center().scheduled()[1].title, "two");
    const int second = center().scheduled()[1].id;
    // Ids go on rising after a restart, so a new reminder cannot take the id of one already
    // stored.
    EXPECT_GT(center().schedule(reminder("three", {2024, 5, 4, 9, 0, 0})), second);

    // Readable by anyone who wants to list them.
    const auto bytes = engine::Files::readAll(stateFile());
    ASSERT_TRUE(bytes);
    const auto state = nlohmann::json::parse(bytes->begin(), bytes->end());
    // The time is stored as text, year first and padded with zeros.
    EXPECT_EQ(state["scheduled"][0]["fireTime"], "2024-05-02 09:00:00");
}

// Gives no value when the file cannot be read, which keeps a missing file apart from an empty one.
std::optional<std::string> fileText() {
    const auto bytes = engine::Files::readAll(stateFile());
    return bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end()))
                 : std::nullopt;
}

// The reminders are cleared and scheduled seven at a time: the file is written once, at the end
// of the frame, and not at all in a frame without changes.
TEST_F(NotificationsTest, TheChangesOfAFrameAreWrittenOnceAtItsEnd) {
    // Writes the channels registered by the fixture, so there is a file to compare with.
    app.step();
    const auto before = fileText();
    ASSERT_TRUE(before);
    center().cancelAllScheduled();
    // Days 2 to 8 are seven reminders, so the last one, at index 6, is "day 8".
    for (int day = 2; day <= 8; ++day) {
        center().schedule(reminder("day " + std::to_string(day), {2024, 5, day, 9, 0, 0}));
    }
    EXPECT_EQ(fileText(), before) << "nothing written before the frame ends";

    app.step();
    const auto state = nlohmann::json::parse(fileText().value_or(""), nullptr, false);
    ASSERT_EQ(state["scheduled"].size(), 7u);
    EXPECT_EQ(state["scheduled"][6]["title"], "day 8");

    // A write puts a new file in place of the old one, so the inode number shows a rewrite even
    // when the bytes are the same.
    struct stat written {};
    ASSERT_EQ(::stat(stateFile().c_str(), &written), 0);
    app.step(3);
    struct stat later {};
    ASSERT_EQ(::stat(stateFile().c_str(), &later), 0);
    EXPECT_EQ(later.st_ino, written.st_ino) << "a frame without changes writes nothing";
}

TEST_F(NotificationsTest, ChangesThatEndWhereTheyBeganLeaveTheFileAlone) {
    // As at every start: the channels registered again, nothing scheduled or shown to clear.
    app.step();
    // The centre now holds what it read from the file, and registering the same group and channel
    // again must not count as a change.
    restart();
    center().registerChannelGroup({"Main", "Main notifications"});
    center().registerChannel(
        {"daily", "Daily", "Reminders", "Main", engine::NotificationImportance::High});
    app.step();
    struct stat before {};
    ASSERT_EQ(::stat(stateFile().c_str(), &before), 0);

    // None of these calls alters the state: both lists are empty and the channel is the same as
    // the one held.
    center().cancelAllScheduled();
    center().removeAllShown();
    center().registerChannel(
        {"daily", "Daily", "Reminders", "Main", engine::NotificationImportance::High});
    app.step();
    struct stat after {};
    ASSERT_EQ(::stat(stateFile().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same state was written again";

    center().schedule(reminder("day 2", {2024, 5, 2, 9, 0, 0}));
    app.step();
    // Only after is filled again; before still holds the inode from ahead of the change.
    ASSERT_EQ(::stat(stateFile().c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a real change is written";
}

/// Schedules a goodbye when the game quits, as the reminders do.
class GoodbyeAtQuit : public engine::Component {
protected:
    void onApplicationQuit() override {
        Notifications::instance().schedule(reminder("goodbye", {2024, 5, 2, 9, 0, 0}));
    }
};

TEST_F(NotificationsTest, WhatTheGameDoesAsItQuitsIsWritten) {
    engine::Object::create("services")->addComponent<GoodbyeAtQuit>();
    // Runs two frames and then quits, which calls the component's hook. The test steps no frame
    // afterwards, so the goodbye must already be in the file when run returns.
    engine::HeadlessLoop::run(2);
    const auto state = nlohmann::json::parse(fileText().value_or(""), nullptr, false);
    ASSERT_EQ(state["scheduled"].size(), 1u);
    EXPECT_EQ(state["scheduled"][0]["title"], "goodbye");
}

TEST_F(NotificationsTest, ANotificationOnAnUnknownChannelIsRefused) {
    auto n = reminder("lost", {2024, 5, 2, 9, 0, 0});
    n.channel = "nowhere";
    // 0 is the answer for a refused notification. The list stays empty and the log names the
    // unknown channel.
    EXPECT_EQ(center().schedule(n), 0);
    EXPECT_TRUE(center().scheduled().empty());
    EXPECT_TRUE(app.loggedError("no channel \"nowhere\""));
}

// The parameter is the answer given to the permission request.
class DueNotifications : public ::testing::TestWithParam<NotificationPermission> {};

TEST_P(DueNotifications, AreShownOnlyWithThePermission) {
    testing_support::HeadlessApp app;
    // Two seconds before the first reminder is due.
    app.setLocalTime(DateTime(2024, 5, 1, 8, 59, 58));
    Notifications::setPermissionAnswer(GetParam());
    center().requestPermission();
    app.step();
    center().registerChannel({"daily", "Daily", "", "", {}});
    center().schedule(reminder("soon", {2024, 5, 1, 9, 0, 0}));
    center().schedule(reminder("tomorrow", {2024, 5, 2, 9, 0, 0}));
    // After one second it is still before 9:00:00 and both reminders wait; the further 1.1 seconds
    // pass the hour and only "soon" comes due.
    app.advance(1);
    EXPECT_EQ(center().scheduled().size(), 2u);
    app.advance(1.1);
    ASSERT_EQ(center().scheduled().size(), 1u);
    EXPECT_EQ(center().scheduled()[0].title, "tomorrow");
    // A due reminder leaves the schedule with either answer; the permission decides only whether
    // it joins the shown ones.
    const bool granted = GetParam() == NotificationPermission::Granted;
    ASSERT_EQ(center().shown().size(), granted ? 1u : 0u);

    // One that came due while the game was closed is shown when it next runs.
    app.setLocalTime(DateTime(2024, 5, 3, 8, 0, 0));
    // "tomorrow" was due on 2 May and the clock now says 3 May, so the new run takes it off the
    // schedule. With the permission, "soon" is still listed as shown, which makes two.
    restart();
    EXPECT_TRUE(center().scheduled().empty());
    EXPECT_EQ(center().shown().size(), granted ? 2u : 0u);
}

// PrintToString picks up the PrintTo above, so the case names end in "granted" or "denied", words
// that are valid in a test name.
INSTANTIATE_TEST_SUITE_P(Answers, DueNotifications,
                         ::testing::Values(NotificationPermission::Granted,
                                           NotificationPermission::Denied),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(NotificationsTest, ABrokenFileCostsOnlyWhatItHeld) {
    app.step();  // the fixture's channels are written before the file is broken
    // This is well-formed JSON, but the entry has nothing except an id. The file as a whole then
    // counts as broken, so the channels are gone as well.
    const std::string broken = "{\"scheduled\": [{\"id\": 1}]}";
    ASSERT_TRUE(engine::Files::writeAtomically(
        stateFile(),
        std::span(reinterpret_cast<const std::uint8_t*>(broken.data()), broken.size())));
    restart();
    EXPECT_TRUE(center().channels().empty());
    EXPECT_TRUE(app.loggedError("is broken; starting empty"));
    // The centre must still be able to save after the broken file: this channel is there after one
    // more restart.
    center().registerChannel({"daily", "Daily", "", "", {}});
    restart();
    EXPECT_EQ(center().channels().size(), 1u);
}

}  // namespace
