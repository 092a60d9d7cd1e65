/*
 * Turns a font name and pixel size into an open SDL_ttf font, remembering the outcome at several
 * levels. A request first looks in the table by name and size; on a miss the name is resolved
 * through its aliases and fontconfig to a face, a file plus an index, and that face is opened at
 * the size or shared if already open. Fallback chains are built from the same lookup. The tables
 * by name and the chains hold plain pointers into the one map that owns the fonts, so entries
 * there must stay until the library goes.
 */
#include "engine/text/FontLibrary.hpp"

#include <algorithm>
#include <cctype>

#include "engine/Log.hpp"

namespace engine {
namespace {

constexpr std::string_view kPhoneticFont = "kk_font";
constexpr std::string_view kBoldFont = "Noto Sans CJK TC Bold";

// The four-iterator form makes names of different length unequal. The casts matter because tolower
// is undefined for negative values, which the bytes of a non-ASCII name can be.
bool sameFamily(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

/// Whether SDL_ttf finds kerning in the face at all (it reads only the old kerning table). A
/// face without, such as the CJK collection, then costs no lookups: SDL_ttf answers each one by
/// loading both glyphs, which for Han characters means reading them from the file again.
bool findsKerning(TTF_Font* ttf) {
    constexpr std::string_view kPairs[] = {"AV", "To", "Ta", "LT", "Yo", "P."};
    return std::any_of(std::begin(kPairs), std::end(kPairs), [ttf](std::string_view pair) {
        return TTF_GetFontKerningSizeGlyphs32(ttf, pair[0], pair[1]) != 0;
    });
}

}  // namespace

// Takes over the handle, which the destructor closes. SDL_ttf gives the descent as a negative
// number, so -5 is kept as 5.
Font::Font(TTF_Font* ttf, std::string family, int size)
    : ttf_(ttf),
      family_(std::move(family)),
      size_(size),
      ascent_(TTF_FontAscent(ttf)),
      descent_(-TTF_FontDescent(ttf)),
      lineSkip_(TTF_FontLineSkip(ttf)),
      kerns_(findsKerning(ttf)) {}

Font::~Font() {
    TTF_CloseFont(ttf_);
}

bool Font::has(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(ttf_, codepoint) != 0;
}

const GlyphMetrics& Font::metrics(char32_t codepoint) const {
    // One lookup both finds and inserts. Rehashing does not move the elements of an unordered_map,
    // so the returned reference stays good while the font lives.
    auto [it, added] = metrics_.try_emplace(codepoint);
    if (added) {
        GlyphMetrics& m = it->second;
        TTF_GlyphMetrics32(ttf_, codepoint, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance);
    }
    return it->second;
}

int Font::kerning(char32_t left, char32_t right) const {
    return kerns_ ? TTF_GetFontKerningSizeGlyphs32(ttf_, left, right) : 0;
}

FontLibrary::FontLibrary() {
    aliases_.emplace("", std::vector<std::string>{std::string(kDefaultFamily)});
    aliases_.emplace(kPhoneticFont, std::vector<std::string>{"DejaVu Sans", "Noto Sans"});
    aliases_.emplace(kBoldFont,
                     std::vector<std::string>{std::string(kDefaultFamily) + ":style=Bold"});
    fallbacks_ = {std::string(kDefaultFamily), std::string(kPhoneticFont)};
}

FontLibrary::~FontLibrary() {
    // Closing a font needs SDL_ttf still running, so the fonts go before TTF_Quit instead of with
    // the members after this body.
    fonts_.clear();
    if (ttfStarted_) {
        TTF_Quit();
    }
    if (config_ != nullptr) {
        FcConfigDestroy(config_);
    }
}

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

Font* FontLibrary::font(std::string_view name, int pixelSize) {
    // Clamped before the lookup, so sizes of 0 and below share the entry for 1.
    pixelSize = std::max(1, pixelSize);
    auto named = byName_.find(name);
    if (named != byName_.end()) {
        if (auto sized = named->second.find(pixelSize); sized != named->second.end()) {
            return sized->second;
        }
    }
    // A failure is kept too, so that it is logged once and not every frame.
    Font* opened = open(name, pixelSize);
    byName_[std::string(name)][pixelSize] = opened;
    return opened;
}

Font* FontLibrary::open(std::string_view name, int pixelSize) {
    const Face* face = resolve(name);
    if (face == nullptr) {
        return nullptr;
    }
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            Log::error(std::string("fonts: cannot start SDL_ttf: ") + TTF_GetError());
            return nullptr;
        }
        ttfStarted_ = true;
    }
    // Names that reach the same face share one font, and so share its glyphs.
    auto& slot = fonts_[{face->file, face->index, pixelSize}];
    if (!slot) {
        TTF_Font* ttf = TTF_OpenFontIndex(face->file.c_str(), pixelSize, face->index);
        if (ttf == nullptr) {
            Log::error("fonts: cannot open " + face->file + ": " + TTF_GetError());
            // The lookup above inserted an empty slot; it is removed so that the map holds open
            // fonts only. The slot reference is dead from here on.
            fonts_.erase({face->file, face->index, pixelSize});
            return nullptr;
        }
        slot = std::make_unique<Font>(ttf, face->family, pixelSize);
    }
    return slot.get();
}

