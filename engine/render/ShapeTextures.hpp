#pragma once
// Upright rounded rectangles and ellipses as textures, for the software renderer: it draws the
// triangles of their soft edges one at a time through a scratch surface each, and one blit of a
// texture made once costs far less. A texture is found again by its shape, size, place within a
// pixel and colour, so the same card drawn again, or moved by whole pixels, reuses it; one that a
// frame did not draw is dropped.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

class ShapeTextures {
public:
    enum class Shape : std::uint8_t { RoundedRectangle, Ellipse };

    /// Not owned; must be destroyed before the renderer, whose textures it holds.
    explicit ShapeTextures(SDL_Renderer* renderer);
    ~ShapeTextures();
    ShapeTextures(const ShapeTextures&) = delete;
    ShapeTextures& operator=(const ShapeTextures&) = delete;

    /// Draws the shape over the box (SDL's coordinates) with an edge a pixel wide; the radius is
    /// the rounded rectangle's corners'. False when it is too large to keep as a texture.
    bool fill(Shape shape, const SDL_FRect& box, float radius, SDL_Color color);
    /// Drops the textures that were not drawn since the last call.
    void endFrame();
    size_t size() const { return shapes_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool drawn = true;
    };
    SDL_Texture* build(Shape shape, float offsetX, float offsetY, const SDL_FRect& box,
                       float radius, SDL_Color color, int width, int height);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> shapes_;
};

}  // namespace engine
