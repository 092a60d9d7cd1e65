#pragma once
// The progress of one mission, with its status of today and its day and streak rules.

#include "engine/LocalClock.hpp"

class Data_Mission {
public:
    Data_Mission(int id, engine::DateTime getDate, engine::DateTime lastDoDate, int lastDoNum,
                 engine::DateTime lastAccDate, int lastAccNum);

    int id;
    engine::DateTime getDate;      // day the reward was last collected
    engine::DateTime lastDoDate;   // day of the last progress
    int lastDoNum;                 // progress counted on lastDoDate
    engine::DateTime lastAccDate;  // day a multi-day mission last reached its daily amount
    int lastAccNum;                // days counted for a multi-day mission

    /// Constants::Status_Lock (in progress), Status_Get (collectable) or Status_Done
    /// (collected today), by the local calendar day.
    int GetStatus() const;
    /// Adds progress by the mission's rule for today; the caller stores the record.
    void AddValue(int val);

private:
    /// Counts val into today's progress, starting the day's count afresh on a new day.
    void countToday(int val, const engine::DateTime& today);
    /// When today's count has reached the daily amount, counts the day.
    void closeDayWhenReached(int dailyAmount, const engine::DateTime& today);
};
