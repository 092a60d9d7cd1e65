#pragma once
// A picture in the battle world: a quad in the object's space, tinted, sorted and flashable.

#include <string>

#include "engine/Math.hpp"
#include "engine/render/Painter.hpp"
#include "engine/world/WorldDrawable.hpp"

namespace engine {

/// How a sprite is shaded. The hit-flash material blends the sprite towards white by flash
/// (0 draws it as it is, 1 all white); a unit swaps between a normal and a flash material.
struct SpriteMaterial {
    std::string name;
    float flash = 0;
    friend bool operator==(const SpriteMaterial&, const SpriteMaterial&) = default;
};

class SpriteRenderer : public WorldDrawable {
public:
    /// The object's name, by which the game picks sprites out of a unit.
    const std::string& name() const;

    /// A picture by resource name; with none the sprite is a plain quad of its colour.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string picture) { picture_ = std::move(picture); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }

    const SpriteMaterial& material() const { return material_; }
    void setMaterial(SpriteMaterial material) { material_ = std::move(material); }
    float flashAmount() const { return material_.flash; }
    void setFlashAmount(float amount) { material_.flash = amount; }
    /// The colour a sprite without a picture is drawn in: its colour blended towards white by
    /// the flash, alpha kept. A picture is tinted with the colour and whitened by the flash.
    Color drawnColor() const;

    /// Size in the object's units (world units under an unscaled parent), and the point of it
    /// (0 to 1 from the bottom left) that sits at the object's position.
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;

    /// The sprite's corners on the screen, in the order of Quad, mirrored when flipped.
    Quad screenQuad(const WorldCamera& camera, Vec2 view) const;
    void draw(Painter& painter, const WorldCamera& camera) const override;

private:
    std::string picture_;
    Color color_{};
    SpriteMaterial material_;
};

}  // namespace engine
