#include "engine/render/SdlPainter.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/Log.hpp"
#include "engine/render/SurfaceBlend.hpp"
#include "engine/text/TextLayout.hpp"

namespace engine {
namespace {

// Half the width of the soft edge of curved shapes: coverage ramps from full half a pixel inside
// the outline to none half a pixel outside, so the edge of a shape looks smooth.
constexpr float kFeather = 0.5f;
// How far the chords that stand for a curve may stray from it, in pixels.
constexpr float kCurveTolerance = 0.25f;
constexpr int kMaxSegmentsPerTurn = 256;
// Outline points closer than this are one point (a corner radius as large as the side, say).
constexpr float kSamePoint = 0.01f;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

Uint8 toByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color toSdlColor(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

float length(Vec2 v) {
    return std::hypot(v.x, v.y);
}
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 mix(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

// Maps the unit square onto a quad (bilinear, so a skewed quad maps too): u runs along the
// bottom edge, v up the left edge.
struct QuadMap {
    const Quad& quad;
    Vec2 at(float u, float v) const {
        return mix(mix(quad.corners[0], quad.corners[3], u),
                   mix(quad.corners[1], quad.corners[2], u), v);
    }
    float width() const { return length(quad.corners[3] - quad.corners[0]); }
    float height() const { return length(quad.corners[1] - quad.corners[0]); }
};

// Chords for an arc of the given angle and radius (pixels) that keep within the tolerance.
int segmentsFor(float radius, float angle) {
    const int most = std::max(1, static_cast<int>(kMaxSegmentsPerTurn * angle / kTurn));
    if (radius <= kCurveTolerance) {
        return 1;
    }
    const float step = 2 * std::acos(1 - kCurveTolerance / radius);
    return std::clamp(static_cast<int>(std::ceil(angle / step)), 1, most);
}

void addPoint(std::vector<Vec2>& outline, Vec2 p) {
    if (outline.empty() || length(p - outline.back()) > kSamePoint) {
        outline.push_back(p);
    }
}

// Corners within this of each other's coordinates make an upright quad.
constexpr float kUpright = 0.001f;

// The quad as an upright rectangle in SDL's coordinates (y down from the top of a surface of the
// height), when it is one: not turned, nor skewed.
std::optional<SDL_FRect> uprightRect(const Quad& quad, float surfaceHeight) {
    const Vec2* c = quad.corners;
    const bool sidesUpright =
        std::abs(c[0].x - c[1].x) < kUpright && std::abs(c[2].x - c[3].x) < kUpright &&
        std::abs(c[1].y - c[2].y) < kUpright && std::abs(c[0].y - c[3].y) < kUpright;
    if (!sidesUpright) {
        return std::nullopt;
    }
    const float left = std::min(c[0].x, c[3].x);
    const float right = std::max(c[0].x, c[3].x);
    const float bottom = std::min(c[0].y, c[1].y);
    const float top = std::max(c[0].y, c[1].y);
    return SDL_FRect{left, surfaceHeight - top, right - left, top - bottom};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer),
      softwareTarget_(softwareTarget != nullptr && canBlendInto(*softwareTarget) ? softwareTarget
                                                                                 : nullptr),
      pictures_(renderer),
      text_(renderer, glyphs_) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        shapes_ = std::make_unique<ShapeTextures>(renderer);
    }
    readOutputSize();
}

void SdlPainter::readOutputSize() {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

void SdlPainter::beginFrame(Color background) {
    flush();
    text_.endFrame();
    if (shapes_) {
        shapes_->endFrame();
    }
    readOutputSize();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = toSdlColor(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

bool SdlPainter::screenshot(const std::filesystem::path& path) {
    flush();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Without alpha: the picture is what the screen shows, and blending leaves alpha just short
    // of opaque in places.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    const bool saved = shot != nullptr &&
                       SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                            shot->pitch) == 0 &&
                       IMG_SavePNG(shot, path.c_str()) == 0;
    if (saved) {
        Log::debug("screenshot saved: " + path.string());
    } else {
        Log::error("cannot save screenshot " + path.string() + ": " + SDL_GetError());
    }
    SDL_FreeSurface(shot);
    return saved;
}

Vec2 SdlPainter::size() const {
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

SDL_FPoint SdlPainter::toSdlPoint(Vec2 point) const {
    return {point.x, static_cast<float>(height_) - point.y};
}

void SdlPainter::drawTriangles(SDL_Texture* texture) {
    hold(texture);
    const int first = static_cast<int>(heldVertices_.size());
    heldVertices_.insert(heldVertices_.end(), vertices_.begin(), vertices_.end());
    for (const int index : indices_) {
        heldIndices_.push_back(first + index);
    }
}

void SdlPainter::hold(SDL_Texture* texture) {
    if (texture != heldTexture_) {
        flush();
        heldTexture_ = texture;
    }
}

void SdlPainter::fillRects(const SDL_FRect* rects, int count, Color color) {
    flush();
    const SDL_Color c = toSdlColor(color);
    if (softwareTarget_ != nullptr && c.a < 255) {
        // What is queued goes down first; each rectangle lands on the pixels the renderer's own
        // fill would take, inside the clip.
        SDL_RenderFlush(renderer_);
        for (int i = 0; i < count; ++i) {
            const SDL_Rect pixels{static_cast<int>(rects[i].x), static_cast<int>(rects[i].y),
                                  std::max(static_cast<int>(rects[i].w), 1),
                                  std::max(static_cast<int>(rects[i].h), 1)};
            SDL_Rect clipped = pixels;
            if (!clips_.empty() &&
                SDL_IntersectRect(&pixels, &clips_.back(), &clipped) == SDL_FALSE) {
                continue;
            }
            blendFill(*softwareTarget_, clipped, c);
        }
        return;
    }
    // An opaque fill replaces what is under it: blending would only cost.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectsF(renderer_, rects, count);
}

void SdlPainter::fillQuad(const Quad& quad, Color color) {
    if (const auto rect = uprightRect(quad, static_cast<float>(height_))) {
        fillRects(&*rect, 1, color);
        return;
    }
    const SDL_Color c = toSdlColor(color);
    vertices_.clear();
    for (const Vec2& corner : quad.corners) {
        vertices_.push_back({toSdlPoint(corner), c, {0, 0}});
    }
    indices_.assign({0, 1, 2, 0, 2, 3});
    drawTriangles(nullptr);
}

void SdlPainter::texturedQuad(const PictureLibrary::Region& region, const Quad& quad,
                              SDL_Color color) {
    hold(region.texture);
    // Texture coordinates run down from the picture's top, screen coordinates up from its bottom.
    const SDL_FPoint texCoords[4] = {{region.left, region.bottom},
                                     {region.left, region.top},
                                     {region.right, region.top},
                                     {region.right, region.bottom}};
    const int first = static_cast<int>(heldVertices_.size());
    for (int i = 0; i < 4; ++i) {
        heldVertices_.push_back({toSdlPoint(quad.corners[i]), color, texCoords[i]});
    }
    heldIndices_.insert(heldIndices_.end(),
                        {first, first + 1, first + 2, first, first + 2, first + 3});
}

void SdlPainter::flush() {
    if (!heldIndices_.empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, heldTexture_, heldVertices_.data(),
                           static_cast<int>(heldVertices_.size()), heldIndices_.data(),
                           static_cast<int>(heldIndices_.size()));
    }
    heldTexture_ = nullptr;
    heldVertices_.clear();
    heldIndices_.clear();
}

bool SdlPainter::drawPicture(const std::string& name, const Quad& quad, Color tint, float whiten) {
    whiten = std::clamp(whiten, 0.0f, 1.0f);
    // The silhouette first: making it may move the picture into the texture they share.
    const PictureLibrary::Region white =
        whiten > 0 ? pictures_.silhouette(name) : PictureLibrary::Region{};
    const PictureLibrary::Region picture = pictures_.picture(name);
    if (picture.texture == nullptr) {
        return false;
    }
    if (whiten < 1) {
        texturedQuad(picture, quad, toSdlColor(tint));
    }
    if (white.texture != nullptr) {
        // The silhouette over the picture at the whitening's strength, within the tint's alpha.
        texturedQuad(white, quad, toSdlColor({1, 1, 1, tint.a * whiten}));
    }
    return true;
}

void SdlPainter::drawText(const TextLayout& layout, const PaintParams& params) {
    flush();
    PaintParams flipped = params;
    flipped.origin.y = static_cast<float>(height_) - params.origin.y;
    text_.paint(layout, flipped);
}

void SdlPainter::fillRoundedQuad(const Quad& quad, float radius, Color color) {
    const QuadMap map{quad};
    const float width = map.width();
    const float height = map.height();
    radius = std::min({radius, width / 2, height / 2});
    if (radius < kFeather || width <= 0 || height <= 0) {
        fillQuad(quad, color);
        return;
    }
    if (const auto box = uprightRect(quad, static_cast<float>(height_))) {
        if (shapes_) {
            flush();
            if (shapes_->fill(ShapeTextures::Shape::RoundedRectangle, *box, radius,
                              toSdlColor(color))) {
                return;
            }
        }
        // The straight parts as three rectangles, the corners as soft quarter discs.
        const SDL_FRect parts[3] = {
            {box->x + radius, box->y, box->w - 2 * radius, box->h},
            {box->x, box->y + radius, radius, box->h - 2 * radius},
            {box->x + box->w - radius, box->y + radius, radius, box->h - 2 * radius}};
        fillRects(parts, 3, color);
        fillCorners(*box, radius, color);
        return;
    }
    // Corner centres in the quad's own pixels, anticlockwise from the top right.
    const Vec2 centres[4] = {{width - radius, height - radius},
                             {radius, height - radius},
                             {radius, radius},
                             {width - radius, radius}};
    const int segments = segmentsFor(radius, kTurn / 4);
    outline_.clear();
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            const float angle =
                kTurn / 4 *
                (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(segments));
            const Vec2 local = centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius;
            addPoint(outline_, map.at(local.x / width, local.y / height));
        }
    }
    fillConvex(map.at(0.5f, 0.5f), color);
}

void SdlPainter::fillEllipse(const Quad& quad, Color color) {
    if (shapes_) {
        flush();
        if (const auto box = uprightRect(quad, static_cast<float>(height_));
            box && shapes_->fill(ShapeTextures::Shape::Ellipse, *box, 0, toSdlColor(color))) {
            return;
        }
    }
    const QuadMap map{quad};
    const int segments = segmentsFor(std::max(map.width(), map.height()) / 2, kTurn);
    outline_.clear();
    for (int i = 0; i < segments; ++i) {
        const float angle = kTurn * static_cast<float>(i) / static_cast<float>(segments);
        addPoint(outline_, map.at(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)));
    }
    fillConvex(map.at(0.5f, 0.5f), color);
}

void SdlPainter::fillRadial(const Quad& quad, float fraction, Color color) {
    if (fraction >= 1) {
        fillEllipse(quad, color);
        return;
    }
    if (fraction <= 0) {
        return;
    }
    const QuadMap map{quad};
    const float sweep = kTurn * fraction;
    const int segments = segmentsFor(std::max(map.width(), map.height()) / 2, sweep);
    const SDL_Color c = toSdlColor(color);
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({toSdlPoint(map.at(0.5f, 0.5f)), c, {0, 0}});
    for (int i = 0; i <= segments; ++i) {
        // From the top, clockwise on the screen: the angle falls.
        const float angle =
            kTurn / 4 - sweep * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 p = map.at(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
        vertices_.push_back({toSdlPoint(p), c, {0, 0}});
        if (i > 0) {
            indices_.insert(indices_.end(), {0, i, i + 1});
        }
    }
    drawTriangles(nullptr);
}

void SdlPainter::fillCorners(const SDL_FRect& box, float radius, Color color) {
    const SDL_Color solid = toSdlColor(color);
    SDL_Color clear = solid;
    clear.a = 0;
    // Centres in SDL's coordinates, each with the angle its quarter starts at (y down, so the
    // angles turn clockwise on the screen).
    const SDL_FPoint centres[4] = {{box.x + box.w - radius, box.y + radius},
                                   {box.x + radius, box.y + radius},
                                   {box.x + radius, box.y + box.h - radius},
                                   {box.x + box.w - radius, box.y + box.h - radius}};
    const float starts[4] = {-kTurn / 4, -kTurn / 2, kTurn / 4, 0};
    const int segments = segmentsFor(radius, kTurn / 4);
    const float inner = std::max(0.0f, radius - kFeather);
    const float outer = radius + kFeather;
    vertices_.clear();
    indices_.clear();
    for (int corner = 0; corner < 4; ++corner) {
        const SDL_FPoint c = centres[corner];
        const int centre = static_cast<int>(vertices_.size());
        vertices_.push_back({c, solid, {0, 0}});
        for (int i = 0; i <= segments; ++i) {
            const float angle =
                starts[corner] + kTurn / 4 * static_cast<float>(i) / static_cast<float>(segments);
            const float dx = std::cos(angle), dy = std::sin(angle);
            vertices_.push_back({{c.x + dx * inner, c.y + dy * inner}, solid, {0, 0}});
            vertices_.push_back({{c.x + dx * outer, c.y + dy * outer}, clear, {0, 0}});
            if (i > 0) {
                const int a = centre + 2 * i - 1;  // the inner point before this one
                const int b = a + 2;
                indices_.insert(indices_.end(), {centre, a, b, a, a + 1, b + 1, a, b + 1, b});
            }
        }
    }
    drawTriangles(nullptr);
}

void SdlPainter::fillOutsideEllipse(const Quad& quad, Color color) {
    const QuadMap map{quad};
    const Vec2 centre = map.at(0.5f, 0.5f);
    const float smallest = std::min(map.width(), map.height()) / 2;
    if (smallest <= kFeather) {
        // Closed to less than a pixel: the cover is whole.
        const SDL_FRect all{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
        fillRects(&all, 1, color);
        return;
    }
    // The ring runs out to the ellipse grown about its centre until it holds the whole surface:
    // it holds the circle of its smallest radius, which must reach the farthest corner, with
    // room for the chords that stand for it.
    float farthest = 0;
    for (Vec2 corner :
         {Vec2{0, 0}, Vec2{static_cast<float>(width_), 0}, Vec2{0, static_cast<float>(height_)},
          Vec2{static_cast<float>(width_), static_cast<float>(height_)}}) {
        farthest = std::max(farthest, length(corner - centre));
    }
    constexpr int kLeastSegments = 32;
    const int segments =
        std::max(kLeastSegments, segmentsFor(std::max(map.width(), map.height()) / 2, kTurn));
    const float grow = std::max(1.0f, farthest / smallest) * 1.1f + 1;
    const SDL_Color solid = toSdlColor(color);
    SDL_Color clear = solid;
    clear.a = 0;
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < segments; ++i) {
        const float angle = kTurn * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 p = map.at(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle));
        const Vec2 out = p - centre;
        const float len = length(out);
        const Vec2 unit = len > 0 ? out * (1 / len) : Vec2{};
        vertices_.push_back({toSdlPoint(p - unit * kFeather), clear, {0, 0}});
        vertices_.push_back({toSdlPoint(p + unit * kFeather), solid, {0, 0}});
        vertices_.push_back({toSdlPoint(centre + out * grow), solid, {0, 0}});
        const int a = 3 * i;
        const int b = 3 * ((i + 1) % segments);
        indices_.insert(indices_.end(),
                        {a, a + 1, b + 1, a, b + 1, b, a + 1, a + 2, b + 2, a + 1, b + 2, b + 1});
    }
    drawTriangles(nullptr);
}

void SdlPainter::fillConvex(Vec2 centre, Color color) {
    if (outline_.size() > 1 && length(outline_.front() - outline_.back()) <= kSamePoint) {
        outline_.pop_back();
    }
    if (outline_.size() < 3) {
        return;
    }
    const int count = static_cast<int>(outline_.size());
    // Twice the signed area tells which way the outline runs, so normals can point outwards
    // whatever the quad's orientation (a mirroring scale reverses it).
    float area = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 a = outline_[i];
        const Vec2 b = outline_[(i + 1) % count];
        area += a.x * b.y - b.x * a.y;
    }
    const float outward = area >= 0 ? 1.0f : -1.0f;
    auto normal = [&](Vec2 from, Vec2 to) {
        const Vec2 d = to - from;
        const float len = length(d);
        return len > 0 ? Vec2{d.y / len * outward, -d.x / len * outward} : Vec2{};
    };

