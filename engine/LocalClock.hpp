#pragma once
// Local wall-clock date and time, settable so that tests and tools can choose the day and hour.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local date and time to the second, without a time zone.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Parses "yyyy-MM-dd HH:mm:ss" (also "yyyy-MM-dd" and "yyyy/MM/dd HH:mm:ss"); none when
    /// invalid.
    static std::optional<DateTime> parse(std::string_view text);
    /// "yyyy-MM-dd HH:mm:ss".
    std::string format() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    /// 0 for Sunday to 6 for Saturday.
    int dayOfWeek() const;

    DateTime date() const;
    DateTime addSeconds(long long seconds) const;
    DateTime addDays(int days) const;
    /// Whole days from this date to other's date (calendar days, times ignored).
    int daysUntil(const DateTime& other) const;
    long long secondsSinceEpoch() const { return seconds_.time_since_epoch().count(); }

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit DateTime(std::chrono::sys_seconds s) : seconds_(s) {}
    // Local wall time counted as if it were UTC, so calendar arithmetic ignores time zones.
    std::chrono::sys_seconds seconds_{};
};

class LocalClock {
public:
    /// The local time now: the system's, or the set time plus the game time since it was set.
    static DateTime now();
    static void set(const DateTime& time);
    /// Back to the system's clock.
    static void clear();
};

}  // namespace engine
