// Local notifications: the permission is answered at a later frame and kept, the whole state
// survives a restart in its file, and a notification that comes due is shown only with the
// permission.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Files.hpp"
#include "engine/Notifications.hpp"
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
    Notifications::setPermissionAnswer(NotificationPermission::Denied);
    center().requestPermission();
    EXPECT_TRUE(center().permissionPending());
    app.step();
    EXPECT_EQ(center().permission(), NotificationPermission::Denied);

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
    restart();

    ASSERT_EQ(center().channelGroups().size(), 1u);
    EXPECT_EQ(center().channelGroups()[0].name, "Main notifications");
    ASSERT_EQ(center().channels().size(), 1u);
    const auto& channel = center().channels()[0];
    EXPECT_EQ(channel.id, "daily");
    EXPECT_EQ(channel.name, "Daily");
    EXPECT_EQ(channel.description, "Reminders");
    EXPECT_EQ(channel.group, "Main");
    EXPECT_EQ(channel.importance, engine::NotificationImportance::High);
    ASSERT_EQ(center().scheduled().size(), 2u);
    const auto& n = center().scheduled()[0];
    EXPECT_EQ(n.id, first);
    EXPECT_EQ(n.channel, "daily");
    EXPECT_EQ(n.title, "one");
    EXPECT_EQ(n.text, "單字 [n.] 意思");
    EXPECT_EQ(n.number, 3);
    EXPECT_EQ(n.smallIcon, "small");
    EXPECT_EQ(n.largeIcon, "large");
    EXPECT_EQ(n.fireTime, DateTime(2024, 5, 2, 9, 0, 0));
    EXPECT_EQ(center().scheduled()[1].title, "two");
    EXPECT_GT(center().schedule(reminder("three", {2024, 5, 4, 9, 0, 0})),
              center().scheduled()[1].id);

    // Readable by anyone who wants to list them.
    const auto bytes = engine::Files::readAll(stateFile());
    ASSERT_TRUE(bytes);
    const auto state = nlohmann::json::parse(bytes->begin(), bytes->end());
    EXPECT_EQ(state["scheduled"][0]["fireTime"], "2024-05-02 09:00:00");
}

TEST_F(NotificationsTest, ANotificationOnAnUnknownChannelIsRefused) {
    auto n = reminder("lost", {2024, 5, 2, 9, 0, 0});
    n.channel = "nowhere";
    EXPECT_EQ(center().schedule(n), 0);
    EXPECT_TRUE(center().scheduled().empty());
    EXPECT_TRUE(app.loggedError("no channel \"nowhere\""));
}

class DueNotifications : public ::testing::TestWithParam<NotificationPermission> {};

TEST_P(DueNotifications, AreShownOnlyWithThePermission) {
    testing_support::HeadlessApp app;
    app.setLocalTime(DateTime(2024, 5, 1, 8, 59, 58));
    Notifications::setPermissionAnswer(GetParam());
    center().requestPermission();
    app.step();
    center().registerChannel({"daily", "Daily", "", "", {}});
    center().schedule(reminder("soon", {2024, 5, 1, 9, 0, 0}));
    center().schedule(reminder("tomorrow", {2024, 5, 2, 9, 0, 0}));
    app.advance(1);
    EXPECT_EQ(center().scheduled().size(), 2u);
    app.advance(1.1);
    ASSERT_EQ(center().scheduled().size(), 1u);
    EXPECT_EQ(center().scheduled()[0].title, "tomorrow");
    const bool granted = GetParam() == NotificationPermission::Granted;
    ASSERT_EQ(center().shown().size(), granted ? 1u : 0u);

    // One that came due while the game was closed is shown when it next runs.
    app.setLocalTime(DateTime(2024, 5, 3, 8, 0, 0));
    restart();
    EXPECT_TRUE(center().scheduled().empty());
    EXPECT_EQ(center().shown().size(), granted ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, DueNotifications,
                         ::testing::Values(NotificationPermission::Granted,
                                           NotificationPermission::Denied),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST_F(NotificationsTest, ABrokenFileCostsOnlyWhatItHeld) {
    const std::string broken = "{\"scheduled\": [{\"id\": 1}]}";
    ASSERT_TRUE(engine::Files::writeAtomically(
        stateFile(),
        std::span(reinterpret_cast<const std::uint8_t*>(broken.data()), broken.size())));
    restart();
    EXPECT_TRUE(center().channels().empty());
    EXPECT_TRUE(app.loggedError("is broken; starting empty"));
    center().registerChannel({"daily", "Daily", "", "", {}});
    restart();
    EXPECT_EQ(center().channels().size(), 1u);
}

}  // namespace
