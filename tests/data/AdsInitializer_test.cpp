// Rewarded videos: the service starts with the ads service, a loaded video shows at once, only a
// view watched to its end runs the latest callback, and a failed load shows the no-internet sign.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "data/AdsInitializer.hpp"
#include "engine/Object.hpp"
#include "engine/RewardedAds.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using engine::RewardedAds;

/// Long enough for a load and a whole placeholder view.
constexpr double kWholeView = RewardedAds::LoadSeconds + RewardedAds::PlaceholderSeconds + 0.5;
constexpr const char* kNoInternetLine = "no-internet sign";

class AdsFixture {
public:
    AdsFixture() { ads = engine::Object::create("services")->addComponent<AdsInitializer>(); }

    /// Asks for a video whose reward writes the name into the list of rewards.
    void request(const std::string& name) {
        ads->LoadRewardedAd([this, name] { rewards.push_back(name); });
    }

    testing_support::HeadlessApp app;
    AdsInitializer* ads = nullptr;
    std::vector<std::string> rewards;
};

TEST(AdsInitializer, StartsTheAdServiceInNormalModeWhenCreated) {
    AdsFixture f;
    EXPECT_EQ(AdsInitializer::me.get(), f.ads);
    f.app.step(2);
    EXPECT_TRUE(RewardedAds::instance().isInitialized());
    EXPECT_FALSE(RewardedAds::instance().testMode());
    EXPECT_TRUE(f.app.logged("ads: initialization complete"));
}

TEST(AdsInitializer, AnEmptyGameIdFailsToStartAndIsOnlyLogged) {
    AdsInitializer::gameId = "";
    AdsFixture f;
    f.app.step(2);
    EXPECT_FALSE(RewardedAds::instance().isInitialized());
    EXPECT_TRUE(f.app.logged("ads: initialization failed"));
    EXPECT_FALSE(f.app.loggedError(""));
    AdsInitializer::gameId = "quillmere-desktop";
}

// The second request comes while the first video loads, or while it is shown.
class TwoRequests : public ::testing::TestWithParam<bool> {};

TEST_P(TwoRequests, AWatchedVideoRunsOnlyTheLatestCallbackOnce) {
    AdsFixture f;
    f.request("first");
    if (GetParam()) {
        ASSERT_TRUE(f.app.runUntil([] { return RewardedAds::instance().isShowing(); }, 120));
    } else {
        f.app.step();
    }
    f.request("second");
    f.app.advance(RewardedAds::LoadSeconds + 0.1);
    EXPECT_TRUE(RewardedAds::instance().isShowing());  // shown as soon as it loaded
    EXPECT_TRUE(f.rewards.empty());
    f.app.advance(kWholeView);
    EXPECT_EQ(f.rewards, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(f.app.logged(kNoInternetLine));
}

INSTANTIATE_TEST_SUITE_P(Moments, TwoRequests, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "while_showing" : "while_loading");
});

TEST(AdsInitializer, ARequestBeforeTheServiceHasStartedStillShows) {
    AdsFixture f;
    f.request("early");  // the same frame the service was asked to start
    f.app.advance(kWholeView);
    EXPECT_EQ(f.rewards, (std::vector<std::string>{"early"}));
}

TEST(AdsInitializer, ASkippedVideoGivesNothing) {
    AdsFixture f;
    f.request("skipped");
    ASSERT_TRUE(f.app.runUntil([] { return RewardedAds::instance().isShowing(); }, 120));
    RewardedAds::instance().skip();
    f.app.advance(kWholeView);
    EXPECT_TRUE(f.rewards.empty());
}

class FailedLoad : public ::testing::TestWithParam<bool> {};

TEST_P(FailedLoad, ShowsTheNoInternetSignAndGivesNothing) {
    if (GetParam()) {
        ::setenv(RewardedAds::FailVariable, "1", 1);
    } else {
        RewardedAds::setLoadFailure(true);
    }
    AdsFixture f;
    f.request("offline");
    f.app.advance(kWholeView);
    EXPECT_TRUE(f.app.logged(kNoInternetLine));
    EXPECT_FALSE(RewardedAds::instance().isShowing());
    EXPECT_TRUE(f.rewards.empty());

    // Back on the network, the next request works.
    ::unsetenv(RewardedAds::FailVariable);
    RewardedAds::setLoadFailure(std::nullopt);
    f.request("online");
    f.app.advance(kWholeView);
    EXPECT_EQ(f.rewards, (std::vector<std::string>{"online"}));
}

INSTANTIATE_TEST_SUITE_P(Settings, FailedLoad, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "environment" : "setter");
});

}  // namespace
