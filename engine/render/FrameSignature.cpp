/*
 * Folds each painter call into a running 64-bit hash, starting from the surface size. Every call
 * adds a tag for its kind and then its arguments, all of which end up in the one add() that takes
 * a 64-bit word. Order counts, so the same shapes drawn in another order give another sequence of
 * words.
 */
#include "engine/render/FrameSignature.hpp"

#include <bit>

#include "engine/text/TextLayout.hpp"

namespace engine {
namespace {

// FNV-1a over 64-bit words: cheap, and any changed word changes the result.
constexpr std::uint64_t kOffset = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

}  // namespace

FrameSignature::FrameSignature(Vec2 size) : size_(size), hash_(kOffset) {
    add(size);
}

void FrameSignature::add(std::uint64_t bits) {
    // The prime is odd, so multiplying by it loses nothing modulo 2^64: two different hashes stay
    // different after the same word.
    hash_ = (hash_ ^ bits) * kPrime;
}

void FrameSignature::add(float value) {
    // Takes the exact bits, so the smallest change counts; 0.0 and -0.0 also differ, which costs a
    // redraw at most.
    add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value)));
}

void FrameSignature::add(Vec2 v) {
    add(v.x);
    add(v.y);
}

void FrameSignature::add(Color c) {
    add(c.r);
    add(c.g);
    add(c.b);
    add(c.a);
}

void FrameSignature::add(const Quad& quad) {
    for (const Vec2& corner : quad.corners) {
        add(corner);
    }
}

void FrameSignature::add(std::string_view text) {
    // The length goes first to mark where the text ends and the next values begin.
    add(static_cast<std::uint64_t>(text.size()));
    for (char c : text) {
        // Through unsigned char, so that bytes from 0x80 up are not sign-extended where char is
        // signed.
        add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
    }
}

void FrameSignature::fillQuad(const Quad& quad, Color color) {
    // Without the tag, a quad and an ellipse with the same corners and color would add the same
    // words.
    add(Call::Quad);
    add(quad);
    add(color);
}

void FrameSignature::fillRoundedQuad(const Quad& quad, float radius, Color color) {
    add(Call::Rounded);
    add(quad);
    add(radius);
    add(color);
}

void FrameSignature::fillEllipse(const Quad& quad, Color color) {
    add(Call::Ellipse);
    add(quad);
    add(color);
}

void FrameSignature::fillOutsideEllipse(const Quad& quad, Color color) {
    add(Call::OutsideEllipse);
    add(quad);
    add(color);
}

void FrameSignature::fillRadial(const Quad& quad, float fraction, Color color) {
    add(Call::Radial);
    add(quad);
    add(fraction);
    add(color);
}

bool FrameSignature::drawPicture(const std::string& name, const Quad& quad, Color tint,
                                 float whiten) {
    add(Call::Picture);
    add(name);
    add(quad);
    add(tint);
    add(whiten);
    // Reports the picture as drawn without looking it up.
    return true;
}

void FrameSignature::drawText(const TextLayout& layout, const PaintParams& params) {
    add(Call::Text);
    add(params.origin);
    add(params.scale);
    add(params.rotation);
    add(params.color);
    add(params.opacity);
    for (const PlacedGlyph& glyph : layout.glyphs()) {
        add(Call::Glyph);
        add(static_cast<std::uint64_t>(glyph.codepoint));
        // The font counts by its address, not by its contents.
        add(static_cast<std::uint64_t>(std::bit_cast<std::uintptr_t>(glyph.font)));
        add(Vec2{glyph.x, glyph.baseline});
        // -1 stands for a glyph without its own color, which keeps it apart from one explicitly
        // set to black or transparent.
        add(glyph.color.value_or(Color{-1, -1, -1, -1}));
        add(glyph.alpha.value_or(-1));
    }
    for (const Underline& line : layout.underlines()) {
        add(Call::Underline);
        add(Vec2{line.left, line.right});
        add(Vec2{line.y, line.thickness});
        add(line.color.value_or(Color{-1, -1, -1, -1}));
        add(line.alpha.value_or(-1));
    }
}

void FrameSignature::pushClip(float x, float y, float width, float height) {
    add(Call::PushClip);
    add(Vec2{x, y});
    add(Vec2{width, height});
}

void FrameSignature::popClip() {
    add(Call::PopClip);
}

}  // namespace engine
