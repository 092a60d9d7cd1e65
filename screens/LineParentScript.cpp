/*
 * Destroys the object that carries the held image; an empty handle is ignored.
 */
#include "screens/LineParentScript.hpp"

#include "engine/Object.hpp"

void LineParentScript::DestroyImage() {
    if (img) {
        engine::Object::destroy(&img->object());
    }
}
