/*
 * The rectangle is looked up through the owning object on each call.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    return RectTransform::of(object());
}

}  // namespace engine
