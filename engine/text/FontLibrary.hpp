#pragma once
// Fonts by name and pixel size, found through fontconfig and opened with SDL_ttf, and the
// chain of fonts that supplies the glyphs a label's own font lacks.

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace engine {

/// Pixel box of a glyph around its pen position on the baseline (y up), and its advance.
struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
};

/// One face at one pixel size.
class Font {
public:
    Font(TTF_Font* ttf, std::string family, int size);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TTF_Font* ttf() const { return ttf_; }
    /// The family fontconfig names the face by.
    const std::string& family() const { return family_; }
    int size() const { return size_; }
    /// Pixels above the baseline.
    int ascent() const { return ascent_; }
    /// Pixels below the baseline, positive.
    int descent() const { return descent_; }
    /// The face's own distance from one baseline to the next.
    int lineSkip() const { return lineSkip_; }

    bool has(char32_t codepoint) const;
    const GlyphMetrics& metrics(char32_t codepoint) const;
    /// Pixels to add between the two glyphs (usually 0 or negative); always 0 for a face with no
    /// kerning table of the old kind, such as the CJK collection.
    int kerning(char32_t left, char32_t right) const;

private:
    TTF_Font* ttf_;
    std::string family_;
    int size_;
    int ascent_, descent_, lineSkip_;
    bool kerns_;  // whether kerning lookups can find anything
    // SDL_ttf keeps few glyphs; layout asks for the same ones every frame.
    mutable std::unordered_map<char32_t, GlyphMetrics> metrics_;
};

class FontLibrary {
public:
    /// The font of a label that names none, and of the Chinese texts.
    static constexpr std::string_view kDefaultFamily = "Noto Sans CJK TC";

    /// Knows "" (the default), "kk_font" (a face with the phonetic marks: DejaVu Sans, else
    /// Noto Sans) and "Noto Sans CJK TC Bold"; falls back to the default, then to "kk_font".
    /// Faces inside a collection file open at the index fontconfig gives, so the Chinese face is
    /// the traditional one, not the Japanese one first in the file. Nothing opens before the first
    /// request, and nothing needs a display.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The library the labels share.
    static FontLibrary& shared();

    /// The font for a name (an alias, else a fontconfig pattern) at a pixel size, opened once.
    /// A family that is not installed gives fontconfig's nearest face, logged; null only when no
    /// font can be opened at all. Fonts live as long as the library.
    Font* font(std::string_view name, int pixelSize);
    /// The font that draws the code point: the preferred one when it has the glyph, else the
    /// first of the fallbacks at the same size that has it, else the preferred one.
    Font* fontFor(char32_t codepoint, Font& preferred);

private:
    struct Face {
        std::string file;
        int index = 0;
        std::string family;
    };
    Font* open(std::string_view name, int pixelSize);
    const Face* resolve(std::string_view name);
    std::optional<Face> match(const std::string& pattern, bool exactFamily);

    FcConfig* config_ = nullptr;
    bool ttfStarted_ = false;
    std::map<std::string, std::vector<std::string>, std::less<>> aliases_;
    std::vector<std::string> fallbacks_;
    std::map<std::string, std::optional<Face>, std::less<>> faces_;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<Font>> fonts_;
    std::map<std::string, std::map<int, Font*>, std::less<>> byName_;
    std::unordered_map<const Font*, std::vector<Font*>> chains_;
};

}  // namespace engine
