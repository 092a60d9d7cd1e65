/*
 * Rebuilds the reminders from the current settings each time the app is left, and clears them when
 * it is used again. Starting runs a routine that waits for the permission answer, registers the
 * channel and clears old reminders. Pausing and quitting both go through Reschedule, so a newly
 * chosen hour takes effect the next time the app is left.
 */
#include "data/LocalNotify.hpp"

#include <deque>
#include <string>

#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "engine/LocalClock.hpp"
#include "engine/Log.hpp"
#include "engine/Notifications.hpp"
#include "engine/Object.hpp"

void LocalNotify::awake() {
    object().dontDestroyOnLoad();
}

void LocalNotify::start() {
    startRoutine(RequestAuthorization());
}

engine::Routine LocalNotify::RequestAuthorization() {
    engine::Notifications::instance().requestPermission();
    // Checks once a frame, so the game keeps running while the question is open.
    while (engine::Notifications::instance().permissionPending()) {
        co_await engine::nextFrame();
    }
    // Refused or not, the channel is registered: posting is then the platform's affair.
    RegisterChannel();
    ClearAllNotifications();
}

void LocalNotify::RegisterChannel() {
    auto& notifications = engine::Notifications::instance();
    notifications.registerChannelGroup({ChannelGroupId, ChannelGroupName});
    notifications.registerChannel({ChannelId, ChannelName, ChannelDescription, ChannelGroupId,
                                   engine::NotificationImportance::Default});
}

void LocalNotify::onApplicationPause(bool paused) {
    if (paused) {
        Reschedule();
    } else {
        ClearAllNotifications();
    }
}

void LocalNotify::onApplicationQuit() {
    Reschedule();
}

void LocalNotify::Reschedule() {
    // Clearing first keeps a pause followed by a quit from leaving two sets of reminders.
    ClearAllNotifications();
    if (GameManager::optionOfNotification != 0) {
        ScheduleNotification();
    }
}

void LocalNotify::ClearAllNotifications() {
    auto& notifications = engine::Notifications::instance();
    notifications.cancelAllScheduled();
    notifications.removeAllShown();
}

void LocalNotify::ScheduleNotification() {
    const int option = GameManager::optionOfNotification;
    // Guards the array index. Option 0 passes this test and would mean midnight, so the caller
    // must rule it out, as Reschedule does.
    if (option < 0 || option >= static_cast<int>(NotificationHours.size())) {
        engine::Log::error("reminders: no hour for option " + std::to_string(option));
        return;
    }
    const engine::DateTime now = engine::LocalClock::now();
    // Today at the hour, a day earlier while that is still to come: the loop adds a day before
    // each reminder, so the first falls on the next such hour.
    engine::DateTime fire = now.date().addSeconds(NotificationHours[option] * 3600LL);
    // With the hour 18, at 10:00 fire steps back to yesterday and the loop's first reminder falls
    // today at 18:00. At 20:00, or exactly 18:00, it stays on today and the first falls tomorrow.
    if (now < fire) {
        fire = fire.addDays(-1);
    }

    std::deque<WordRef> words;
    if (DataBaseScript::me) {
        DataBaseScript::me->GetEnglishContentForNotification(words);
    }
    auto& notifications = engine::Notifications::instance();
    for (int number = 1; number <= ReminderDays; ++number) {
        fire = fire.addDays(1);
        std::string text = FixedText;
        // Each reminder uses up one word. With three words the first three days carry them and the
        // other four show FixedText, as do all seven when there is no database.
        if (!words.empty()) {
            const WordRef word = words.front();
            words.pop_front();
            text = word->word + " [" + word->parts + "] " + word->ShortMC();
        }
        engine::Notification reminder;
        reminder.channel = ChannelId;
        reminder.title = Title;
        reminder.text = std::move(text);
        reminder.number = number;
        reminder.smallIcon = SmallIcon;
        reminder.largeIcon = LargeIcon;
        reminder.fireTime = fire;
        notifications.schedule(std::move(reminder));
    }
}
