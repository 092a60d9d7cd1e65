// Painting laid-out text offscreen: where glyphs land, in which colours, and the glyph cache.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/text/TextPainter.hpp"

using namespace engine;

namespace {

struct Box {
    int left, top, right, bottom;  // right and bottom exclusive
    bool empty() const { return right <= left || bottom <= top; }
};

class TextPainterTest : public testing::Test {
protected:
    static constexpr int kWidth = 480, kHeight = 200;

    TextPainterTest()
        : surface_(
              SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          painter_(std::make_unique<TextPainter>(renderer_, glyphs)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }

    ~TextPainterTest() override {
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    TextLayout layOut(std::string_view text, float size = 40) {
        TextStyle base;
        base.size = size;
        return TextLayout::build(RichText::parse(text, base), fonts, {});
    }

    static PaintParams at(Vec2 origin, Color color = {}) {
        PaintParams params;
        params.origin = origin;
        params.color = color;
        return params;
    }

    void paint(const TextLayout& layout, const PaintParams& params) {
        painter_->paint(layout, params);
        SDL_RenderFlush(renderer_);
    }

    void clear(SDL_Color c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
    }

    TextPainter& painter() { return *painter_; }

    /// Keeps the picture for a reviewer, in the test's temporary folder.
    void save() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        const std::string path = testing::TempDir() + "TextPainter_" + test->name() + ".png";
        ASSERT_EQ(IMG_SavePNG(surface_, path.c_str()), 0) << IMG_GetError();
    }

    SDL_Color pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        SDL_Color c;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &c.r, &c.g, &c.b,
                    &c.a);
        return c;
    }

    static bool lit(SDL_Color c) { return c.r > 24 || c.g > 24 || c.b > 24; }

    /// The box of the lit pixels inside a region.
    Box inkIn(Box region) const {
        Box ink{region.right, region.bottom, region.left, region.top};
        for (int y = std::max(0, region.top); y < std::min(kHeight, region.bottom); ++y) {
            for (int x = std::max(0, region.left); x < std::min(kWidth, region.right); ++x) {
                if (lit(pixel(x, y))) {
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                           std::max(ink.bottom, y + 1)};
                }
            }
        }
        return ink;
    }

    /// The brightest value of a channel inside a region.
    int brightest(Box region, Uint8 SDL_Color::*channel) const {
        int best = 0;
        for (int y = region.top; y < region.bottom; ++y) {
            for (int x = region.left; x < region.right; ++x) {
                best = std::max<int>(best, pixel(x, y).*channel);
            }
        }
        return best;
    }

    /// Where a glyph's ink must be, from its font's metrics, painted at the origin.
    static Box expectedInk(const PlacedGlyph& glyph, Vec2 origin) {
        const GlyphMetrics& m = glyph.font->metrics(glyph.codepoint);
        const int pen = static_cast<int>(origin.x + glyph.x);
        const int baseline = static_cast<int>(origin.y + glyph.baseline);
        return {pen + m.minX, baseline - m.maxY, pen + m.maxX, baseline - m.minY};
    }

    FontLibrary fonts;
    GlyphCache glyphs;

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<TextPainter> painter_;
};

/// The ink starts where the metrics say; it may stop a little short of their rounded far edges.
void expectInkAt(Box actual, Box expected, const std::string& what) {
    EXPECT_NEAR(actual.left, expected.left, 1) << what;
    EXPECT_NEAR(actual.top, expected.top, 1) << what;
    EXPECT_NEAR(actual.right, expected.right, 2) << what;
    EXPECT_NEAR(actual.bottom, expected.bottom, 2) << what;
}

TEST_F(TextPainterTest, GlyphsInkExactlyWhereTheirMetricsSay) {
    // Chinese, then from the phonetic font letters that sit high (the stress mark), rise above
    // the font's ascent ("Ǖ") or reach left of their pen ("j", and a combining accent far back
    // over the space before it), spaced apart to tell their ink apart.
    const Vec2 origin{20, 30};
    const TextLayout layout = layOut("<cspace=8>蘋果 <font=kk_font>jˈə \u0301 Ǖ</font>");
    paint(layout, at(origin));
    save();
    Box all{kWidth, kHeight, 0, 0};
    for (const auto& glyph : layout.glyphs()) {
        if (glyph.codepoint == U' ') {
            continue;
        }
        const Box expected = expectedInk(glyph, origin);
        const Box around{expected.left - 3, expected.top - 3, expected.right + 3,
                         expected.bottom + 3};
        expectInkAt(inkIn(around), expected, "U+" + std::to_string(glyph.codepoint));
        all = {std::min(all.left, around.left), std::min(all.top, around.top),
               std::max(all.right, around.right), std::max(all.bottom, around.bottom)};
    }
    // Nothing is drawn elsewhere.
    EXPECT_TRUE(inkIn({0, 0, kWidth, all.top}).empty());
    EXPECT_TRUE(inkIn({0, all.bottom, kWidth, kHeight}).empty());
    EXPECT_TRUE(inkIn({all.right, 0, kWidth, kHeight}).empty());
    EXPECT_TRUE(inkIn({0, 0, all.left, kHeight}).empty());
}

