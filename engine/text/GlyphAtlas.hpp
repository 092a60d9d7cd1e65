#pragma once
// The glyphs of a renderer packed into a few large textures, so that a label is drawn in one
// call per texture it uses rather than one per glyph. Each page keeps a small white block too,
// so underlines join their label's call.

#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/GlyphCache.hpp"

namespace engine {

class GlyphAtlas {
public:
    /// Where a glyph sits: its page and its texture coordinates (0 to 1).
    struct Slot {
        int page = -1;
        SDL_FPoint min{}, max{};
    };

    /// Neither owned; the atlas must be destroyed before the renderer, whose textures it holds.
    explicit GlyphAtlas(SDL_Renderer* renderer);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph's slot, copied in on first use; null when no texture could be made for it.
    const Slot* slot(const GlyphKey& key, const SDL_Surface& surface);
    SDL_Texture* page(int index) const { return pages_[index].texture; }
    /// A page to take white from (the first, made if there is none yet); -1 when none can be.
    int anyPage();
    /// A texture coordinate inside every page's white block.
    SDL_FPoint white() const;
    size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfTop = 0, shelfHeight = 0, penX = 0;  // the open shelf, filled left to right
    };
    bool place(Page& page, int width, int height, SDL_Rect& at);
    Page* addPage();

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    std::unordered_map<GlyphKey, Slot, GlyphKeyHash> slots_;
};

}  // namespace engine
