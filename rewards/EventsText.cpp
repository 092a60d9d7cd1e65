/*
 * Turns the event server's JSON into EventInfo values and those into the texts the screens show.
 * KeysNewestFirst and Find both reach the events through eventsOf, and Find passes the member on
 * to Read, whose small helpers replace bad members with defaults. The text methods then work from
 * EventInfo alone, filling patterns with the escaped name, the type's name and the formatted
 * dates. No state is kept between calls.
 */
#include "rewards/EventsText.hpp"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "data/Constants.hpp"
#include "engine/text/RichText.hpp"

namespace {

using Json = JsonText::Json;

// The three state lines end by lowering the line height to 40%, which makes the blank line after
// them a narrow gap; the lines that follow must set it back.
constexpr const char* kNotStartedLine =
    "<color=#10B3BE><u>[{0}] 活動尚未開始</u></color>\n<line-height=40%>\n";
constexpr const char* kEndedLine =
    "<color=#10B3BE><u>[{0}] 活動已經結束</u></color>\n<line-height=40%>\n";
constexpr const char* kRunningLine =
    "<color=#10B3BE><u>[{0}] 活動進行中</u></color>\n<line-height=40%>\n";
// Starts by restoring the line height that the state line lowered.
constexpr const char* kDatesLines = "<line-height=100%>開始時間：{0}\n結束時間：{1}\n";
constexpr const char* kTypeLine = "活動類型：{0}\n";
constexpr const char* kPlacesLine = "獎勵資格：前{0}名\n";
// Leaves the line height at 50% for the gap below; the closing note sets it back to 100%.
constexpr const char* kRewardLine = "活動獎勵：{0}x{1}\n<line-height=50%>";
constexpr const char* kClosingNote =
    "<size=5%></size>\n<line-height=100%><color=#ACB9BF>(為確保公平，時間以官方伺服器為準。"
    "網路需連線，並請確實<u>完成一課</u>或<u>贏得一局</u>，成績才會被記錄喲)</color>";
constexpr const char* kGoldName = "金幣";
constexpr const char* kDiamondName = "鑽石";

/// The pattern with each {n} replaced by argument n, in one pass, so that an argument holding
/// braces stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string> arguments) {
    // Copied because an initializer_list cannot be indexed.
    const std::vector<std::string> values(arguments);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t close = pattern.find('}', i);
        // A placeholder is one digit between braces, so the closing brace must stand exactly two
        // places on. Anything else, such as "{12}" or a digit with no matching argument, is copied
        // as written. The test against '0' comes before the cast, so the difference is never
        // negative there.
        if (pattern[i] == '{' && close == i + 2 && pattern[i + 1] >= '0' &&
            static_cast<size_t>(pattern[i + 1] - '0') < values.size()) {
            out += values[static_cast<size_t>(pattern[i + 1] - '0')];
            // Moves to the closing brace; the loop's own step then passes it.
            i = close;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string text(const Json& member, const char* key) {
    const Json* value = JsonText::member(member, key);
    return value != nullptr ? JsonText::toText(*value) : std::string();
}

int number(const Json& member, const char* key) {
    const Json* value = JsonText::member(member, key);
    return value != nullptr ? JsonText::toInt(*value) : 0;
}

// A value that toBool cannot read counts as false, like a missing one.
bool flag(const Json& member, const char* key) {
    const Json* value = JsonText::member(member, key);
    return value != nullptr && JsonText::toBool(*value).value_or(false);
}

// The kind is tested first because get throws on a value that is not a string.
std::optional<engine::DateTime> date(const Json& member, const char* key) {
    const Json* value = JsonText::member(member, key);
    return value != nullptr && value->is_string()
               ? engine::DateTime::parse(value->get<std::string>())
               : std::nullopt;
}

template <class... Values>
std::string formatted(const char* format, Values... values) {
    // The longest format used here, a full date such as "2024/03/05", takes 11 bytes with its
    // terminator; snprintf would cut anything beyond the buffer.
    char digits[32];
    std::snprintf(digits, sizeof digits, format, values...);
    return digits;
}

/// The server's name, shown as written even when it holds rich-text tags.
std::string shownName(const EventInfo& event) {
    return engine::RichText::escape(event.name);
}

std::string typeName(const EventInfo& event) {
    return Constants::GetEventTypeName(event.type);
}

// An "events_info" of another kind, such as an array, is treated like a missing one, so callers
// need only test for null.
const Json* eventsOf(const Json& reply) {
    const Json* events = JsonText::member(reply, "events_info");
    return events != nullptr && events->is_object() ? events : nullptr;
}

}  // namespace

std::vector<std::string> EventsText::KeysNewestFirst(const Json& reply) {
    std::vector<std::string> keys;
    if (const Json* events = eventsOf(reply)) {
        for (const auto& [key, member] : events->items()) {
            // Inserting at the front reverses the walk: keys a, b, c come out as c, b, a. Newest
            // first therefore depends on items() giving the keys in the reply's order.
            keys.insert(keys.begin(), key);
        }
    }
    return keys;
}

std::optional<EventInfo> EventsText::Find(const Json& reply, const std::string& key) {
    const Json* events = eventsOf(reply);
    const Json* member = events != nullptr ? JsonText::member(*events, key) : nullptr;
    if (member == nullptr) {
        return std::nullopt;
    }
    return Read(key, *member);
}

// Has no failure result of its own: an event with nothing readable still comes back with its key,
// and callers see the gaps as defaults.
EventInfo EventsText::Read(const std::string& key, const Json& member) {
    EventInfo event;
    event.key = key;
    event.name = text(member, "name");
    event.type = text(member, "type");
    event.start = date(member, "start");
    event.end = date(member, "end");
    event.rewardType = text(member, "reward_type");
    event.rewardValue = number(member, "reward_value");
    event.rewardNum = number(member, "reward_num");
    event.isShow = flag(member, "is_show");
    event.isEnd = flag(member, "is_end");
    return event;
}

// A date that was not read leaves its place empty, so an event with neither shows only the hyphen
// on the second line.
std::string EventsText::RowText(const EventInfo& event) {
    return fill("{0}({1})\n{2}-{3}",
                {shownName(event), typeName(event), MonthDay(event.start), MonthDay(event.end)});
}

std::string EventsText::Details(const EventInfo& event) {
    // isShow is tested first, so an event that is not shown reads as not started even when isEnd
    // is set.
    const char* state = !event.isShow ? kNotStartedLine : event.isEnd ? kEndedLine : kRunningLine;
    std::string details = fill(state, {shownName(event)});
    details += fill(kDatesLines, {FullDate(event.start), FullDate(event.end)});
    details += fill(kTypeLine, {typeName(event)});
    const bool gold = event.rewardType == Constants::IGC_gold;
    // For another kind of reward both the places and the reward line are left out. A gold reward
    // of 500 gives "活動獎勵：金幣x500".
    if (gold || event.rewardType == Constants::IGC_diamond) {
        details += fill(kPlacesLine, {std::to_string(event.rewardNum)});
        details +=
            fill(kRewardLine, {gold ? kGoldName : kDiamondName, std::to_string(event.rewardValue)});
    }
    return details + kClosingNote;
}

std::string EventsText::PageName(const EventInfo& event) {
    return fill("{0}({1})", {shownName(event), typeName(event)});
}

std::string EventsText::PageTime(const EventInfo& event) {
    // An event from 28 December 2024 to 3 January 2025 reads "12.28~01.03(2024)".
    return fill("{0}~{1}({2})", {MonthDay(event.start), MonthDay(event.end), Year(event.start)});
}

bool EventsText::CanClaim(const EventInfo& event, int place, bool isRewarded) {
    // With rewardNum 10, places 1 to 10 qualify while 0 and 11 do not. A missing rewardNum reads
    // as 0 and so lets no place qualify.
    return event.isEnd && place >= 1 && place <= event.rewardNum && !isRewarded;
}

std::string EventsText::MonthDay(const std::optional<engine::DateTime>& date) {
    return date ? formatted("%02d.%02d", date->month(), date->day()) : std::string();
}

std::string EventsText::FullDate(const std::optional<engine::DateTime>& date) {
    return date ? formatted("%04d/%02d/%02d", date->year(), date->month(), date->day())
                : std::string();
}

std::string EventsText::Year(const std::optional<engine::DateTime>& date) {
    return date ? formatted("%04d", date->year()) : std::string();
}
