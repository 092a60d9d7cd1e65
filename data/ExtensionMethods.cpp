/*
 * Each setter reads the whole vector, changes one coordinate of that copy and writes it back,
 * since the object changes only through its own setter.
 */
#include "data/ExtensionMethods.hpp"

#include "engine/Object.hpp"

void ExtensionMethods::SetLocalPositionX(engine::Object& t, float x) {
    auto p = t.localPosition();
    p.x = x;
    t.setLocalPosition(p);
}

void ExtensionMethods::SetLocalPositionY(engine::Object& t, float y) {
    auto p = t.localPosition();
    p.y = y;
    t.setLocalPosition(p);
}

void ExtensionMethods::SetLocalScaleX(engine::Object& t, float s) {
    auto scale = t.localScale();
    scale.x = s;
    t.setLocalScale(scale);
}