    const SDL_Color solid = toSdlColor(color);
    SDL_Color clear = solid;
    clear.a = 0;
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({toSdlPoint(centre), solid, {0, 0}});
    for (int i = 0; i < count; ++i) {
        const Vec2 p = outline_[i];
        const Vec2 before = normal(outline_[(i + count - 1) % count], p);
        const Vec2 after = normal(p, outline_[(i + 1) % count]);
        Vec2 direction = before + after;
        const float len = length(direction);
        direction = len > 0 ? direction * (1 / len) : before;
        // Lengthened at corners so that the edge keeps its width; capped where they are sharp.
        const float miter = kFeather / std::max(dot(direction, before), 0.5f);
        vertices_.push_back({toSdlPoint(p - direction * miter), solid, {0, 0}});
        vertices_.push_back({toSdlPoint(p + direction * miter), clear, {0, 0}});
    }
    for (int i = 0; i < count; ++i) {
        const int inner = 1 + 2 * i;
        const int nextInner = 1 + 2 * ((i + 1) % count);
        indices_.insert(indices_.end(), {0, inner, nextInner, inner, inner + 1, nextInner + 1,
                                         inner, nextInner + 1, nextInner});
    }
    drawTriangles(nullptr);
}

void SdlPainter::pushClip(float x, float y, float width, float height) {
    flush();
    const int left = static_cast<int>(std::lround(x));
    const int right = static_cast<int>(std::lround(x + width));
    const int top = height_ - static_cast<int>(std::lround(y + height));
    const int bottom = height_ - static_cast<int>(std::lround(y));
    SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    if (!clips_.empty()) {
        SDL_Rect inside{};
        if (SDL_IntersectRect(&clips_.back(), &rect, &inside) == SDL_FALSE) {
            inside = {0, 0, 0, 0};
        }
        rect = inside;
    }
    clips_.push_back(rect);
    // An empty rectangle still clips: nothing is drawn until it is popped.
    SDL_RenderSetClipRect(renderer_, &clips_.back());
}

void SdlPainter::popClip() {
    flush();
    if (clips_.empty()) {
        return;
    }
    clips_.pop_back();
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace engine
