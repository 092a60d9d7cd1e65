#pragma once
// The daily reminders: cleared whenever the app changes state, and scheduled anew for the next
// seven days at the learner's chosen hour when the app goes to the background or quits.

#include <array>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"

class LocalNotify : public engine::Component {
public:
    /// The reminder hour of each GameManager::optionOfNotification; option 0 is off.
    static constexpr std::array<int, 5> NotificationHours{0, 9, 12, 18, 21};
    static constexpr int ReminderDays = 7;

    static constexpr const char* ChannelGroupId = "Main";
    static constexpr const char* ChannelGroupName = "Main notifications";
    static constexpr const char* ChannelId = "quillmere_channel";
    static constexpr const char* ChannelName = "Quillmere Channel";
    static constexpr const char* ChannelDescription = "Generic notifications";

    static constexpr const char* Title = "《羽詞星港》快訊";
    /// The text when no learned word is left for a reminder.
    static constexpr const char* FixedText = "學習時間到囉～歡迎回到羽詞星港!";
    static constexpr const char* SmallIcon = "small";
    static constexpr const char* LargeIcon = "large";

    /// Cancels every scheduled reminder and removes every shown one.
    static void ClearAllNotifications();
    /// Schedules the seven reminders: the first at the next chosen hour still to come, one on
    /// each of the following days, each carrying a learned word while there are any.
    static void ScheduleNotification();

protected:
    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    engine::Routine RequestAuthorization();
    static void RegisterChannel();
    /// Clears, then schedules unless reminders are off.
    static void Reschedule();
};
