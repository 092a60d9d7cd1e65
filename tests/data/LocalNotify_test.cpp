// The reminders: the channel comes after the permission's answer, every change of the app's
// state clears them, and going away schedules seven, from the next chosen hour still to come,
// carrying learned words while there are any.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/Constants.hpp"
#include "data/GameManager.hpp"
#include "data/LocalNotify.hpp"
#include "engine/LocalClock.hpp"
#include "engine/Notifications.hpp"
#include "engine/World.hpp"
#include "tests/support/DataFixture.hpp"

namespace engine {

// Cases and messages name the answer.
static void PrintTo(NotificationPermission answer, std::ostream* out) {
    *out << (answer == NotificationPermission::Granted ? "granted" : "denied");
}

}  // namespace engine

namespace {

using engine::DateTime;
using engine::NotificationPermission;
using engine::Notifications;

/// The reminders beside the database service, whose own start-up is held back so that it keeps
/// the test's content file; its permission answered and channel registered unless told.
class NotifyFixture {
public:
    // The permission is answered before LocalNotify is added, so a default fixture returns with
    // its channel already registered. With false, the test sets the answer itself and runs the
    // frames.
    explicit NotifyFixture(bool answer = true) {
        if (answer) {
            Notifications::setPermissionAnswer(NotificationPermission::Granted);
        }
        f.service->setEnabled(false);
        data_testing::makeContentDb(
            f.contentDb(), {{1, "apple", "蘋果"}, {2, "river", "河流"}, {3, "stone", "石頭"}},
            Constants::Book_TOEIC, {"1,2,3"});
        notify = f.services->addComponent<LocalNotify>();
        if (answer) {
            EXPECT_TRUE(f.app.runUntil([] { return !notifications().channels().empty(); }, 10));
        }
    }
    static Notifications& notifications() { return Notifications::instance(); }
    static std::vector<engine::Notification> scheduled() { return notifications().scheduled(); }
    void learn(int id) const { f.db().InsertLearningRecord(id, 0, 1, 0, "2024-01-01 00:00:00"); }
    /// Goes to the background at that local time.
    void pauseAt(const DateTime& time) {
        f.app.setLocalTime(time);
        engine::World::instance().applicationPause(true);
    }
    /// A reminder left from before and one already shown.
    void leaveOldReminders() {
        // At 10:00 the reminder for 09:00 the same day is already due, so one step shows it. The
        // same object is then scheduled again for 9 May and stays waiting. This gives one shown
        // and one scheduled reminder, both of which a change of state must clear.
        f.app.setLocalTime(DateTime(2024, 5, 1, 10, 0, 0));
        engine::Notification old;
        old.channel = LocalNotify::ChannelId;
        old.title = "old";
        old.fireTime = DateTime(2024, 5, 1, 9, 0, 0);
        notifications().schedule(old);
        f.app.step();  // due, so shown
        old.fireTime = DateTime(2024, 5, 9, 9, 0, 0);
        notifications().schedule(old);
        ASSERT_EQ(notifications().shown().size(), 1u);
        ASSERT_EQ(scheduled().size(), 1u);
    }

