/*
 * Turns calendar dates and clock times into a single count of seconds and back, so comparing,
 * adding and taking day differences is plain arithmetic on that count. The clock reads the
 * system's local time until a time is set; from then on it advances with the game's time, until it
 * is cleared.
 */
#include "engine/LocalClock.hpp"

#include <cstdio>
#include <ctime>

#include "engine/Time.hpp"

namespace engine {

using namespace std::chrono;

namespace {

struct ClockState {
    std::optional<DateTime> setTime;
    // Means something only while setTime holds a value; clear() leaves it as it was.
    double gameTimeAtSet = 0;
};

ClockState& clockState() {
    static ClockState s;
    return s;
}

year_month_day ymd(sys_seconds s) {
    return year_month_day{floor<days>(s)};
}
// Rounding down to the day keeps the rest from going negative before 1970: -3600 lies in day -1,
// which leaves 82800 seconds, or 23:00.
hh_mm_ss<seconds> hms(sys_seconds s) {
    return hh_mm_ss<seconds>{s - floor<days>(s)};
}

}  // namespace

DateTime::DateTime(int y, int m, int d, int h, int mi, int s)
    : seconds_(sys_days{std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(m)} /
                        std::chrono::day{static_cast<unsigned>(d)}} +
               hours{h} + minutes{mi} + std::chrono::seconds{s}) {}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // sscanf needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    char sep1 = 0, sep2 = 0;
    int consumed = 0;
    const int fields =
        std::sscanf(copy.c_str(), "%4d%c%2d%c%2d%n", &y, &sep1, &mo, &sep2, &d, &consumed);
    // The %n does not count as a field, so five means a full date. Both separators must match:
    // "2024-03/05" is refused.
    if (fields != 5 || sep1 != sep2 || (sep1 != '-' && sep1 != '/')) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(static_cast<size_t>(consumed));
    if (!rest.empty()) {
        int timeConsumed = 0;
        const std::string restCopy(rest);
        // Comparing the consumed length with the whole rest refuses trailing text, as in
        // "07:08:09x".
        if (std::sscanf(restCopy.c_str(), " %2d:%2d:%2d%n", &h, &mi, &s, &timeConsumed) != 3 ||
            static_cast<size_t>(timeConsumed) != rest.size()) {
            return std::nullopt;
        }
    }
    const year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                              std::chrono::day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years, so 2023-02-29 gives none.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    return DateTime(y, mo, d, h, mi, s);
}

std::string DateTime::format() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(),
                  hour(), minute(), second());
    return buffer;
}

int DateTime::year() const {
    return static_cast<int>(ymd(seconds_).year());
}
int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(ymd(seconds_).month()));
}
int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(ymd(seconds_).day()));
}
int DateTime::hour() const {
    return static_cast<int>(hms(seconds_).hours().count());
}
int DateTime::minute() const {
    return static_cast<int>(hms(seconds_).minutes().count());
}
int DateTime::second() const {
    return static_cast<int>(hms(seconds_).seconds().count());
}
int DateTime::dayOfWeek() const {
    return static_cast<int>(weekday{floor<days>(seconds_)}.c_encoding());
}

DateTime DateTime::date() const {
    return DateTime(sys_seconds{floor<days>(seconds_)});
}
DateTime DateTime::addSeconds(long long s) const {
    return DateTime(seconds_ + std::chrono::seconds{s});
}
DateTime DateTime::addDays(int n) const {
    return DateTime(seconds_ + days{n});
}
// Both sides are cut to their day first: 23:59 to 00:01 the next day is 1, and an earlier date
// gives a negative count.
int DateTime::daysUntil(const DateTime& other) const {
    return static_cast<int>((floor<days>(other.seconds_) - floor<days>(seconds_)).count());
}

DateTime LocalClock::now() {
    auto& s = clockState();
    if (s.setTime) {
        // The cast drops the fraction: set at game time 10.0 and read at 12.9, the clock has moved
        // on 2 seconds.
        return s.setTime->addSeconds(static_cast<long long>(Time::time() - s.gameTimeAtSet));
    }
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec);
}

void LocalClock::set(const DateTime& time) {
    clockState().setTime = time;
    clockState().gameTimeAtSet = Time::time();
}

void LocalClock::clear() {
    clockState().setTime.reset();
}

}  // namespace engine
