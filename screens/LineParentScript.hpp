#pragma once
// Holds an image that a resource may take away (DestroyImage is bound in the resource).

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Image.hpp"

class LineParentScript : public engine::Component {
public:
    engine::Handle<engine::Image> img;

    /// Destroys the image's object.
    void DestroyImage();
};
