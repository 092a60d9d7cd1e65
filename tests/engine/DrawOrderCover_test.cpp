// Skipping what an opaque full-screen graphic hides: which graphics still cover the screen, the
// world beneath a covering page, and mask clips around the skipped part.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/render/SceneDrawing.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldCamera.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/RecordingPainter.hpp"

using engine::Color;
using engine::Image;
using engine::Object;
using engine::RectTransform;
using testing_support::RecordingPainter;

namespace {

// Checks which drawing calls the scene painter leaves out when an opaque graphic covers the whole
// screen. Images are built on a canvas, one frame is stepped, the scene is drawn into a recording
// painter, and the recorded calls are turned back into names for comparison. A name travels
// through the recording as a red channel value, so the encoding and decoding helpers must agree on
// the name table and on the factor of ten. The parameterised cases vary only the middle image of
// three, while the later tests cover several canvases, the world and mask clips.
constexpr int kScreen = 1000;  // the recording painter's side

// Each image is told apart in the recording by its red channel.
const std::vector<std::string> kNames = {"background", "sky", "card", "cover"};

// Red is the name's place in the table, counted from one, over ten: "card" is third and gets 0.3.
// An unlisted name gets red 0, which decodes to index -1 and so never passes for a listed one.
Color colourOf(const std::string& name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return {static_cast<float>(i + 1) / 10, 0.5f, 0.5f, 1};
        }
    }
    return {0, 0, 0, 1};
}

// The drawn images by name, the pictures by theirs, the clips as "push clip" / "pop clip".
std::vector<std::string> drawn(const RecordingPainter& painter) {
    std::vector<std::string> list;
    for (const auto& call : painter.calls) {
        // Rounding is needed because a float such as 0.3f times ten need not be exactly 3, and
        // cutting it off could give the neighbour's index. For "card" this is 3 - 1 = 2.
        const int index = static_cast<int>(std::lround(call.color.r * 10)) - 1;
        // Only plain shapes are decoded by colour. Other calls, such as pictures and clips, keep
        // their own text whatever colour they carry.
        const bool shape = call.what == "quad" || call.what == "rounded";
        list.push_back(shape && index >= 0 && index < static_cast<int>(kNames.size())
                           ? kNames[index]
                           : call.what);
    }
    return list;
}

// A canvas of one unit a pixel over the painter's square.
struct Scene {
    testing_support::HeadlessApp app;
    Object* canvas = nullptr;

    Scene() {
        // The screen size equals the canvas's reference resolution, which is what makes one unit
        // one pixel. Change one without the other and the sizes in the cases no longer mean
        // pixels.
        app.setScreenSize(kScreen, kScreen);
        canvas = addCanvas(0);
    }

    static Object* addCanvas(int order) {
        Object* o = Object::create("canvas");
        auto* c = o->addComponent<engine::Canvas>();
        c->setReferenceResolution({kScreen, kScreen});
        c->setSortingOrder(order);
        return o;
    }

    /// An image of the size, centred, coloured by its name.
    static Image* image(const std::string& name, Object* parent, float side = kScreen) {
        Object* o = Object::create(name, parent);
        RectTransform::of(*o).setSizeDelta({side, side});
        auto* image = o->addComponent<Image>();
        image->setColor(colourOf(name));
        return image;
    }

    std::vector<std::string> draw() {
        // The frame runs first, so changes made since the last draw have been through a step. Each
        // call uses a fresh painter, so a second draw in one test holds none of the first one's
        // calls.
        app.step();
        RecordingPainter painter;
        engine::drawScene(painter);
        return drawn(painter);
    }
};

// One way to alter the full-screen sky, and whether the background beneath it should then be left
// out.
struct SkyCase {
    const char* name;
    std::function<void(Image&)> change;
    bool hidesBackground;
};

void PrintTo(const SkyCase& c, std::ostream* out) {
    *out << c.name;
}

class CoveringSky : public ::testing::TestWithParam<SkyCase> {};

