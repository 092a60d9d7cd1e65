// Laying out and painting a screenful of labels of mixed Chinese and English offscreen, as the
// word lists and battle screens do every frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextPainter.hpp"

using namespace engine;

namespace {

// The grid in paint() has 3 columns of 12 rows, 36 cells in all, so 200 labels go round it more
// than five times and later labels are painted over earlier ones: label 36 lands on the cell of
// label 0.
constexpr int kLabels = 200;
constexpr int kScreenWidth = 1080, kScreenHeight = 1920;

// Label i takes entry i % 10, so each text is used by twenty labels.
const char* const kTexts[] = {
    "apple",
    "<font=kk_font><color=#00000075>ˈæpḷ</color></font>\n[n.] 蘋果",
    "<color=#11D2DB><cspace=1px>pineapple</cspace></color>\n<size=70%>[n.] 鳳梨</size>",
    "第 3 級<alpha=#33><size=55> / 12",
    "<color=#10B3BE><u>[春季挑戰] 活動進行中</u></color>\n<line-height=40%>\n"
    "<line-height=100%>開始時間：2024/03/01\n結束時間：2024/03/31",
    "I have an apple, and it is red. 我有一個紅蘋果。",
    "收藏 <color=#11D2DB><size=40> </size><size=55>(128)</size></color>",
    "<size=70>87</size> %",
    "The quick brown fox jumps over the lazy dog.",
    "為確保公平，時間以官方伺服器為準。請確實<u>完成一課</u>或<u>贏得一局</u>。",
};

/// Everything a frame of labels needs, offscreen.
class Screen {
public:
    // Members are built in the order they are declared, not the order written here. The surface
    // must exist before the renderer that draws into it, and the glyph cache and renderer before
    // the painter that is given both.
    Screen()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          painter_(std::make_unique<TextPainter>(renderer_, glyphs)) {
        for (int i = 0; i < kLabels; ++i) {
            TextStyle style;
            // Five sizes in turn: 28, 32, 36, 40 and 44, so a glyph is asked for at several sizes.
            style.size = 28 + 4 * (i % 5);
            // A number of its own, as scores and counts make each label's text differ.
            runs.push_back(RichText::parse(
                std::string(kTexts[i % std::size(kTexts)]) + " " + std::to_string(i), style));
            // This local hides the member vector of the same name, which is why the push below
            // needs this->.
            LayoutOptions options;
            options.width = 340;
            options.height = 150;
            // paint() picks the column by i % 3 too, so all labels of one column share one
            // alignment. The cast relies on HAlign having values 0 to 2.
            options.horizontal = static_cast<HAlign>(i % 3);
            options.vertical = VAlign::Middle;
            // Labels 0, 4, 8 and so on get a minimum scale of one half; the others get 1.
            options.minScale = i % 4 == 0 ? 0.5f : 1;
            this->options.push_back(options);
        }
    }

    ~Screen() {
        // Teardown runs against the order of creation: the painter uses the renderer, and the
        // renderer draws into the surface. Left to its own destructor, the painter would go only
        // after both had been freed.
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // Reads both vectors at the same index, so i must lie in 0 to kLabels - 1.
    TextLayout layOut(int i) { return TextLayout::build(runs[i], fonts, options[i]); }

    void paint(const TextLayout& layout, int i) {
        PaintParams params;
        // Integer arithmetic picks the cell: label 40 has column 40 % 3 = 1 and row 40 / 3 % 12 =
        // 1, so its origin is (360, 160). The twelve rows of 160 fill the height of 1920 exactly.
        params.origin = {static_cast<float>(i % 3 * 360), static_cast<float>(i / 3 % 12 * 160)};
        params.color = {0, 0, 0, 1};
        painter_->paint(layout, params);
    }

    // The painter's endFrame is called here, so the previous frame is closed just before the
    // surface is cleared to white for the next.
    void beginFrame() {
        painter_->endFrame();
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        SDL_RenderClear(renderer_);
    }
    // SDL may queue draw commands; flushing makes it carry them out now, so their cost falls
    // inside the timed frame.
    void endFrame() { SDL_RenderFlush(renderer_); }

    FontLibrary fonts;
    GlyphCache glyphs;
    // Filled in step with options: entry i of each belongs to label i.
    std::vector<std::vector<TextRun>> runs;
    std::vector<LayoutOptions> options;

private:
    // Owned as raw pointers and released in the destructor. Keep these three in this order, as the
    // constructor's initialisers depend on it.
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<TextPainter> painter_;
};

/// The glyph cache's hit rate over the timed frames, after a first frame that filled it.
void reportCache(benchmark::State& state, const Screen& screen, size_t glyphsPerFrame) {
    // Held as a double so that the division below keeps its fraction; with no lookups the rate is
    // reported as 0.
    const double lookups = screen.glyphs.hits() + screen.glyphs.misses();
    state.counters["glyph_hit_rate"] = lookups > 0 ? screen.glyphs.hits() / lookups : 0;
    state.counters["glyphs_cached"] = static_cast<double>(screen.glyphs.size());
    state.counters["glyphs_per_frame"] = static_cast<double>(glyphsPerFrame);
    // The count is multiplied by the iterations and divided by the time, giving labels per second:
    // 200 labels in a 10 ms frame show as 20,000.
    state.counters["labels"] =
        benchmark::Counter(kLabels, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LayOutAndPaintLabels(benchmark::State& state) {
    Screen screen;
    size_t glyphsPerFrame = 0;
    const auto frame = [&] {
        // Cleared each frame, so the reported figure is that of the last frame and not a running
        // sum.
        glyphsPerFrame = 0;
        screen.beginFrame();
        for (int i = 0; i < kLabels; ++i) {
            const TextLayout layout = screen.layOut(i);
            glyphsPerFrame += layout.glyphs().size();
            screen.paint(layout, i);
        }
        screen.endFrame();
    };
    frame();
    // Must follow the warm-up frame and precede the timed loop, or the first frame's misses would
    // lower the hit rate.
    screen.glyphs.resetCounters();
    for (auto _ : state) {
        frame();
    }
    reportCache(state, screen, glyphsPerFrame);
}
BENCHMARK(BM_LayOutAndPaintLabels)->Unit(benchmark::kMillisecond);

// Layout alone, with no warm-up: whatever the first layouts cost extra is part of the timing.
void BM_LayOutLabels(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i) {
            benchmark::DoNotOptimize(screen.layOut(i));
        }
    }
    state.counters["labels"] =
        benchmark::Counter(kLabels, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LayOutLabels)->Unit(benchmark::kMillisecond);

// The layouts are made before the timed loop, so only clearing, painting and flushing are
// measured.
void BM_PaintLabels(benchmark::State& state) {
    Screen screen;
    std::vector<TextLayout> layouts;
    size_t glyphsPerFrame = 0;
    for (int i = 0; i < kLabels; ++i) {
        layouts.push_back(screen.layOut(i));
        glyphsPerFrame += layouts.back().glyphs().size();
    }
    const auto frame = [&] {
        screen.beginFrame();
        for (int i = 0; i < kLabels; ++i) {
            screen.paint(layouts[i], i);
        }
        screen.endFrame();
    };
    frame();
    screen.glyphs.resetCounters();
    for (auto _ : state) {
        frame();
    }
    reportCache(state, screen, glyphsPerFrame);
}
BENCHMARK(BM_PaintLabels)->Unit(benchmark::kMillisecond);

}  // namespace