    // The fixture owns the app and the services object, and the pointer below refers to a
    // component on that object, so it is valid only as long as the fixture lives.
    data_testing::DataFixture f;
    LocalNotify* notify = nullptr;
};

TEST(LocalNotify, KeepsItsObjectAcrossScreens) {
    NotifyFixture n;
    EXPECT_TRUE(n.f.services->persistsAcrossScreens());
}

class PermissionAnswer : public ::testing::TestWithParam<NotificationPermission> {};

TEST_P(PermissionAnswer, RegistersTheChannelAndClearsOnlyOnceAnswered) {
    // This must come before the fixture is made, so that LocalNotify starts up with the question
    // still open.
    Notifications::setPermissionAnswer(NotificationPermission::Pending);
    NotifyFixture n(false);
    n.f.app.setLocalTime(DateTime(2024, 5, 1, 10, 0, 0));
    // A channel and a reminder from an earlier run act as witnesses. While the answer is pending
    // the reminder must survive, and only the answer may clear it.
    Notifications::instance().registerChannel({"earlier", "Earlier", "", "", {}});
    engine::Notification old;
    old.channel = "earlier";
    old.fireTime = DateTime(2024, 5, 2, 9, 0, 0);
    Notifications::instance().schedule(old);

    n.f.app.step(10);
    EXPECT_EQ(Notifications::instance().permission(), NotificationPermission::Pending);
    EXPECT_EQ(Notifications::instance().channelGroups().size(), 0u);
    EXPECT_EQ(n.scheduled().size(), 1u);

    // Denied is treated like Granted here: the channel is registered and old reminders are cleared
    // either way.
    Notifications::setPermissionAnswer(GetParam());
    n.f.app.step(3);
    EXPECT_EQ(Notifications::instance().permission(), GetParam());
    ASSERT_EQ(Notifications::instance().channelGroups().size(), 1u);
    const auto group = Notifications::instance().channelGroups()[0];
    EXPECT_EQ(group.id, "Main");
    EXPECT_EQ(group.name, "Main notifications");
    ASSERT_EQ(Notifications::instance().channels().size(), 2u);
    // The channel registered by the test itself takes index 0, so the new one is at index 1.
    const auto channel = Notifications::instance().channels()[1];
    EXPECT_EQ(channel.id, "quillmere_channel");
    EXPECT_EQ(channel.name, "Quillmere Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.group, "Main");
    EXPECT_EQ(channel.importance, engine::NotificationImportance::Default);
    EXPECT_TRUE(n.scheduled().empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, PermissionAnswer,
                         ::testing::Values(NotificationPermission::Granted,
                                           NotificationPermission::Denied),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// The cases show which hour each option stands for: 1 is 9:00, 2 is 12:00, 3 is 18:00 and 4 is
// 21:00.
struct ScheduleCase {
    const char* name;
    DateTime now;
    int option;
    DateTime first;
};

void PrintTo(const ScheduleCase& c, std::ostream* out) {
    *out << c.name;
}

class ReminderTimes : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ReminderTimes, SevenDailyRemindersFromTheNextChosenHourStillToCome) {
    NotifyFixture n;
    const auto& c = GetParam();
    GameManager::optionOfNotification = c.option;
    n.pauseAt(c.now);
    // This has to be fatal, because the loop below indexes seven entries.
    ASSERT_EQ(n.scheduled().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const auto reminder = n.scheduled()[static_cast<size_t>(i)];
        // Reminder i comes i days after the first. In the month_end case that gives 29 February
        // 2024, a leap day, and then 1 March. Comparing the formatted text makes a failure
        // readable.
        EXPECT_EQ(reminder.fireTime.format(), c.first.addDays(i).format()) << i;
        EXPECT_EQ(reminder.number, i + 1);
        EXPECT_EQ(reminder.title, "《羽詞星港》快訊");
        EXPECT_EQ(reminder.channel, "quillmere_channel");
        EXPECT_EQ(reminder.smallIcon, "small");
        EXPECT_EQ(reminder.largeIcon, "large");
    }
}

// The chosen hour must lie strictly ahead: at exactly 09:00:00 the first reminder moves to the
// next day, while one second before 21:00 it still falls on the same day.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReminderTimes,
    ::testing::Values(
        ScheduleCase{"before_the_hour", {2024, 5, 1, 8, 30, 0}, 1, {2024, 5, 1, 9, 0, 0}},
        ScheduleCase{"at_the_hour", {2024, 5, 1, 9, 0, 0}, 1, {2024, 5, 2, 9, 0, 0}},
        ScheduleCase{"a_second_before", {2024, 5, 1, 20, 59, 59}, 4, {2024, 5, 1, 21, 0, 0}},
        ScheduleCase{"late_evening", {2024, 5, 1, 23, 59, 0}, 4, {2024, 5, 2, 21, 0, 0}},
        ScheduleCase{"noon", {2024, 5, 1, 0, 0, 0}, 2, {2024, 5, 1, 12, 0, 0}},
        ScheduleCase{"month_end", {2024, 2, 28, 13, 0, 0}, 2, {2024, 2, 29, 12, 0, 0}},
        ScheduleCase{"year_end", {2023, 12, 31, 19, 0, 0}, 3, {2024, 1, 1, 18, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalNotify, TheWeekCrossesAMonthEndDayByDay) {
    NotifyFixture n;
    // Option 3 means 18:00, and the pause is at 07:00, so the first reminder falls on the same
    // day. The dates are written out in full so that this test does not lean on addDays for its
    // expected values.
    GameManager::optionOfNotification = 3;
    n.pauseAt({2024, 4, 28, 7, 0, 0});
    std::vector<std::string> days;
    for (const auto& reminder : n.scheduled()) {
        days.push_back(reminder.fireTime.format());
    }
    EXPECT_EQ(days, (std::vector<std::string>{"2024-04-28 18:00:00", "2024-04-29 18:00:00",
                                              "2024-04-30 18:00:00", "2024-05-01 18:00:00",
                                              "2024-05-02 18:00:00", "2024-05-03 18:00:00",
                                              "2024-05-04 18:00:00"}));
}

TEST(LocalNotify, LearnedWordsFillTheFirstRemindersAndTheFixedTextTheRest) {
    NotifyFixture n;
    for (int id : {1, 2, 3}) {
        n.learn(id);
    }
    GameManager::optionOfNotification = 1;
    n.pauseAt({2024, 5, 1, 8, 30, 0});
    ASSERT_EQ(n.scheduled().size(), 7u);
    // A set is used because the order of the words is not fixed. It also shows that no word is
    // repeated, since three reminders must give three different texts.
    std::set<std::string> first;
    for (int i = 0; i < 3; ++i) {
        first.insert(n.scheduled()[static_cast<size_t>(i)].text);
    }
    EXPECT_EQ(first,
              (std::set<std::string>{"apple [n.] 蘋果", "river [n.] 河流", "stone [n.] 石頭"}));
    // Three learned words cover reminders 0 to 2, and the remaining four fall back to the fixed
    // text.
    for (int i = 3; i < 7; ++i) {
        EXPECT_EQ(n.scheduled()[static_cast<size_t>(i)].text, "學習時間到囉～歡迎回到羽詞星港!");
    }
}

// The content file still holds three words, but none has a learning record, so none may appear in
// a reminder.
TEST(LocalNotify, WithNoLearnedWordsEveryReminderHasTheFixedText) {
    NotifyFixture n;
    GameManager::optionOfNotification = 2;
    n.pauseAt({2024, 5, 1, 8, 30, 0});
    ASSERT_EQ(n.scheduled().size(), 7u);
    for (const auto& reminder : n.scheduled()) {
        EXPECT_EQ(reminder.text, LocalNotify::FixedText);
    }
}

enum class AppEvent { Background, Back, Quit };

// Option 0 switches reminders off, so the expected count is then 0 even when the app goes away.
struct LifecycleCase {
    const char* name;
    AppEvent event;
    int option;
    size_t scheduled;
};

void PrintTo(const LifecycleCase& c, std::ostream* out) {
    *out << c.name;
}

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, EveryChangeClearsAndGoingAwaySchedulesWhenOn) {
    NotifyFixture n;
    // Old reminders are needed to make the clearing visible. If they were kept, the background
    // case would end with eight scheduled instead of seven.
    n.leaveOldReminders();
    const auto& c = GetParam();
    GameManager::optionOfNotification = c.option;
    auto& world = engine::World::instance();
    switch (c.event) {
        case AppEvent::Background:
            world.applicationPause(true);
            break;
        case AppEvent::Back:
            // Coming back clears without scheduling anything, although the option is on.
            world.applicationPause(false);
            break;
        case AppEvent::Quit:
            world.applicationQuit();
            break;
    }
    // Reminders already shown are removed in all the cases, including those with the option off.
    EXPECT_TRUE(Notifications::instance().shown().empty());
    EXPECT_EQ(n.scheduled().size(), c.scheduled);
    // The title tells new reminders from the one titled "old", so a count that happened to be
    // right could not hide a leftover.
    for (const auto& reminder : n.scheduled()) {
        EXPECT_EQ(reminder.title, LocalNotify::Title);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle,
                         ::testing::Values(LifecycleCase{"background", AppEvent::Background, 1, 7},
                                           LifecycleCase{"background_off", AppEvent::Background, 0,
                                                         0},
                                           LifecycleCase{"back", AppEvent::Back, 1, 0},
                                           LifecycleCase{"quit", AppEvent::Quit, 4, 7},
                                           LifecycleCase{"quit_off", AppEvent::Quit, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
