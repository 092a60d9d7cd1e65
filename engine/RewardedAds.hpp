#pragma once
// Rewarded video ads, a small layer of our own: start the service with a game id, load a
// placement, show it. A shown ad is a short in-game placeholder that runs for
// PlaceholderSeconds and then reports a completed view, unless skipped. Every answer comes at a
// later frame, as from a network service. Loading fails, as it would on a machine without a
// network, when QUILLMERE_ADS_FAIL=1 is set in the environment or setLoadFailure(true) was called.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.hpp"

namespace engine {

enum class AdShowResult { Completed, Skipped, Failed };

class RewardedAds : public WorldService {
public:
    /// What the service reports; each callback may be left empty. Callbacks that reach a
    /// component should hold it through a Handle, since the service outlives screens.
    struct Listener {
        std::function<void()> initialized;
        std::function<void(const std::string& message)> initializationFailed;
        std::function<void(const std::string& placement)> loaded;
        std::function<void(const std::string& placement, const std::string& message)> loadFailed;
        std::function<void(const std::string& placement, AdShowResult result)> showFinished;
    };

    static constexpr double LoadSeconds = 0.5;
    static constexpr double PlaceholderSeconds = 3;
    static constexpr const char* FailVariable = "QUILLMERE_ADS_FAIL";

    /// The world's ad service.
    static RewardedAds& instance() { return World::instance().service<RewardedAds>(); }

    /// Whether this machine can show ads at all.
    static bool isSupported() { return true; }
    /// Makes loads fail (true) or succeed (false) whatever the environment says; none leaves
    /// it to the environment again.
    static void setLoadFailure(std::optional<bool> fail) { loadFailure_ = fail; }
    static bool loadFails();

    /// Starts the service; the listener gets this and every later answer. An empty game id
    /// fails. A call while it starts or has started is ignored; after a failure it tries again.
    void initialize(const std::string& gameId, bool testMode, Listener listener);
    bool isInitialized() const { return state_ == State::Ready; }
    bool testMode() const { return testMode_; }

    /// Loads an ad for the placement, after the service has started; a second load of a
    /// placement that is loading is the same load. Whether it fails is decided when it ends.
    void load(const std::string& placement);
    bool isLoaded(const std::string& placement) const;
    /// Shows a loaded ad, which is then used up; fails when none is loaded or one is showing.
    void show(const std::string& placement);
    bool isShowing() const { return showing_.has_value(); }
    /// Ends the ad being shown as skipped.
    void skip();

    void onFrame(FramePhase phase, double deltaTime) override;

private:
    enum class State { Off, Starting, Ready, Failed };
    /// A load or show under way; it ends at the first frame after afterFrame at which endsAt
    /// has come (and, for a load, the service has started).
    struct Pending {
        bool isShow = false;
        std::string placement;
        double endsAt = 0;
        long afterFrame = 0;
        std::string refusal;  // when set, it fails with this message
    };

    void finishStart();
    void finishLoad(const Pending& load);
    void finishShow(const Pending& show, AdShowResult result);
    Pending next(bool isShow, const std::string& placement, double seconds,
                 std::string refusal = {}) const;

    static inline std::optional<bool> loadFailure_;

    State state_ = State::Off;
    bool testMode_ = false;
    long startFrame_ = 0;
    std::string gameId_;
    Listener listener_;
    std::vector<Pending> pending_;
    std::vector<std::string> loaded_;
    std::optional<Pending> showing_;
};

}  // namespace engine
