/*
 * Fades the cover's image to transparent after a short delay and then destroys the whole object; a
 * cover without an image is destroyed at once.
 */
#include "screens/StartCoverScript.hpp"

#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"

void StartCoverScript::FadeSelf() {
    object().setActive(true);
    auto* image = object().getComponent<engine::Image>();
    if (image == nullptr) {
        engine::Object::destroy(&object());
        return;
    }
    engine::Object* self = &object();
    engine::UiTweens::fade(image, 0, FadeSeconds)->setDelay(FadeDelaySeconds).onComplete([self] {
        engine::Object::destroy(self);
    });
}
