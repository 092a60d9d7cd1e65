#pragma once
// The prize reel opened by the page manager as the pass page and the battle open it: the
// player-data store in memory, the sound service with the reel's and the grant's sounds, and
// stand-ins for the pages the reel leads to, so that opening one is counted.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/Object.hpp"
#include "rewards/Page_Lottery.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace rewards_testing {

class LotteryStage {
public:
    LotteryStage();

    /// Opens the reel after prevPage with that book selected (none: no book chosen yet) and the
    /// play source seeded; the clock reads 0 on the frame the page started.
    Page_Lottery* open(const std::string& prevPage, std::optional<int> book,
                       unsigned long long seed);
    /// Runs to t seconds after the page started.
    void at(double t);

    /// How many times a stand-in page was built.
    int built(const std::string& resource) const;
    /// Gold and diamonds gained since the page started.
    int goldGained() const;
    int diamondsGained() const;
    /// The effect sounds played since the page started, oldest first.
    static std::vector<std::string> played();
    /// The page the manager shows or is changing to.
    static std::string nowPage();

    testing_support::HeadlessApp app;
    engine::Object* canvas = nullptr;
    engine::Handle<Page_Lottery> page;

private:
    std::shared_ptr<std::map<std::string, int>> builds_;
    int frames_ = 0;
    int goldBefore_ = 0;
    int diamondsBefore_ = 0;
};

}  // namespace rewards_testing
