#pragma once
// Making tweens of objects and values, and controlling them by target.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Sequence.hpp"
#include "engine/Tween.hpp"
#include "engine/TweenTarget.hpp"

namespace engine {

class Object;

/// The tweens that one pauseTree stopped, for resume.
struct PausedTweens {
    std::vector<std::weak_ptr<Tween>> tweens;
};

class Tweens {
public:
    using FloatTween = std::shared_ptr<ValueTween<float>>;
    using Vec2Tween = std::shared_ptr<ValueTween<Vec2>>;
    using Vec3Tween = std::shared_ptr<ValueTween<Vec3>>;
    using ColorTween = std::shared_ptr<ValueTween<Color>>;

    /// A do-nothing tween of that length: a delayed call on the main thread, stopped with its
    /// target when it has one.
    static TweenRef timer(double seconds, TweenTarget target = {});

    /// A value from what get returns when the tween starts to end, written through set.
    static FloatTween to(std::function<float()> get, std::function<void(float)> set, float end,
                         double duration, TweenTarget target = {});
    static Vec2Tween to(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                        double duration, TweenTarget target = {});
    static Vec3Tween to(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                        double duration, TweenTarget target = {});
    static ColorTween to(std::function<Color()> get, std::function<void(Color)> set, Color end,
                         double duration, TweenTarget target = {});

    // Transform tweens; the object is the target, and a per-axis tween leaves the other axes
    // free for other tweens.
    static FloatTween moveLocalX(Object* object, float x, double duration);
    static FloatTween moveLocalY(Object* object, float y, double duration);
    static FloatTween moveLocalZ(Object* object, float z, double duration);
    static Vec3Tween moveLocal(Object* object, Vec3 position, double duration);
    /// World position, per axis.
    static FloatTween moveX(Object* object, float x, double duration);
    static FloatTween moveY(Object* object, float y, double duration);
    static Vec3Tween scale(Object* object, float uniform, double duration);
    static FloatTween scaleX(Object* object, float x, double duration);
    static FloatTween scaleY(Object* object, float y, double duration);
    static Vec3Tween scaleTo(Object* object, Vec3 scale, double duration);
    /// Turns about z by degrees from the rotation at the start, whole turns included.
    static FloatTween rotateZBy(Object* object, float degrees, double duration);

    static std::shared_ptr<Sequence> sequence(TweenTarget target = {});

    // Controls over the tweens of a target (an empty target matches nothing). None of them
    // runs a completion.
    static void kill(TweenTarget target);
    static void kill(TweenTarget target, std::string_view tag);
    /// Kills the tweens of the object, its descendants, and the components of all of them.
    static void killTree(Object* root);
    static void pause(TweenTarget target);
    static void play(TweenTarget target);
    static void restart(TweenTarget target);
    /// Pauses the playing tweens of the subtree (as killTree) and returns them for resume.
    static PausedTweens pauseTree(Object* root);
    /// Plays again what that pause stopped, as far as it is still active and paused.
    static void resume(const PausedTweens& paused);
    static int countActive();
};

}  // namespace engine
