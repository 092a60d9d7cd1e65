#pragma once
// Text in the battle world (damage and heal numbers): centred on its object, sized in world
// units, drawn through the camera among the sprites by sorting order.

#include <optional>
#include <string>

#include "engine/Math.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/world/WorldDrawable.hpp"

namespace engine {

class WorldText : public WorldDrawable {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }
    /// The font size in world units; the object's scale grows or shrinks the drawn text.
    float size() const { return size_; }
    void setSize(float size);

    void draw(Painter& painter, const WorldCamera& camera) const override;

private:
    std::string text_;
    Color color_{1, 1, 1, 1};
    float size_ = 0.5f;
    // Laid out at a whole pixel size for the camera's zoom, again only when that or the text
    // changes.
    mutable std::optional<TextLayout> layout_;
    mutable int laidOutPixels_ = 0;
};

}  // namespace engine
