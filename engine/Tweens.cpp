/*
 * Builds tweens and hands them to the TweenManager, then controls them through it by target. The
 * makers end in adopt, which registers the new tween, and those that animate a value go through
 * make with a getter and a setter. The controls keep no list of their own: they walk the manager's
 * active tweens and act on each one. Since the walks skip tweens nested in a sequence, those are
 * reached only through their sequence.
 */
#include "engine/Tweens.hpp"

#include "engine/Object.hpp"
#include "engine/TweenManager.hpp"
#include "engine/TweenStorage.hpp"

namespace engine {
namespace {

// Tweens come and go by the hundred a frame in a battle: their blocks are reused.
template <class T, class... Args>
std::shared_ptr<T> made(Args&&... args) {
    // allocate_shared puts the tween and its counts in one block, which goes back to the storage
    // only when the last reference is gone, weak ones such as those in PausedTweens included.
    return std::allocate_shared<T>(TweenAllocator<T>{}, std::forward<Args>(args)...);
}

// The manager now shares ownership, so a caller may drop the returned pointer and the tween still
// runs. Adding only stores it, which leaves the caller time to set it up before its first step.
template <class T>
std::shared_ptr<T> adopt(std::shared_ptr<T> tween) {
    TweenManager::instance().add(tween);
    return tween;
}

// With relative set, end is an amount to add to the starting value instead of the value to reach.
template <class T>
std::shared_ptr<ValueTween<T>> make(std::function<T()> get, std::function<void(T)> set, T end,
                                    double duration, TweenTarget target, bool relative = false) {
    return adopt(made<ValueTween<T>>(std::move(get), std::move(set), end, duration,
                                     std::move(target), relative));
}

// Per-axis transform tweens read and write one coordinate, leaving the others to other tweens.
enum class Axis { X, Y, Z };

float& coordinate(Vec3& v, Axis axis) {
    switch (axis) {
        case Axis::X:
            return v.x;
        case Axis::Y:
            return v.y;
        case Axis::Z:
            break;
    }
    return v.z;
}

// The accessors are template arguments, so one body serves local position, world position and
// local scale. The object must not be null: the lambdas call through the bare pointer, and its
// life token reaches the tween only as the target.
template <Vec3 (Object::*Get)() const, void (Object::*Set)(Vec3)>
Tweens::FloatTween axisTween(Object* object, Axis axis, float end, double duration) {
    // The type is named because it cannot be deduced from lambdas, only from std::function.
    return make<float>(
        [object, axis] {
            Vec3 v = (object->*Get)();
            return coordinate(v, axis);
        },
        [object, axis](float value) {
            // Reads the vector afresh at each write. If another tween has since moved (1, 2, 0) to
            // (1, 3, 0), writing x = 4 gives (4, 3, 0); a vector kept from the start would put y
            // back to 2.
            Vec3 v = (object->*Get)();
            coordinate(v, axis) = value;
            (object->*Set)(v);
        },
        end, duration, object);
}

}  // namespace

TweenRef Tweens::timer(double seconds, TweenTarget target) {
    return adopt(made<Tween>(seconds, std::move(target)));
}

Tweens::FloatTween Tweens::to(std::function<float()> get, std::function<void(float)> set, float end,
                              double duration, TweenTarget target) {
    return make<float>(std::move(get), std::move(set), end, duration, std::move(target));
}

Tweens::Vec2Tween Tweens::to(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                             double duration, TweenTarget target) {
    return make<Vec2>(std::move(get), std::move(set), end, duration, std::move(target));
}

Tweens::Vec3Tween Tweens::to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                             double duration, TweenTarget target) {
    return make<Vec3>(std::move(get), std::move(set), end, duration, std::move(target));
}

Tweens::ColorTween Tweens::to(std::function<Color()> get, std::function<void(Color)> set, Color end,
                              double duration, TweenTarget target) {
    return make<Color>(std::move(get), std::move(set), end, duration, std::move(target));
}

Tweens::FloatTween Tweens::moveLocalX(Object* object, float x, double duration) {
    return axisTween<&Object::localPosition, &Object::setLocalPosition>(object, Axis::X, x,
                                                                        duration);
}

Tweens::FloatTween Tweens::moveLocalY(Object* object, float y, double duration) {
    return axisTween<&Object::localPosition, &Object::setLocalPosition>(object, Axis::Y, y,
                                                                        duration);
}

Tweens::FloatTween Tweens::moveLocalZ(Object* object, float z, double duration) {
    return axisTween<&Object::localPosition, &Object::setLocalPosition>(object, Axis::Z, z,
                                                                        duration);
}

