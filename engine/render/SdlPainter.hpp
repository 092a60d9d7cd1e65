#pragma once
// The Painter of the real window and of offscreen surfaces, through an SDL_Renderer: upright
// rectangles as rectangle fills (without blending when opaque), other shapes as triangles with a
// soft edge (upright rounded rectangles and ellipses from cached textures on the software
// renderer), pictures from a PictureLibrary, text in batches from a glyph atlas, masks as a
// stack of clip rectangles. Consecutive pictures of one texture, and consecutive shapes drawn as
// triangles, are drawn together.

#include <filesystem>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/render/Painter.hpp"
#include "engine/render/PictureLibrary.hpp"
#include "engine/render/ShapeTextures.hpp"
#include "engine/text/GlyphCache.hpp"
#include "engine/text/TextPainter.hpp"

namespace engine {

/// The colour behind every screen, where no canvas draws.
inline constexpr Color kScreenBackground{0xF4 / 255.0f, 0xF1 / 255.0f, 0xEA / 255.0f, 1};

class SdlPainter : public Painter {
public:
    /// Draws onto the renderer, which must outlive the painter. A software renderer's surface,
    /// when given, takes the translucent rectangle fills directly.
    explicit SdlPainter(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);

    /// Starts a frame: lets go of the label and shape textures the last one did not draw, reads the
    /// output size, drops every clip and clears to the colour.
    void beginFrame(Color background);
    /// Writes what has been drawn so far as a PNG; false (logged) when it cannot.
    bool screenshot(const std::filesystem::path& path);

    PictureLibrary& pictures() { return pictures_; }
    /// How many shapes are kept as textures (none but on the software renderer).
    size_t shapeTextures() const { return shapes_ ? shapes_->size() : 0; }

    Vec2 size() const override;
    void fillQuad(const Quad& quad, Color color) override;
    void fillRoundedQuad(const Quad& quad, float radius, Color color) override;
    void fillEllipse(const Quad& quad, Color color) override;
    void fillOutsideEllipse(const Quad& quad, Color color) override;
    void fillRadial(const Quad& quad, float fraction, Color color) override;
    bool drawPicture(const std::string& name, const Quad& quad, Color tint, float whiten) override;
    void drawText(const TextLayout& layout, const PaintParams& params) override;
    void pushClip(float x, float y, float width, float height) override;
    void popClip() override;
    void flush() override;

private:
    SDL_FPoint toSdlPoint(Vec2 point) const;
    void readOutputSize();
    /// Fills the convex outline (screen pixels, in order) with a soft edge a pixel wide.
    void fillConvex(Vec2 centre, Color color);
    /// The soft rounded corners of an upright rounded rectangle whose straight parts are filled.
    void fillCorners(const SDL_FRect& box, float radius, Color color);
    void fillRects(const SDL_FRect* rects, int count, Color color);
    /// Adds the triangles in vertices_ and indices_ to what is held back.
    void drawTriangles(SDL_Texture* texture);
    /// Makes the texture (none for plain triangles) the one held back, putting down first what
    /// is held of another.
    void hold(SDL_Texture* texture);
    /// Adds the quad to the pictures held back, which are put down first if of another texture.
    void texturedQuad(const PictureLibrary::Region& region, const Quad& quad, SDL_Color color);

    SDL_Renderer* renderer_;
    SDL_Surface* softwareTarget_;
    PictureLibrary pictures_;
    std::unique_ptr<ShapeTextures> shapes_;  // on the software renderer only
    GlyphCache glyphs_;
    TextPainter text_;  // after the glyphs it draws from, so it goes first
    int width_ = 0;
    int height_ = 0;
    std::vector<SDL_Rect> clips_;  // in SDL's coordinates, each inside the one below
    // Scratch space reused by every shape, so that a frame does not allocate.
    std::vector<Vec2> outline_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // Pictures in a row that share a texture go down in one call: a battle's sprites are drawn
    // part by part, each part of every unit from one picture. So do shapes in a row, such as a
    // burst's particles. Whatever draws otherwise puts the held triangles down first, so the
    // order of drawing stays as given.
    SDL_Texture* heldTexture_ = nullptr;
    std::vector<SDL_Vertex> heldVertices_;
    std::vector<int> heldIndices_;
};

}  // namespace engine
