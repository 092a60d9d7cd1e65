#pragma once
// The events as the events window and the event page show them, without their screens: one event
// of the "events_info" reply read member by member, the keys newest first, the texts of a row, of
// the details and of the page's heading, and who may collect a reward.

#include <optional>
#include <string>
#include <vector>

#include "data/JsonText.hpp"
#include "engine/LocalClock.hpp"

/// One event of the list. A member that is missing or of another kind reads as empty, false or 0;
/// a date that does not read is none.
struct EventInfo {
    std::string key;
    std::string name;
    std::string type;
    std::optional<engine::DateTime> start;
    std::optional<engine::DateTime> end;
    std::string rewardType;
    int rewardValue = 0;
    int rewardNum = 0;
    bool isShow = false;
    bool isEnd = false;

    /// Both dates read.
    bool hasDates() const { return start.has_value() && end.has_value(); }
};

class EventsText {
public:
    using Json = JsonText::Json;

    /// The keys of "events_info" in reverse order of the reply: the server lists the newest last.
    static std::vector<std::string> KeysNewestFirst(const Json& reply);
    /// The event of that key in the reply's "events_info"; none when the reply has no such event.
    static std::optional<EventInfo> Find(const Json& reply, const std::string& key);
    /// An event read from its member of "events_info".
    static EventInfo Read(const std::string& key, const Json& member);

    /// A row of the events window: "name(type)" over "MM.dd-MM.dd".
    static std::string RowText(const EventInfo& event);
    /// The details of the events window: the state line, the dates, the type, the reward when it
    /// is gold or diamonds, and the closing note.
    static std::string Details(const EventInfo& event);
    /// The event page's heading: "name(type)".
    static std::string PageName(const EventInfo& event);
    /// The event page's dates: "MM.dd~MM.dd(yyyy)", the year of the start.
    static std::string PageTime(const EventInfo& event);

    /// Whether the learner at that place may collect the reward: the event has ended, the place
    /// is a real one (1 or more) among the rewarded places, and nothing was collected yet.
    static bool CanClaim(const EventInfo& event, int place, bool isRewarded);

    /// "MM.dd", "yyyy/MM/dd" and "yyyy"; an unread date gives "".
    static std::string MonthDay(const std::optional<engine::DateTime>& date);
    static std::string FullDate(const std::optional<engine::DateTime>& date);
    static std::string Year(const std::optional<engine::DateTime>& date);
};
