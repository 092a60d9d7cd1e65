#pragma once
// The rewarded-video service of the game: starts the ad service, and on request loads the
// rewarded placement, shows it as soon as it is loaded and rewards a view watched to its end.

#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/RewardedAds.hpp"

class AdsInitializer : public engine::Component {
public:
    using CallBackAction = std::function<void()>;

    static constexpr const char* RewardedPlacement = "rewardedVideo";
    /// The ad service's game id; a setting.
    static inline std::string gameId = "quillmere-desktop";

    AdsInitializer();

    /// The one instance, set when it is created.
    static inline engine::Handle<AdsInitializer> me;

    /// Keeps the callback in place of any earlier one and loads the rewarded placement; the
    /// callback runs when a view of it completes. A failed load shows the no-internet sign.
    void LoadRewardedAd(CallBackAction callback);

protected:
    void awake() override;

private:
    void InitializeAds();
    static engine::RewardedAds::Listener MakeListener();
    void OnAdLoaded(const std::string& placement);
    void OnAdFailedToLoad(const std::string& placement, const std::string& message);
    void OnShowFinished(const std::string& placement, engine::AdShowResult result);

    CallBackAction callBack_;
};