Font* FontLibrary::fontFor(char32_t codepoint, Font& preferred) {
    if (preferred.has(codepoint)) {
        return &preferred;
    }
    // Built once for each preferred font. The address can serve as key because fonts are held by
    // pointer and do not move.
    auto [chain, added] = chains_.try_emplace(&preferred);
    if (added) {
        for (const auto& name : fallbacks_) {
            Font* fallback = font(name, preferred.size());
            // The preferred font has already been asked, and a fallback that failed to open is
            // null.
            if (fallback != nullptr && fallback != &preferred) {
                chain->second.push_back(fallback);
            }
        }
    }
    for (Font* fallback : chain->second) {
        if (fallback->has(codepoint)) {
            return fallback;
        }
    }
    return &preferred;
}

const FontLibrary::Face* FontLibrary::resolve(std::string_view name) {
    // An entry without a face records an earlier miss, which is answered without asking fontconfig
    // again.
    if (auto known = faces_.find(name); known != faces_.end()) {
        return known->second ? &*known->second : nullptr;
    }
    const auto alias = aliases_.find(name);
    const std::vector<std::string> patterns =
        alias != aliases_.end() ? alias->second : std::vector<std::string>{std::string(name)};
    std::optional<Face> face;
    for (const auto& pattern : patterns) {
        if ((face = match(pattern, true))) {
            break;
        }
    }
    // Only after every pattern has failed exactly is a substitute accepted, and then for the first
    // pattern: "kk_font" tries DejaVu Sans, then Noto Sans, then whatever is nearest to DejaVu
    // Sans.
    if (!face && !patterns.empty() && (face = match(patterns.front(), false))) {
        Log::error("fonts: " + std::string(name) + " is not installed, using " + face->family);
    }
    if (!face) {
        Log::error("fonts: no font for " + std::string(name));
    }
    const auto& stored = faces_.emplace(std::string(name), std::move(face)).first->second;
    return stored ? &*stored : nullptr;
}

std::optional<FontLibrary::Face> FontLibrary::match(const std::string& pattern, bool exactFamily) {
    if (config_ == nullptr && (config_ = FcInitLoadConfigAndFonts()) == nullptr) {
        return std::nullopt;
    }
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (wanted == nullptr) {
        return std::nullopt;
    }
    FcChar8* value = nullptr;
    // Read and copied before the substitutions, which can add other families to the pattern, and
    // before the pattern that owns the string is destroyed.
    const std::string family = FcPatternGetString(wanted, FC_FAMILY, 0, &value) == FcResultMatch
                                   ? reinterpret_cast<const char*>(value)
                                   : "";
    FcConfigSubstitute(config_, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config_, wanted, &result);
    FcPatternDestroy(wanted);
    if (found == nullptr) {
        return std::nullopt;
    }
    std::optional<Face> face;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
        int index = 0;
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        // fontconfig always offers something; a named family must really be the one found.
        std::string foundFamily;
        bool sameAsWanted = family.empty();
        FcChar8* candidate = nullptr;
        // A face can list several family names. The first is kept unless a later one matches: with
        // names A and B, asking for B reports B, and asking for C reports A.
        for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &candidate) == FcResultMatch; ++i) {
            const char* text = reinterpret_cast<const char*>(candidate);
            if (i == 0 || sameFamily(text, family)) {
                foundFamily = text;
            }
            if (sameFamily(text, family)) {
                sameAsWanted = true;
                break;
            }
        }
        if (sameAsWanted || !exactFamily) {
            face = Face{reinterpret_cast<const char*>(file), index, foundFamily};
        }
    }
    // The strings found belong to this pattern; the face has its own copies by now.
    FcPatternDestroy(found);
    return face;
}

}  // namespace engine
