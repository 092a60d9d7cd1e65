/*
 * Carries a rewarded video from request to reward through the ad service. A request stores its
 * callback and asks for a load; a successful load leads straight to the show, and a completed show
 * runs the callback. The service's answers come back through static listeners that go by the
 * shared handle, and those for loads and shows are dropped when it is empty.
 */
#include "data/AdsInitializer.hpp"

#include "data/ObjectInSceenInfo.hpp"
#include "engine/Log.hpp"
#include "screens/UIController.hpp"

AdsInitializer::AdsInitializer() {
    me = this;
}

void AdsInitializer::awake() {
    InitializeAds();
}

void AdsInitializer::InitializeAds() {
    auto& ads = engine::RewardedAds::instance();
    // Makes repeated calls harmless: awake() and each request come through here, but an
    // initialized service is left alone.
    if (engine::RewardedAds::isSupported() && !ads.isInitialized()) {
        ads.initialize(gameId, ObjectInSceenInfo::AdsTestMode, MakeListener());
    }
}

engine::RewardedAds::Listener AdsInitializer::MakeListener() {
    // The ad service outlives screens: its answers reach the service through its handle.
    engine::RewardedAds::Listener listener;
    listener.initialized = [] { engine::Log::debug("ads: initialization complete"); };
    listener.initializationFailed = [](const std::string& message) {
        engine::Log::debug("ads: initialization failed: " + message);
    };
    listener.loaded = [](const std::string& placement) {
        if (me) {
            me->OnAdLoaded(placement);
        }
    };
    listener.loadFailed = [](const std::string& placement, const std::string& message) {
        if (me) {
            me->OnAdFailedToLoad(placement, message);
        }
    };
    listener.showFinished = [](const std::string& placement, engine::AdShowResult result) {
        if (me) {
            me->OnShowFinished(placement, result);
        }
    };
    return listener;
}

void AdsInitializer::LoadRewardedAd(CallBackAction callback) {
    InitializeAds();
    // Stored before the load starts, so an answer arriving during load() already finds the new
    // callback.
    callBack_ = std::move(callback);
    engine::RewardedAds::instance().load(RewardedPlacement);
}

void AdsInitializer::OnAdLoaded(const std::string& placement) {
    engine::RewardedAds::instance().show(placement);
}

void AdsInitializer::OnAdFailedToLoad(const std::string& placement, const std::string& message) {
    engine::Log::debug("ads: " + placement + " failed to load: " + message);
    UIController::OpenNoInternetSign();
}

void AdsInitializer::OnShowFinished(const std::string& placement, engine::AdShowResult result) {
    // The last test matters because calling an empty std::function throws.
    if (placement == RewardedPlacement && result == engine::AdShowResult::Completed && callBack_) {
        callBack_();
    }
}