TEST_F(TextPainterTest, RichTextLineTakesItsTagColoursOverTheLabelColour) {
    const Vec2 origin{10, 20};
    const TextLayout layout =
        layOut("<color=#FF0000>紅</color>白<color=#00FF0080>綠</color><alpha=#80>灰");
    paint(layout, at(origin, {1, 1, 1, 1}));
    save();
    const auto& g = layout.glyphs();
    const Box red = expectedInk(g[0], origin), white = expectedInk(g[1], origin),
              green = expectedInk(g[2], origin), grey = expectedInk(g[3], origin);
    EXPECT_GT(brightest(red, &SDL_Color::r), 240);
    EXPECT_LT(brightest(red, &SDL_Color::g), 10);
    EXPECT_GT(brightest(white, &SDL_Color::r), 240);
    EXPECT_GT(brightest(white, &SDL_Color::b), 240);
    EXPECT_NEAR(brightest(green, &SDL_Color::g), 128, 3);
    EXPECT_LT(brightest(green, &SDL_Color::r), 10);
    EXPECT_NEAR(brightest(grey, &SDL_Color::b), 128, 3);
}

TEST_F(TextPainterTest, OpacityAndTheLabelAlphaFadeTaggedTextToo) {
    const Vec2 origin{10, 20};
    const TextLayout layout = layOut("<color=#FF0000>紅</color>");
    PaintParams params = at(origin, {1, 1, 1, 0.5f});
    params.opacity = 0.5f;
    paint(layout, params);
    EXPECT_NEAR(brightest(expectedInk(layout.glyphs()[0], origin), &SDL_Color::r), 64, 3);
}

TEST_F(TextPainterTest, UnderlineRunsUnderTheUnderlinedText) {
    const Vec2 origin{10, 20};
    const TextLayout layout = layOut("<u>ab</u>cd");
    paint(layout, at(origin));
    save();
    const Underline& line = layout.underlines().at(0);
    const int y = static_cast<int>(origin.y + line.y);
    const int middle = static_cast<int>(origin.x + (line.left + line.right) / 2);
    EXPECT_TRUE(lit(pixel(middle, y)));
    EXPECT_TRUE(lit(pixel(static_cast<int>(origin.x + line.left) + 1, y)));
    EXPECT_FALSE(lit(pixel(static_cast<int>(origin.x + line.right) + 2, y)));
}

TEST_F(TextPainterTest, TurnedAndScaledTextStaysInItsTurnedBox) {
    // A quarter turn clockwise at twice the size: the box's top left stays at the origin and its
    // top edge runs down the screen.
    const Vec2 origin{300, 10};
    const TextLayout layout = layOut("<u>一二</u>", 30);
    PaintParams params = at(origin);
    params.scale = {2, 2};
    params.rotation = 90;
    paint(layout, params);
    save();
    const Vec2 size = layout.size() * 2;
    const Box ink = inkIn({0, 0, kWidth, kHeight});
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.left, origin.x - size.y - 1);
    EXPECT_LE(ink.right, origin.x + 1);
    EXPECT_GE(ink.top, origin.y - 1);
    EXPECT_LE(ink.bottom, origin.y + size.x + 1);
    // The underline, below the text, is now left of it, and as long as the text is wide.
    const Underline& line = layout.underlines().at(0);
    const int x = static_cast<int>(origin.x - 2 * (line.y + line.thickness / 2));
    const Box stroke = inkIn({x, 0, x + 1, kHeight});
    EXPECT_NEAR(stroke.bottom - stroke.top, 2 * (line.right - line.left), 2);
}

// An upright label is drawn as one texture of its own on this renderer. Over a coloured page
// each pixel must be the page blended with the glyph's colour by the glyph's coverage times its
// alpha, once: partly covered edges and faded text included.
TEST_F(TextPainterTest, AnUprightLabelBlendsOverThePageAsEachGlyphWould) {
    constexpr SDL_Color kPage{20, 60, 200, 255};
    clear(kPage);
    const Vec2 origin{10, 20};
    const TextLayout layout = layOut("<color=#FF0000>紅</color>");
    paint(layout, at(origin, {1, 1, 1, 0.8f}));
    const Box ink = expectedInk(layout.glyphs()[0], origin);
    int blended = 0;
    for (int y = ink.top - 2; y < ink.bottom + 2; ++y) {
        for (int x = ink.left - 2; x < ink.right + 2; ++x) {
            const SDL_Color c = pixel(x, y);
            // How much red was put down, read from the page's green and blue left.
            const float share = 1 - c.g / 60.0f;
            EXPECT_NEAR(c.b, kPage.b * (1 - share), 4) << x << ", " << y;
            // A level of green either way is four of red.
            EXPECT_NEAR(c.r, kPage.r + (255 - kPage.r) * share, 8) << x << ", " << y;
            EXPECT_LE(share, 0.8f + 0.02f);
            blended += share > 0.05f ? 1 : 0;
        }
    }
    EXPECT_GT(blended, 50);
}

