#pragma once
// Local notifications, a small layer of our own: the permission to post, channel groups and
// channels, notifications scheduled for a local time, and the ones shown. The whole state lives
// in "notifications.json" in the data folder, so it survives the run and can be listed.
//
// The desktop has no service that fires them while the game is closed: a notification whose time
// comes while the game runs moves to the shown list (and the debug log); one whose time passed
// while the game was closed moves there when the game next runs.
//
// Changes are written at the end of the frame that made them, once however many there were (the
// reminders are cleared and scheduled seven at a time), when the game quits, and when the service
// goes with its world. The lists are handed out as copies: they change at every frame's check for
// the ones that come due, which would leave a reference into them pointing at nothing.

#include <string>
#include <vector>

#include "engine/LocalClock.hpp"
#include "engine/World.hpp"

namespace engine {

enum class NotificationPermission { NotAsked, Pending, Granted, Denied };

enum class NotificationImportance { Low, Default, High };

struct NotificationChannelGroup {
    std::string id;
    std::string name;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    int id = 0;  // given by schedule()
    std::string channel;
    std::string title;
    std::string text;
    int number = 0;  // the badge count
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
};

class Notifications : public WorldService {
public:
    static constexpr const char* FileName = "notifications.json";

    /// The world's notification service; it reads the file when first reached.
    static Notifications& instance() { return World::instance().service<Notifications>(); }

    /// How this machine answers the permission requests made from now on: Granted unless set.
    /// Pending leaves them waiting until another answer is set.
    static void setPermissionAnswer(NotificationPermission answer) { answer_ = answer; }

    Notifications();
    ~Notifications() override;
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    /// Writes the changes of the service now, when one is running and has any; the loops call it
    /// once the game has been told it quits.
    static void flushRunning();

    /// Asks for the permission to post; it is answered at a later frame, with the decision
    /// already taken when there is one.
    void requestPermission();
    /// Pending while a request waits, else the decision (NotAsked before any).
    NotificationPermission permission() const;
    bool permissionPending() const { return pending_; }

    /// Adds the group or channel, or replaces the one with its id.
    void registerChannelGroup(NotificationChannelGroup group);
    void registerChannel(NotificationChannel channel);
    std::vector<NotificationChannelGroup> channelGroups() const { return groups_; }
    std::vector<NotificationChannel> channels() const { return channels_; }

    /// Schedules the notification and returns its id; 0 (logged) when its channel is not
    /// registered. Without the permission it is scheduled, but never shown.
    int schedule(Notification notification);
    void cancelAllScheduled();
    void removeAllShown();
    /// In the order they were scheduled.
    std::vector<Notification> scheduled() const { return scheduled_; }
    std::vector<Notification> shown() const { return shown_; }

    void onFrame(FramePhase phase, double deltaTime) override;

private:
    void load();
    /// Notes a change, for the end of the frame to write.
    void changed() { unsaved_ = true; }
    void flush();
    void showDue();

    static inline NotificationPermission answer_ = NotificationPermission::Granted;
    static inline Notifications* running_ = nullptr;

    bool unsaved_ = false;
    /// The file's text as last read or written.
    std::string stored_;

    NotificationPermission decision_ = NotificationPermission::NotAsked;
    bool pending_ = false;
    long requestFrame_ = 0;
    int nextId_ = 1;
    std::vector<NotificationChannelGroup> groups_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
    std::vector<Notification> shown_;
};

}  // namespace engine
