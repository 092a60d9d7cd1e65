#pragma once
// Changes one coordinate of an object's local placement, keeping the others.

namespace engine {
class Object;
}

class ExtensionMethods {
public:
    static void SetLocalPositionX(engine::Object& t, float x);
    static void SetLocalPositionY(engine::Object& t, float y);
    static void SetLocalScaleX(engine::Object& t, float s);
};
