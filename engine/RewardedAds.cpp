/*
 * Answers ad requests from a queue instead of a network. load and show only record an entry
 * stamped with the current frame and a due time; onFrame later takes out the entries that are due
 * and tells the listener, while skip reports at once. A refused request travels the same queue
 * with its message, so callers get failures as late as they get successes. A placement stays in
 * loaded_ from the end of its load until a show uses it up.
 */
#include "engine/RewardedAds.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/Log.hpp"
#include "engine/Time.hpp"

namespace engine {
namespace {

// Game time is summed frame by frame; this absorbs the rounding when it is compared.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

// A value from setLoadFailure wins, even when it is false. Otherwise the environment is read at
// each call, and nothing but exactly "1" counts as failing.
bool RewardedAds::loadFails() {
    if (loadFailure_) {
        return *loadFailure_;
    }
    const char* value = std::getenv(FailVariable);
    return value != nullptr && std::string_view(value) == "1";
}

void RewardedAds::initialize(const std::string& gameId, bool testMode, Listener listener) {
    if (state_ == State::Starting || state_ == State::Ready) {
        return;
    }
    state_ = State::Starting;
    gameId_ = gameId;
    testMode_ = testMode;
    listener_ = std::move(listener);
    startFrame_ = Time::frameCount();
}

// With 0 seconds the frame number alone delays the answer: a refusal recorded in frame 10 is
// reported in frame 11 at the earliest.
RewardedAds::Pending RewardedAds::next(bool isShow, const std::string& placement, double seconds,
                                       std::string refusal) const {
    return {isShow, placement, Time::time() + seconds, Time::frameCount(), std::move(refusal)};
}

void RewardedAds::load(const std::string& placement) {
    if (state_ == State::Off || state_ == State::Failed) {
        pending_.push_back(next(false, placement, 0, "the ad service has not started"));
        return;
    }
    // Refused entries do not count as loading, so a real load can be queued beside them.
    const bool loading = std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return !p.isShow && p.refusal.empty() && p.placement == placement;
    });
    if (!loading) {
        pending_.push_back(next(false, placement, LoadSeconds));
    }
}

bool RewardedAds::isLoaded(const std::string& placement) const {
    return std::find(loaded_.begin(), loaded_.end(), placement) != loaded_.end();
}

void RewardedAds::show(const std::string& placement) {
    if (showing_) {
        pending_.push_back(next(true, placement, 0, "an ad is already showing"));
        return;
    }
    const auto ad = std::find(loaded_.begin(), loaded_.end(), placement);
    if (ad == loaded_.end()) {
        pending_.push_back(next(true, placement, 0, "no ad is loaded for " + placement));
        return;
    }
    // The ad is spent when the show starts, so skipping it does not give it back.
    loaded_.erase(ad);
    showing_ = next(true, placement, PlaceholderSeconds);
}

void RewardedAds::skip() {
    if (showing_) {
        // Moved out and cleared before the listener runs, so that its callback can show another ad
        // at once.
        const Pending show = std::move(*showing_);
        showing_.reset();
        finishShow(show, AdShowResult::Skipped);
    }
}

void RewardedAds::onFrame(FramePhase phase, double /*deltaTime*/) {
    if (phase != FramePhase::AfterUpdate) {
        return;
    }
    const long frame = Time::frameCount();
    // Done before the queue is scanned, so a load whose time ran out during the start is answered
    // in this same call.
    if (state_ == State::Starting && frame > startFrame_) {
        finishStart();
    }
    const auto isDue = [&](const Pending& p) {
        return frame > p.afterFrame && Time::time() + kTimeEpsilon >= p.endsAt;
    };
    // The due entries are taken out first: a callback may start new ones, which wait for a
    // later frame.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        const bool waitsForStart = it->refusal.empty() && state_ == State::Starting;
        if (!waitsForStart && isDue(*it)) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    std::optional<Pending> watched;
    if (showing_ && isDue(*showing_)) {
        watched = std::move(showing_);
        // Moving from an optional leaves it engaged; without the reset isShowing would stay true
        // and the view would be reported again.
        showing_.reset();
    }
    for (const Pending& p : due) {
        // Shows in pending_ are refusals; the one really running is kept in showing_.
        if (p.isShow) {
            Log::debug("ads: cannot show " + p.placement + ": " + p.refusal);
            finishShow(p, AdShowResult::Failed);
        } else {
            finishLoad(p);
        }
    }
    if (watched) {
        finishShow(*watched, AdShowResult::Completed);
    }
}

void RewardedAds::finishStart() {
    if (gameId_.empty()) {
        state_ = State::Failed;
        // Called through a copy: the callback may call initialize again, which replaces listener_
        // while it runs.
        if (auto failed = listener_.initializationFailed) {
            failed("no game id");
        }
        return;
    }
    state_ = State::Ready;
    if (auto initialized = listener_.initialized) {
        initialized();
    }
}

// The first reason found is the one reported: the refusal, then a failed start, then loadFails as
// it stands now.
void RewardedAds::finishLoad(const Pending& load) {
    std::string failure = load.refusal;
    if (failure.empty() && state_ == State::Failed) {
        failure = "the ad service failed to start";
    }
    if (failure.empty() && loadFails()) {
        failure = "no network";
    }
    if (!failure.empty()) {
        if (auto failed = listener_.loadFailed) {
            failed(load.placement, failure);
        }
        return;
    }
    // Kept once per placement, so that a single show uses it up.
    if (!isLoaded(load.placement)) {
        loaded_.push_back(load.placement);
    }
    if (auto loaded = listener_.loaded) {
        loaded(load.placement);
    }
}

void RewardedAds::finishShow(const Pending& show, AdShowResult result) {
    if (auto finished = listener_.showFinished) {
        finished(show.placement, result);
    }
}

}  // namespace engine
