#include "engine/text/GlyphAtlas.hpp"

#include <algorithm>
#include <string>

#include "engine/Log.hpp"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
// Transparent texels between glyphs, so that smoothing a scaled glyph never picks up its
// neighbour's ink.
constexpr int kGap = 1;
// The white block in each page's top-left corner, sampled at its centre.
constexpr int kWhiteSide = 4;

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

GlyphAtlas::~GlyphAtlas() {
    for (Page& page : pages_) {
        SDL_DestroyTexture(page.texture);
    }
}

SDL_FPoint GlyphAtlas::white() const {
    constexpr float centre = kWhiteSide / 2.0f / kPageSide;
    return {centre, centre};
}

int GlyphAtlas::anyPage() {
    if (pages_.empty() && addPage() == nullptr) {
        return -1;
    }
    return 0;
}

GlyphAtlas::Page* GlyphAtlas::addPage() {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
    if (texture == nullptr) {
        Log::error(std::string("text: cannot make a glyph page: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Labels are scaled with their canvas; smooth them rather than show the texels.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A new texture's texels are undefined: clear it, with the white block in its corner.
    std::vector<Uint32> clear(static_cast<size_t>(kPageSide) * kPageSide, 0);
    for (int y = 0; y < kWhiteSide; ++y) {
        for (int x = 0; x < kWhiteSide; ++x) {
            clear[static_cast<size_t>(y) * kPageSide + x] = 0xFFFFFFFF;
        }
    }
    SDL_UpdateTexture(texture, nullptr, clear.data(), kPageSide * 4);
    Page page;
    page.texture = texture;
    page.penX = kWhiteSide + kGap;
    page.shelfHeight = kWhiteSide;
    pages_.push_back(page);
    return &pages_.back();
}

bool GlyphAtlas::place(Page& page, int width, int height, SDL_Rect& at) {
    if (page.penX + width > kPageSide) {
        page.shelfTop += page.shelfHeight + kGap;
        page.shelfHeight = 0;
        page.penX = 0;
    }
    if (page.shelfTop + height > kPageSide || width > kPageSide) {
        return false;
    }
    at = {page.penX, page.shelfTop, width, height};
    page.penX += width + kGap;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return true;
}

const GlyphAtlas::Slot* GlyphAtlas::slot(const GlyphKey& key, const SDL_Surface& surface) {
    if (auto it = slots_.find(key); it != slots_.end()) {
        return it->second.page >= 0 ? &it->second : nullptr;
    }
    // Only the last page has room: a glyph that does not fit there opens a new one.
    SDL_Rect at{};
    Page* page = pages_.empty() ? addPage() : &pages_.back();
    if (page != nullptr && !place(*page, surface.w, surface.h, at)) {
        page = addPage();
        if (page != nullptr && !place(*page, surface.w, surface.h, at)) {
            Log::error("text: a glyph is larger than a glyph page");
            page = nullptr;
        }
    }
    if (page == nullptr) {
        slots_.emplace(key, Slot{});  // tried once, not again every frame
        return nullptr;
    }
    SDL_UpdateTexture(page->texture, &at, surface.pixels, surface.pitch);
    constexpr float side = kPageSide;
    Slot slot;
    slot.page = static_cast<int>(page - pages_.data());
    slot.min = {at.x / side, at.y / side};
    slot.max = {(at.x + at.w) / side, (at.y + at.h) / side};
    return &slots_.emplace(key, slot).first->second;
}

}  // namespace engine