TEST_F(TextPainterTest, ScaledTextKeepsItsColourToItsEdges) {
    // White text over white: any darker pixel is the texture's transparent part smoothed in.
    clear({255, 255, 255, 255});
    PaintParams params = at({10, 20}, {1, 1, 1, 1});
    params.scale = {0.37f, 0.37f};
    paint(layOut("蘋果 apple", 60), params);
    EXPECT_GE(brightest({0, 0, kWidth, kHeight}, &SDL_Color::r), 255);
    int darkest = 255;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            darkest = std::min<int>(darkest, pixel(x, y).g);
        }
    }
    EXPECT_GE(darkest, 250);
}

TEST_F(TextPainterTest, ALabelIsCompositedAgainOnlyWhenWhatItDrawsChanges) {
    const TextLayout label = layOut("蘋果");
    paint(label, at({10, 20}));
    paint(label, at({10, 90}));  // moved: the same texture
    EXPECT_EQ(painter().labelTextures(), 1u);
    paint(label, at({10, 20}, {1, 0, 0, 1}));  // recoloured
    PaintParams larger = at({10, 20});
    larger.scale = {1.5f, 1.5f};
    paint(label, larger);
    paint(layOut("蘋"), at({10, 20}));
    EXPECT_EQ(painter().labelTextures(), 4u);
    // A frame that draws only the first keeps only its texture.
    painter().endFrame();
    paint(label, at({10, 20}));
    painter().endFrame();
    EXPECT_EQ(painter().labelTextures(), 1u);
    painter().endFrame();
    EXPECT_EQ(painter().labelTextures(), 0u);
}

TEST_F(TextPainterTest, GlyphCacheRendersEachGlyphOnce) {
    const TextLayout layout = layOut("蘋果蘋");
    paint(layout, {});
    EXPECT_EQ(glyphs.misses(), 2);
    EXPECT_EQ(glyphs.hits(), 1);
    paint(layout, at({0, 60}));
    EXPECT_EQ(glyphs.misses(), 2);
    EXPECT_EQ(glyphs.hits(), 4);
    // Another size is another font, and so other glyphs.
    paint(layOut("蘋", 20), {});
    EXPECT_EQ(glyphs.misses(), 3);
}

struct ColorCase {
    const char* name;
    std::optional<Color> tag;
    std::optional<float> alpha;
    Color label;
    Color drawn;
};

void PrintTo(const ColorCase& c, std::ostream* out) {
    *out << c.name;
}

class PaintColorTable : public testing::TestWithParam<ColorCase> {};

TEST_P(PaintColorTable, ResolvesTagsAgainstTheLabelColour) {
    const ColorCase& c = GetParam();
    EXPECT_EQ(TextPainter::resolve(c.tag, c.alpha, c.label), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    TextPainter, PaintColorTable,
    testing::Values(
        // Untagged text is the label's colour.
        ColorCase{"Untagged",
                  std::nullopt,
                  std::nullopt,
                  {0.25f, 0.5f, 0.75f, 1},
                  {0.25f, 0.5f, 0.75f, 1}},
        // A tag's colour wins, its alpha too, but never above the label's alpha.
        ColorCase{"TagColor", Color{1, 0, 0, 1}, std::nullopt, {0, 0, 1, 1}, {1, 0, 0, 1}},
        ColorCase{
            "TagColorAlpha", Color{1, 0, 0, 0.25f}, std::nullopt, {0, 0, 1, 1}, {1, 0, 0, 0.25f}},
        ColorCase{
            "LabelAlphaCaps", Color{1, 0, 0, 1}, std::nullopt, {0, 0, 1, 0.5f}, {1, 0, 0, 0.5f}},
        // An alpha tag replaces the alpha of either colour.
        ColorCase{"AlphaTag", std::nullopt, 0.25f, {0, 0, 1, 1}, {0, 0, 1, 0.25f}},
        ColorCase{"AlphaTagOverColor", Color{1, 0, 0, 0.5f}, 0.75f, {0, 0, 1, 1}, {1, 0, 0, 0.75f}},
        ColorCase{"AlphaTagCappedByLabel",
                  Color{1, 0, 0, 0.5f},
                  0.75f,
                  {0, 0, 1, 0.25f},
                  {1, 0, 0, 0.25f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
