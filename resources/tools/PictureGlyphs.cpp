/*
 * Renders UTF-8 text with SDL_ttf into canvases cropped to their painted area. glyph first checks
 * that the font has the leading character, then draws the text, converts the surface to RGBA bytes
 * and copies them into a canvas. The font stays open for the lifetime of the object.
 */
#include "resources/tools/PictureGlyphs.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

namespace picture {
namespace {

// The size of the colour font's bitmap strike; any other size gives the same bitmaps.
constexpr int kStrikeSize = 109;

}  // namespace

bool GlyphSource::providesFirstCharacter(const std::string& text) const {
    // Decodes the first UTF-8 character: the font shapes any sequence it has a glyph to start.
    if (text.empty()) {
        return false;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (static_cast<int>(text.size()) < length) {
        return false;
    }
    // Drops the length bits of the lead byte. For E2 98 85, the mask 0x0F leaves 2, and adding six
    // bits from each following byte gives 0x2605.
    Uint32 character = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        character = (character << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    return TTF_GlyphIsProvided32(font_, character) != 0;
}

GlyphSource::GlyphSource(const std::filesystem::path& font) {
    // Starts the library only if it is not yet running, so a second source can share it.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    }
    font_ = TTF_OpenFont(font.c_str(), kStrikeSize);
    if (font_ == nullptr) {
        throw std::runtime_error("cannot open " + font.string() + ": " + TTF_GetError());
    }
}

GlyphSource::~GlyphSource() {
    TTF_CloseFont(font_);
}

Canvas GlyphSource::glyph(const std::string& text) const {
    if (!providesFirstCharacter(text)) {
        throw std::runtime_error("the emoji font has no glyph for \"" + text + "\"");
    }
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (drawn == nullptr) {
        throw std::runtime_error("cannot draw \"" + text + "\": " + TTF_GetError());
    }
    // Rendering yields another channel order than the one fromBytes reads.
    SDL_Surface* bytes = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (bytes == nullptr) {
        throw std::runtime_error(std::string("cannot convert a glyph: ") + SDL_GetError());
    }
    const Canvas whole = Canvas::fromBytes(
        bytes->w, bytes->h, static_cast<const unsigned char*>(bytes->pixels), bytes->pitch);
    // The canvas holds its own copy by now, so the surface can go before the checks that may
    // throw.
    SDL_FreeSurface(bytes);
    const auto b = whole.opaqueBounds();
    if (b.right <= b.left) {
        throw std::runtime_error("the emoji font draws nothing for \"" + text + "\"");
    }
    return whole.cropped(b);
}

}  // namespace picture
