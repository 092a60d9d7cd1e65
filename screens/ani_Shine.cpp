/*
 * Alternates a wait with a flash: glint() waits, raises the alpha at once, fades it to zero and
 * then calls itself. Both tweens belong to img, so a single kill in onDisable() ends the chain in
 * either phase.
 */
#include "screens/ani_Shine.hpp"

#include <functional>

#include "engine/Random.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/UiTweens.hpp"
#include "screens/RequiredParts.hpp"

void ani_Shine::awake() {
    screen_parts::requireParts(*this, "ani_Shine", {{"img", img}});
}

void ani_Shine::start() {
    // Keeps the image invisible through the first wait.
    img->setAlpha(0);
    glint();
}

void ani_Shine::glint() {
    // A minimum of 2 and a range of 3 give waits between 2 and 5 seconds.
    const double wait = time_minDelay + engine::LooksRandom::range(0.0f, time_randomRange);
    // The wait belongs to the image, so stopping the image's animations stops it too.
    engine::Tweens::to(std::function<float()>{}, std::function<void(float)>{}, 0.0f, wait,
                       img.get())
        ->onComplete(this, [this] {
            img->setAlpha(max_alpha);
            engine::UiTweens::fade(img.get(), 0, FadeSeconds)->onComplete(this, [this] {
                glint();
            });
        });
}

void ani_Shine::onDisable() {
    if (img) {
        engine::Tweens::kill(img.get());
    }
}
