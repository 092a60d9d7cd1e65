#pragma once
// The missions page opened by the page manager as the hub opens it: the database service on a
// fresh user.db with the mission records loaded, the store in memory, the ad service, and
// stand-ins for the hub and the card page that note how, and with what stored, they opened.

#include <map>
#include <memory>
#include <string>

#include "data/Data_Mission.hpp"
#include "engine/LocalClock.hpp"
#include "rewards/Item_Mission.hpp"
#include "rewards/Page_Mission.hpp"
#include "tests/support/DataFixture.hpp"

namespace mission_testing {

/// The day the tests play on, at nine in the morning.
inline const engine::DateTime kToday{2026, 3, 10, 9};

/// What the card page found when it was built.
struct CardPageOpening {
    int cardNumber = 0;
    /// The stored rows of the card missions 9 to 11: collection day and days reached.
    std::map<int, std::string> storedGetDate;
    std::map<int, long long> storedAccNum;
};

class MissionScreen {
public:
    MissionScreen();

    /// Sets a mission's record, in memory and stored, as the start-up load would leave it.
    void setRecord(int id, const engine::DateTime& getDate, const engine::DateTime& lastDoDate,
                   int lastDoNum, const engine::DateTime& lastAccDate, int lastAccNum);

    /// Opens the page from the hub; returns once it has faded in.
    Page_Mission& open();
    static Item_Mission& row(int id);

    /// Runs frames for the seconds.
    void advance(double seconds) { f.app.advance(seconds); }
    /// Moves the local clock to that day, at nine.
    void moveToDay(const engine::DateTime& day);

    /// The stored row of a mission, one column.
    std::string stored(int id, const std::string& column) const;
    int built(const std::string& resource) const;
    /// The card page's openings, with what the claimed mission held by then.
    const CardPageOpening& cardPage() const { return *cardPage_; }

    data_testing::DataFixture f;

private:
    std::shared_ptr<std::map<std::string, int>> builds_;
    std::shared_ptr<CardPageOpening> cardPage_;
};

/// Never: the day the records of a fresh database hold.
engine::DateTime never();

}  // namespace mission_testing
