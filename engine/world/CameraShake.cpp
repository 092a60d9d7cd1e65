/*
 * Moves objects along random zigzag paths around their rest position. shake() lays out the whole
 * path up front and pairs it with a tween that serves only as a clock, and offsetOf() reads the
 * path at that clock's elapsed time. putOn() sums the offsets and applies them at the end of a
 * frame, and takeOff() undoes them in the next Input phase. The two share applied_ and must
 * alternate: a second putOn() in a row would take a shaken position for the rest.
 */
#include "engine/world/CameraShake.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Object.hpp"
#include "engine/Random.hpp"
#include "engine/TweenManager.hpp"

namespace engine {
namespace {

constexpr float kHalfTurn = 180;

}  // namespace

TweenRef CameraShake::shake(Object* target, double duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
    auto timer = std::make_shared<Tween>(duration, target);
    timer->setTag(std::string(kTag));
    TweenManager::instance().add(timer);

    // A shake has at least one swing out and the way back.
    const int segments =
        std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0, duration))));
    // A vibrato of 10 over 0.5 seconds gives 5 segments, hence 6 points: rest, four swings, rest.
    Shake entry{target, timer, {}};
    entry.swings.reserve(static_cast<size_t>(segments) + 1);
    entry.swings.push_back({});
    float degrees = LooksRandom::range(0.0f, 2 * kHalfTurn);
    for (int i = 1; i < segments; ++i) {
        // With 5 segments the fading reaches are 4/5, 3/5, 2/5 and 1/5 of strength.
        const float reach =
            fadeOut ? strength * static_cast<float>(segments - i) / segments : strength;
        const float radians = degrees * std::numbers::pi_v<float> / kHalfTurn;
        entry.swings.push_back({std::cos(radians) * reach, std::sin(radians) * reach});
        // A randomness of 90 turns the next swing by 135 to 225 degrees, so the path keeps
        // crossing to the other side of rest.
        degrees += kHalfTurn + LooksRandom::range(-randomness / 2, randomness / 2);
    }
    entry.swings.push_back({});
    World::instance().service<CameraShake>().shakes_.push_back(std::move(entry));
    return timer;
}

Vec3 CameraShake::offset(const Object* target) {
    for (const Applied& a : World::instance().service<CameraShake>().applied_) {
        if (a.target.get() == target) {
            return a.offset;
        }
    }
    return {};
}

Vec2 CameraShake::offsetOf(const Shake& shake) {
    const double duration = shake.timer->duration();
    if (duration <= 0) {
        return {};
    }
    const int segments = static_cast<int>(shake.swings.size()) - 1;
    const double at = std::clamp(shake.timer->elapsed() / duration, 0.0, 1.0) * segments;
    // At the very end, at equals segments; capping k makes t 1 and keeps k + 1 on the last point.
    const int k = std::min(static_cast<int>(at), segments - 1);
    const auto t = static_cast<float>(at - k);
    const Vec2 from = shake.swings[static_cast<size_t>(k)];
    const Vec2 to = shake.swings[static_cast<size_t>(k) + 1];
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

void CameraShake::onFrame(FramePhase phase, double /*deltaTime*/) {
    if (phase == FramePhase::Input) {
        takeOff();
    } else if (phase == FramePhase::EndOfFrame) {
        putOn();
    }
}

void CameraShake::takeOff() {
    for (const Applied& a : applied_) {
        Object* target = a.target.get();
        if (target == nullptr) {
            continue;
        }
        // An axis set by someone since the shake put it there keeps that value; the others go
        // back to the exact rest value rather than to shaken minus offset.
        Vec3 p = target->localPosition();
        p.x = p.x == a.shaken.x ? a.rest.x : p.x;
        p.y = p.y == a.shaken.y ? a.rest.y : p.y;
        target->setLocalPosition(p);
    }
    applied_.clear();
}

void CameraShake::putOn() {
    // Pruning comes first because the loops below use each target without a null check.
    std::erase_if(shakes_, [](const Shake& s) { return !s.target || !s.timer->isActive(); });
    for (const Shake& s : shakes_) {
        const Vec2 o = offsetOf(s);
        auto it = std::find_if(applied_.begin(), applied_.end(),
                               [&](const Applied& a) { return a.target == s.target; });
        if (it == applied_.end()) {
            applied_.push_back({s.target, {}, {}, {o.x, o.y, 0}});
        } else {
            it->offset = it->offset + Vec3{o.x, o.y, 0};
        }
    }
    // A separate pass, so that an object's rest is read once, after all its shakes are summed and
    // before any is applied.
    for (Applied& a : applied_) {
        a.rest = a.target->localPosition();
        a.shaken = a.rest + a.offset;
        a.target->setLocalPosition(a.shaken);
    }
}

}  // namespace engine
