// The cost of drawing one frame of UI offscreen at a phone's resolution.

#include <benchmark/benchmark.h>

#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/World.hpp"
#include "engine/render/Offscreen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

using engine::Image;

// Used both as the screen size and as the canvas's reference resolution, so the two match.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 2340;
constexpr int kImages = 500;

// buildScreen() uses the first four values directly as switch cases 0 to 3, so their order
// matters; All must stay outside that range.
enum class Mix { Rectangles, Rounded, Ellipses, Radial, All };

// A screen of images in a grid of overlapping cells, as a busy list or map screen is.
void buildScreen(Mix mix) {
    // Drops what an earlier benchmark left, so the frame holds only the objects made here.
    engine::World::reset();
    engine::Platform::setScreenSize(kScreenWidth, kScreenHeight);
    engine::Object* canvas = engine::Object::create("canvas");
    canvas->addComponent<engine::Canvas>()->setReferenceResolution({kScreenWidth, kScreenHeight});
    constexpr int kColumns = 20;
    // 1080 / 20 = 54 units.
    constexpr float kCell = kScreenWidth / static_cast<float>(kColumns);
    for (int i = 0; i < kImages; ++i) {
        engine::Object* o = engine::Object::create("image", canvas);
        auto& rect = engine::RectTransform::of(*o);
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        // Images are 81 by 64.8 units on a pitch of 54 across and 81 down, so neighbours in a row
        // overlap by 27 while rows stay 16.2 apart.
        rect.setSize({kCell * 1.5f, kCell * 1.2f});
        // The integer division gives the row: image 45 is in column 5, row 2, at (270, 162). The
        // last of the 25 rows starts at 1944, so the grid fits the screen's height.
        rect.setAnchoredPosition({(i % kColumns) * kCell, (i / kColumns) * kCell * 1.5f});
        auto* image = o->addComponent<Image>();
        // Every third image is translucent, so blending over its neighbour is part of the cost.
        image->setColor({0.2f + 0.6f * (i % 7) / 7.0f, 0.5f, 0.8f, i % 3 == 0 ? 0.6f : 1.0f});
        // With All the four kinds take turns; otherwise every image has the kind of the mix.
        const int kind = mix == Mix::All ? i % 4 : static_cast<int>(mix);
        switch (kind) {
            case 1:
                image->shape = Image::Shape::RoundedRectangle;
                image->cornerRadius = 12;
                break;
            case 2:
                image->shape = Image::Shape::Ellipse;
                break;
            case 3:
                image->fillMethod = Image::FillMethod::Radial360;
                image->setFillAmount(0.6f);
                break;
            // Kind 0, the plain rectangle, keeps the component's defaults.
            default:
                break;
        }
    }
}

void BM_UiFrameShapes(benchmark::State& state) {
    buildScreen(static_cast<Mix>(state.range(0)));
    // Created once, outside the timed loop, so its setup is not counted.
    engine::Offscreen offscreen;
    for (auto _ : state) {
        offscreen.drawFrame();
    }
    // Counts images rather than frames, so the reported rate is images per second.
    state.SetItemsProcessed(state.iterations() * kImages);
    engine::World::reset();
}
BENCHMARK(BM_UiFrameShapes)
    ->ArgName("mix")
    ->Arg(static_cast<int>(Mix::All))
    ->Arg(static_cast<int>(Mix::Rectangles))
    ->Arg(static_cast<int>(Mix::Rounded))
    ->Arg(static_cast<int>(Mix::Ellipses))
    ->Arg(static_cast<int>(Mix::Radial))
    ->Unit(benchmark::kMillisecond);

}  // namespace
