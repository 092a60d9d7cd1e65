/*
 * Derives a mission's status and progress from day stamps and counters. The id selects the rule: a
 * daily mission compares lastDoNum with its requirement, while an accumulated or consecutive one
 * gathers lastDoNum within a day and turns a full day into one more in lastAccNum. AddValue
 * changes the counters, and GetStatus works the status out afresh at each call from them and the
 * requirement tables of Page_Mission.
 */
#include "data/Data_Mission.hpp"

#include <algorithm>

#include "data/Constants.hpp"
#include "rewards/Page_Mission.hpp"

namespace {

bool sameDay(const engine::DateTime& a, const engine::DateTime& b) {
    return a.date() == b.date();
}

int dailyRequirement(int id) {
    const auto it = Page_Mission::requireDict.find(id);
    // An id without an entry gets 0, which GetStatus treats as reached for any count from 0 up.
    return it == Page_Mission::requireDict.end() ? 0 : it->second;
}

bool isDaily(int id) {
    // Relies on the daily ids forming one run between these constants; an id placed inside it
    // becomes daily.
    return id >= Constants::Mission_Daily_Gift && id <= Constants::Mission_Daily_UseTime;
}
bool isAccumulated(int id) {
    return id == Constants::Mission_Acc_FinishCourse || id == Constants::Mission_Acc_UseTime;
}
bool isConsecutive(int id) {
    return id >= Constants::Mission_Cont_Produce && id <= Constants::Mission_Cont_Use;
}

}  // namespace

Data_Mission::Data_Mission(int id_, engine::DateTime getDate_, engine::DateTime lastDoDate_,
                           int lastDoNum_, engine::DateTime lastAccDate_, int lastAccNum_)
    : id(id_),
      getDate(getDate_),
      lastDoDate(lastDoDate_),
      lastDoNum(lastDoNum_),
      lastAccDate(lastAccDate_),
      lastAccNum(lastAccNum_) {}

int Data_Mission::GetStatus() const {
    const engine::DateTime today = engine::LocalClock::now();
    if (isDaily(id)) {
        // Tested before the count, because collecting is recorded by getDate and a full count
        // alone would read as collectable again.
        if (sameDay(getDate, today)) {
            return Constants::Status_Done;
        }
        // A count that reached its target on an earlier day stays collectable until claimed.
        return lastDoNum >= dailyRequirement(id) ? Constants::Status_Get : Constants::Status_Lock;
    }
    if (isAccumulated(id) || isConsecutive(id)) {
        if (sameDay(getDate, today)) {
            return Constants::Status_Done;
        }
        const auto it = Page_Mission::require2Dict.find(id);
        // y is the number of days needed; x, used in AddValue, is the amount needed per day.
        const bool reached = it != Page_Mission::require2Dict.end() && lastAccNum >= it->second.y;
        return reached ? Constants::Status_Get : Constants::Status_Lock;
    }
    return Constants::Status_Lock;
}

void Data_Mission::countToday(int val, const engine::DateTime& today) {
    if (sameDay(lastDoDate, today)) {
        lastDoNum += val;
    } else {
        lastDoDate = today;
        lastDoNum = val;
    }
}

void Data_Mission::closeDayWhenReached(int dailyAmount, const engine::DateTime& today) {
    if (lastDoNum >= dailyAmount) {
        // lastDoDate stays at today, so tomorrow's streak check still finds progress. With a daily
        // amount of 5, a count of 3 plus 2 goes back to 0 and adds one day.
        lastDoNum = 0;
        lastAccDate = today;
        ++lastAccNum;
    }
}

void Data_Mission::AddValue(int val) {
    const engine::DateTime today = engine::LocalClock::now();
    if (id >= Constants::Mission_Daily_ADs && id <= Constants::Mission_Daily_UseTime) {
        countToday(val, today);
        // Capped at the target: with a requirement of 3, a count of 2 plus 4 is kept as 3.
        lastDoNum = std::min(lastDoNum, dailyRequirement(id));
        return;
    }
    const auto target = Page_Mission::require2Dict.find(id);
    if (target == Page_Mission::require2Dict.end() || sameDay(lastAccDate, today)) {
        // The daily gift takes no progress, and a multi-day mission counts a day only once.
        return;
    }
    // Has to run before countToday, which moves lastDoDate to today and would hide the gap.
    if (isConsecutive(id) && !sameDay(lastDoDate, today) &&
        !sameDay(lastDoDate, today.addDays(-1))) {
        // No progress yesterday: the streak starts again.
        lastAccNum = 0;
    }
    countToday(val, today);
    closeDayWhenReached(target->second.x, today);
}