Tweens::Vec3Tween Tweens::moveLocal(Object* object, Vec3 position, double duration) {
    // Writes all three coordinates, so it competes with a per-axis tween of the same object. The
    // list is stepped in the order of adding, so the one added later has the last word in each
    // frame.
    return make<Vec3>([object] { return object->localPosition(); },
                      [object](Vec3 p) { object->setLocalPosition(p); }, position, duration,
                      object);
}

Tweens::FloatTween Tweens::moveX(Object* object, float x, double duration) {
    return axisTween<&Object::position, &Object::setPosition>(object, Axis::X, x, duration);
}

Tweens::FloatTween Tweens::moveY(Object* object, float y, double duration) {
    return axisTween<&Object::position, &Object::setPosition>(object, Axis::Y, y, duration);
}

Tweens::Vec3Tween Tweens::scale(Object* object, float uniform, double duration) {
    return scaleTo(object, {uniform, uniform, uniform}, duration);
}

Tweens::FloatTween Tweens::scaleX(Object* object, float x, double duration) {
    return axisTween<&Object::localScale, &Object::setLocalScale>(object, Axis::X, x, duration);
}

Tweens::FloatTween Tweens::scaleY(Object* object, float y, double duration) {
    return axisTween<&Object::localScale, &Object::setLocalScale>(object, Axis::Y, y, duration);
}

Tweens::Vec3Tween Tweens::scaleTo(Object* object, Vec3 scale, double duration) {
    return make<Vec3>([object] { return object->localScale(); },
                      [object](Vec3 s) { object->setLocalScale(s); }, scale, duration, object);
}

Tweens::FloatTween Tweens::rotateZBy(Object* object, float degrees, double duration) {
    // The final true makes degrees relative: starting at 30, a turn by 720 ends at 750, two whole
    // turns on, where an absolute end would be 720.
    return make<float>([object] { return object->localRotationZ(); },
                       [object](float z) { object->setLocalRotationZ(z); }, degrees, duration,
                       object, true);
}

std::shared_ptr<Sequence> Tweens::sequence(TweenTarget target) {
    // The sequence is registered like a tween. One that was registered before being nested in it
    // leaves the manager's list at the next compaction, so it is not stepped from both places.
    return adopt(made<Sequence>(std::move(target)));
}

void Tweens::kill(TweenTarget target) {
    // Killed tweens stay in the manager's lists until the next compaction, so killing during the
    // walk does not shift the entries still to come.
    TweenManager::instance().forEachActiveOf(target, [](const TweenRef& tween) { tween->kill(); });
}

void Tweens::kill(TweenTarget target, std::string_view tag) {
    TweenManager::instance().forEachActiveOf(target, [&](const TweenRef& tween) {
        // An empty tag is compared like any other, so it does not stand for every tween of the
        // target.
        if (tween->tag() == tag) {
            tween->kill();
        }
    });
}

void Tweens::killTree(Object* root) {
    TweenManager::instance().forEachActiveInTree(root,
                                                 [](const TweenRef& tween) { tween->kill(); });
}

void Tweens::pause(TweenTarget target) {
    TweenManager::instance().forEachActiveOf(target, [](const TweenRef& tween) { tween->pause(); });
}

void Tweens::play(TweenTarget target) {
    // Plays the target's active tweens whatever paused them. To keep earlier pauses, use pauseTree
    // and resume.
    TweenManager::instance().forEachActiveOf(target, [](const TweenRef& tween) { tween->play(); });
}

void Tweens::restart(TweenTarget target) {
    TweenManager::instance().forEachActiveOf(target,
                                             [](const TweenRef& tween) { tween->restart(); });
}

PausedTweens Tweens::pauseTree(Object* root) {
    PausedTweens paused;
    TweenManager::instance().forEachActiveInTree(root, [&](const TweenRef& tween) {
        // Tested before pausing, so that only tweens stopped by this call are recorded. Of three
        // tweens with one already paused, two are returned, and resume leaves the third alone.
        if (tween->isPlaying()) {
            tween->pause();
            paused.tweens.push_back(tween);
        }
    });
    return paused;
}

void Tweens::resume(const PausedTweens& paused) {
    for (const auto& weak : paused.tweens) {
        // The record holds weak references, so a tween may be gone by now, or finished but still
        // held by someone. Both are passed over.
        if (auto tween = weak.lock(); tween && tween->isActive()) {
            tween->play();
        }
    }
}

int Tweens::countActive() {
    // Walks the whole list at each call, as no running total is kept.
    return TweenManager::instance().countActive();
}

}  // namespace engine