TEST_P(CoveringSky, HidesWhatIsBeneathOnlyWhenOpaqueWholeAndUnclipped) {
    Scene scene;
    Scene::image("background", scene.canvas);
    Image* sky = Scene::image("sky", scene.canvas);
    Scene::image("card", scene.canvas, 200);
    GetParam().change(*sky);
    const std::vector<std::string> expected =
        GetParam().hidesBackground ? std::vector<std::string>{"sky", "card"}
                                   : std::vector<std::string>{"background", "sky", "card"};
    std::vector<std::string> images = scene.draw();
    // The mask case also records clip calls. They are dropped here so that all cases can share the
    // two expected lists.
    std::erase_if(images, [](const std::string& call) { return call.ends_with("clip"); });
    EXPECT_EQ(images, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Skies, CoveringSky,
    ::testing::Values(
        SkyCase{"opaque and whole", [](Image&) {}, true},
        SkyCase{"larger and turned",
                [](Image& i) {
                    // The half side is 1500 and a screen corner lies about 707 from the centre, so
                    // this square covers the screen at any angle. It shows that a turned image may
                    // still count as covering.
                    RectTransform::of(i.object()).setSizeDelta({3 * kScreen, 3 * kScreen});
                    i.object().setLocalRotationZ(30);
                },
                true},
        SkyCase{"straight fill at its whole amount",
                [](Image& i) { i.fillMethod = Image::FillMethod::Horizontal; }, true},
        SkyCase{"faintly transparent", [](Image& i) { i.setAlpha(0.99f); }, false},
        SkyCase{"in a half-faded group",
                [](Image& i) { i.object().addComponent<engine::CanvasGroup>()->alpha = 0.5f; },
                false},
        SkyCase{"a pixel short",
                [](Image& i) {
                    // Centred, a width of 999 leaves half a pixel open on the left and on the
                    // right.
                    RectTransform::of(i.object()).setSizeDelta({kScreen - 1, kScreen});
                },
                false},
        SkyCase{"turned so that corners show", [](Image& i) { i.object().setLocalRotationZ(10); },
                false},
        SkyCase{"a picture, which may be transparent", [](Image& i) { i.picture = "sky"; }, false},
        SkyCase{"rounded",
                [](Image& i) {
                    i.shape = Image::Shape::RoundedRectangle;
                    i.cornerRadius = 20;
                },
                false},
        SkyCase{"filled in part",
                [](Image& i) {
                    i.fillMethod = Image::FillMethod::Vertical;
                    i.setFillAmount(0.9f);
                },
                false},
        SkyCase{"inside a mask",
                [](Image& i) {
                    // The mask is as large as the screen, so it cuts nothing off, yet the
                    // background must still be drawn.
                    Object* frame = Object::create("frame", i.object().parent());
                    RectTransform::of(*frame).setSizeDelta({kScreen, kScreen});
                    frame->addComponent<engine::RectMask>();
                    // The frame is created last, after the card. Moving it to index 1 puts the
                    // sky, once inside it, back between background and card; otherwise the
                    // expected order would not hold.
                    frame->setSiblingIndex(1);
                    i.object().setParent(frame);
                },
                false}));

TEST(CoveringPage, ALaterCanvasHidesEarlierCanvasesAndTheWorld) {
    Scene scene;
    Object* camera = Object::create("camera");
    camera->setLocalPosition({0, 0, -10});
    camera->addComponent<engine::WorldCamera>()->setOrthographicSize(5);
    Object::create("unit")->addComponent<engine::SpriteRenderer>()->setPicture("unit");
    Scene::image("card", scene.canvas, 200);
    // The control half: a card of 200 units leaves the world visible, so the unit is drawn, and
    // before the canvas.
    EXPECT_EQ(scene.draw(), (std::vector<std::string>{"unit", "card"}));

    // Order 5 puts this canvas above the first one, which has order 0.
    Scene::image("cover", Scene::addCanvas(5));
    EXPECT_EQ(scene.draw(), (std::vector<std::string>{"cover"}));
}

// The same masked card stands on both sides of the sky. The lower one must vanish together with
// its push and pop, not leave an empty pair behind, and the upper pair must stay balanced around
// its card.
TEST(CoveringPage, ClipsClosedBeneathItAreSkippedAndThoseAboveItKept) {
    Scene scene;
    Object* beneath = Object::create("masked list", scene.canvas);
    RectTransform::of(*beneath).setSizeDelta({500, 500});
    beneath->addComponent<engine::RectMask>();
    Scene::image("card", beneath, 200);
    Scene::image("sky", scene.canvas);
    Object* above = Object::create("masked list", scene.canvas);
    RectTransform::of(*above).setSizeDelta({500, 500});
    above->addComponent<engine::RectMask>();
    Scene::image("card", above, 200);
    EXPECT_EQ(scene.draw(), (std::vector<std::string>{"sky", "push clip", "card", "pop clip"}));
}

}  // namespace
