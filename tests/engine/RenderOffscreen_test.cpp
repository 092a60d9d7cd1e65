// What the offscreen renderer puts on the screen: shapes, pictures, masks and blending, read
// back pixel by pixel with y counted up from the bottom.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/render/Offscreen.hpp"
#include "engine/render/PictureLibrary.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldCamera.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::Color;
using engine::Image;
using engine::Object;
using engine::Offscreen;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

namespace {

// Width and height differ, so swapped axes would show up in the size checks.
constexpr int kWidth = 200;
constexpr int kHeight = 300;
constexpr Color kRed{0.8f, 0.1f, 0.15f, 1};
constexpr Color kBlue{0.1f, 0.2f, 0.9f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBackground = engine::kScreenBackground;

// Blending in eight bits is off by a unit or two.
::testing::AssertionResult sameColour(Color actual, Color expected) {
    // The tolerance lets a channel be three steps of 1/255 off but not four. Alpha is not
    // compared, so a test that cares about it has to check it separately.
    constexpr float kTolerance = 3.5f / 255;
    if (std::abs(actual.r - expected.r) <= kTolerance &&
        std::abs(actual.g - expected.g) <= kTolerance &&
        std::abs(actual.b - expected.b) <= kTolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") instead of ("
           << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

// A canvas at one pixel per unit, so that element positions are screen pixels.
class OffscreenRender : public ::testing::Test {
protected:
    // The screen size and the canvas's reference resolution are the same numbers, and that is what
    // makes one unit one pixel. Change one without the other and the coordinates in these tests no
    // longer name pixels.
    OffscreenRender() {
        app_.setScreenSize(kWidth, kHeight);
        canvas_ = Object::create("canvas");
        canvas_->addComponent<engine::Canvas>()->setReferenceResolution({kWidth, kHeight});
    }

    // An element with its bottom-left corner at (x, y) in its parent's rectangle.
    static Object* element(Object* parent, Rect r) {
        Object* object = Object::create("element", parent);
        auto& rect = RectTransform::of(*object);
        // With both anchors and the pivot at the bottom-left corner, the anchored position is
        // simply the distance from the parent's corner to the element's, whatever the size.
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setSize({r.width, r.height});
        rect.setAnchoredPosition({r.x, r.y});
        return object;
    }

    // Returns the component rather than its object, so that a test can go on to set a shape or
    // picture before the frame is drawn.
    static Image* image(Object* parent, Rect r, Color color) {
        auto* image = element(parent, r)->addComponent<Image>();
        image->setColor(color);
        return image;
    }

    // Draws the frame and checks each point against the colour it should have.
    void expectColours(const std::vector<Vec2>& points, Color expected, const char* what) {
        // Each call makes a new renderer and draws the scene as it stands now. A test can
        // therefore change something and call again, but nothing a painter keeps between frames
        // carries over; tests of that hold on to one Offscreen themselves.
        Offscreen offscreen;
        offscreen.drawFrame();
        for (Vec2 p : points) {
            // EXPECT keeps going after a mismatch, so one run lists each wrong point together with
            // the caller's description.
            EXPECT_TRUE(
                sameColour(offscreen.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), expected))
                << what << " at (" << p.x << ", " << p.y << ")";
        }
    }

    testing_support::HeadlessApp app_;
    Object* canvas_ = nullptr;
};

TEST_F(OffscreenRender, TheSurfaceTakesTheScreenSize) {
    Offscreen offscreen;
    EXPECT_EQ(offscreen.width(), kWidth);
    EXPECT_EQ(offscreen.height(), kHeight);
    EXPECT_EQ(offscreen.painter().size(), (Vec2{kWidth, kHeight}));
}

// One row of the table: shape alters a plain red image, after which the inside points must be red
// and the outside points must still show the background.
struct ShapeCase {
    const char* name;
    std::function<void(Image&)> shape;
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
};

// googletest finds this by argument-dependent lookup and prints the case's name; otherwise it
// would fall back on dumping the bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class ShapeCoverage : public OffscreenRender, public ::testing::WithParamInterface<ShapeCase> {};

// Every shape is laid over x 50..150, y 100..180: centre (100, 140), half-sizes 50 and 40.
TEST_P(ShapeCoverage, FillsItsAreaAndNothingElse) {
    // The image starts as an ordinary rectangle, so a case whose function does nothing tests the
    // rectangle itself.
    Image* shape = image(canvas_, {50, 100, 100, 80}, kRed);
    GetParam().shape(*shape);
    expectColours(GetParam().inside, kRed, "inside");
    expectColours(GetParam().outside, kBackground, "outside");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeCoverage,
    ::testing::Values(
        // Pixel columns 50 to 149 and rows 100 to 179, counted from the bottom.
        ShapeCase{"rectangle",
                  [](Image&) {},
                  {{50, 100}, {149, 179}, {50, 179}, {100, 140}},
                  {{49, 140}, {150, 140}, {100, 99}, {100, 180}, {100, 190}}},
        ShapeCase{"rounded rectangle",
                  [](Image& i) {
                      i.shape = Image::Shape::RoundedRectangle;
                      // The lower left corner's arc is centred on (80, 130). The point (60, 110)
                      // is about 28 from it and so inside the radius of 30, while (55, 105) is
                      // about 35 away and must stay background.
                      i.cornerRadius = 30;
                  },
                  {{100, 101}, {100, 178}, {51, 140}, {148, 140}, {60, 110}},
                  {{51, 101}, {148, 101}, {51, 178}, {148, 178}, {55, 105}}},
        ShapeCase{"ellipse",
                  [](Image& i) { i.shape = Image::Shape::Ellipse; },
                  {{100, 140}, {53, 140}, {146, 140}, {100, 103}, {100, 177}},
                  {{52, 103}, {147, 176}, {140, 172}, {60, 108}}},
        ShapeCase{"outside of the ellipse",
                  [](Image& i) { i.shape = Image::Shape::OutsideEllipse; },
                  {{0, 0}, {199, 299}, {52, 103}, {147, 176}, {100, 185}, {45, 140}},
                  {{100, 140}, {53, 140}, {146, 140}, {100, 103}, {100, 177}}},
        // From the top, clockwise: a quarter is the top-right quadrant.
        ShapeCase{"radial quarter",
                  [](Image& i) {
                      i.fillMethod = Image::FillMethod::Radial360;
                      // A quarter leaves only x above 100 with y above 140. The points (102, 175)
                      // and (98, 175) lie on either side of the starting edge, which runs straight
                      // up from the centre.
                      i.setFillAmount(0.25f);
                  },
                  {{120, 160}, {102, 175}, {140, 142}},
                  {{80, 160}, {80, 120}, {120, 120}, {98, 175}}},
        ShapeCase{"radial three quarters",
                  [](Image& i) {
                      i.fillMethod = Image::FillMethod::Radial360;
                      // Three quarters of a clockwise turn end pointing left, so only the top-left
                      // quadrant stays empty. Just below that edge (60, 138) is filled, and just
                      // above it (60, 142) is not.
                      i.setFillAmount(0.75f);
                  },
                  {{120, 160}, {120, 120}, {80, 120}, {60, 138}},
                  {{80, 160}, {98, 175}, {60, 142}}},
        ShapeCase{"rotated square",
                  [](Image& i) {
                      auto& rect = i.rectTransform();
                      rect.setSize({60, 60});
                      // With the pivot moved to the middle, the position names the centre and the
                      // square turns about it.
                      rect.setPivot({0.5f, 0.5f});
                      rect.setAnchoredPosition({100, 140});
                      // Turned by 45 degrees, the corners lie 30 * 1.414, about 42, from the
                      // centre along the axes. So (100, 179) is now inside, while (125, 165),
                      // which the unturned square would cover, is outside.
                      i.object().setLocalRotationZ(45);
                  },
                  {{100, 140}, {100, 179}, {62, 140}, {137, 140}},
                  {{125, 165}, {75, 115}, {125, 115}, {75, 165}}}),
    [](const auto& info) {
        // googletest accepts only letters, digits and underscores in the name of a parameterised
        // test, so the spaces of the readable name have to go.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(OffscreenRender, ScreenshotIsUprightAndScreenSized) {
    image(canvas_, {0, 0, 40, 20}, kRed);  // the bottom-left corner of the screen
    const auto path = app_.dataDir() / "shot.png";
    // No frame is drawn here beforehand: capture is a static call that has to draw the scene as
    // well as save it.
    ASSERT_TRUE(Offscreen::capture(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to RGBA32 fixes the byte order as red, green, blue, alpha, whatever format the
    // PNG was loaded in. The lambda below depends on that.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the next assertion, since a failed ASSERT returns from the test at once.
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, kWidth);
    EXPECT_EQ(shot->h, kHeight);
    // A PNG's rows run from the top, so the corner lies in its last rows.
    auto at = [&](int x, int row) {
        // Rows are stepped by pitch and not by width * 4, because SDL may pad them.
        const auto* p = static_cast<const Uint8*>(shot->pixels) + row * shot->pitch + x * 4;
        return Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    };
    // Row 295 from the top is y 4 from the bottom, within the 20 pixels of the red image. Were the
    // picture upside down, the red would turn up at row 5 instead.
    EXPECT_TRUE(sameColour(at(5, kHeight - 5), kRed));
    EXPECT_TRUE(sameColour(at(5, 5), kBackground));
    // The saved background has to be fully opaque; sameColour would not notice if it were not.
    EXPECT_EQ(at(100, 150).a, 1.0f);
    SDL_FreeSurface(shot);
}

TEST_F(OffscreenRender, AScreenshotThatCannotBeWrittenIsReported) {
    Offscreen offscreen;
    // The folder does not exist and is not to be created: the call returns false and leaves an
    // error in the log.
    EXPECT_FALSE(offscreen.screenshot(app_.dataDir() / "no such folder" / "shot.png"));
    EXPECT_TRUE(app_.loggedError("cannot save screenshot"));
}

TEST_F(OffscreenRender, TransparencyBlendsWithWhatIsBelow) {
    // An opaque white ground makes the sums simple: half of blue (0, 0, 1) over white gives (0.5,
    // 0.5, 1).
    image(canvas_, {0, 0, 200, 300}, kWhite);
    image(canvas_, {20, 20, 40, 40}, {0, 0, 1, 0.5f});
    Object* group = element(canvas_, {100, 20, 40, 40});
    // The image in the group is itself opaque, so the halving can only come from the group's
    // alpha. Both routes have to end in the same colour.
    group->addComponent<engine::CanvasGroup>()->alpha = 0.5f;
    image(group, {0, 0, 40, 40}, {0, 0, 1, 1});

    const Color halfBlue{0.5f, 0.5f, 1, 1};
    expectColours({{40, 40}}, halfBlue, "a half-transparent image");
    expectColours({{120, 40}}, halfBlue, "an image in a half-transparent group");
}

// Rounded rectangles and ellipses come from textures kept between frames on this renderer, their
// middles filled: half-transparent ones blend as a plain rectangle does, middle and band alike.
TEST_F(OffscreenRender, HalfTransparentRoundedShapesBlendThroughout) {
    image(canvas_, {0, 0, 200, 300}, kWhite);
    // The fractional position puts the edges between pixels, at x 20.3 and y 20.6. The points (24,
    // 50), (60, 23) and (60, 77) fall in the 12 unit band along the edges and (60, 50) in the
    // middle, so a band blended twice or not at all would show.
    Image* rounded = image(canvas_, {20.3f, 20.6f, 80, 60}, {0, 0, 1, 0.5f});
    rounded->shape = Image::Shape::RoundedRectangle;
    rounded->cornerRadius = 12;
    // The ellipse is centred on (60, 180) with half-sizes 40 and 30. The checked points lie at the
    // centre, 36 to the left of it and 27 below it, the last two close to the rim.
    image(canvas_, {20, 150, 80, 60}, {0, 0, 1, 0.5f})->shape = Image::Shape::Ellipse;

    const Color halfBlue{0.5f, 0.5f, 1, 1};
    expectColours({{60, 50}, {24, 50}, {60, 23}, {60, 77}}, halfBlue, "a rounded rectangle");
    expectColours({{60, 180}, {24, 180}, {60, 153}}, halfBlue, "an ellipse");
}

TEST_F(OffscreenRender, ShapesOfOneSizeAndColourShareATextureTillAFrameLeavesThemOut) {
    // Three cards that differ only in position, which must not count as a difference: together
    // they need one texture.
    for (float x : {10.0f, 60.0f, 110.0f}) {
        Image* card = image(canvas_, {x, 20, 40, 60}, kBlue);
        card->shape = Image::Shape::RoundedRectangle;
        card->cornerRadius = 8;
    }
    Image* odd = image(canvas_, {10, 200, 40, 60}, kRed);
    odd->shape = Image::Shape::RoundedRectangle;
    odd->cornerRadius = 8;
    // One renderer serves all three frames, because the count belongs to its painter and would
    // start afresh with a new one.
    Offscreen offscreen;
    offscreen.drawFrame();
    // One texture for the three blue cards and one for the red card, which has the same size and
    // radius but another colour.
    EXPECT_EQ(offscreen.painter().shapeTextures(), 2u);
    odd->setEnabled(false);
    // The count is read after two frames without the red card. By then its texture must be gone,
    // while the blue one, still in use, must remain.
    offscreen.drawFrame();
    offscreen.drawFrame();
    EXPECT_EQ(offscreen.painter().shapeTextures(), 1u);
}

// A mask at x and y 40..100 holding a child that covers 20..140 in both directions.
class MaskedRender : public OffscreenRender {
protected:
    MaskedRender() {
        mask_ = element(canvas_, {40, 40, 60, 60});
        mask_->addComponent<engine::RectMask>();
        // The child sticks out of the mask on each side, by 20 at the left and bottom and by 40 at
        // the right and top, so each edge of the clip has something to cut off.
        image(mask_, {-20, -20, 120, 120}, kRed);
    }
    Object* mask_ = nullptr;
};

TEST_F(MaskedRender, AChildShowsOnlyInsideItsMask) {
    // The mask owns pixels 40 to 99. These points take its first and last pixel, and the ones
    // below take 39 and 100, so a clip that is off by one fails.
    expectColours({{40, 40}, {99, 99}, {70, 70}}, kRed, "inside the mask");
    expectColours({{39, 70}, {100, 70}, {70, 39}, {70, 100}, {25, 25}, {130, 130}}, kBackground,
                  "outside the mask");
}

// Translucent fills are blended into the surface by the painter itself, inside the clip too.
TEST_F(MaskedRender, AHalfTransparentChildShowsOnlyInsideItsMask) {
    // Laid over the red child, which comes first in the mask. The mix is 0.8 / 2 = 0.4 red, 0.1 /
    // 2 = 0.05 green and (0.15 + 1) / 2 = 0.575 blue.
    image(mask_, {-20, -20, 120, 120}, {0, 0, 1, 0.5f});
    const Color halfBlueOverRed{0.4f, 0.05f, 0.575f, 1};
    expectColours({{40, 40}, {99, 99}, {70, 70}}, halfBlueOverRed, "inside the mask");
    expectColours({{39, 70}, {100, 70}, {70, 39}, {70, 100}, {25, 25}}, kBackground,
                  "outside the mask");
}

TEST_F(MaskedRender, NestedMasksShowOnlyWhereTheyOverlap) {
    Object* inner = element(mask_, {30, 30, 60, 60});  // 70..130 on the screen
    inner->addComponent<engine::RectMask>();
    // The image covers 0 to 200 both ways on the screen, so only the masks limit what is seen of
    // it. They overlap from 70 to 100.
    image(inner, {-70, -70, 200, 200}, kBlue);

    expectColours({{75, 75}, {99, 99}}, kBlue, "inside both masks");
    expectColours({{65, 65}}, kRed, "inside the outer mask only");
    // These points lie in the inner mask but right of the outer one, which ends at 100. An inner
    // mask that replaced the outer clip would paint them blue.
    expectColours({{110, 110}, {120, 80}}, kBackground, "inside the inner mask only");
}

TEST_F(MaskedRender, MasksThatDoNotOverlapShowNothing) {
    Object* inner = element(mask_, {100, 100, 20, 20});  // 140..160, apart from the outer one
    inner->addComponent<engine::RectMask>();
    // The image covers the whole screen. The two masks share no area, and this empty clip must
    // hide everything rather than count as no clip at all, which would turn the screen blue.
    image(inner, {-140, -140, 200, 300}, kBlue);

    expectColours({{70, 70}}, kRed, "the outer mask's own child");
    expectColours({{150, 150}, {10, 10}}, kBackground, "the inner child");
}

TEST_F(MaskedRender, WhatComesAfterAMaskIsNotClipped) {
    // This lies wholly outside the mask's 40 to 100, so a clip still in force after the mask's
    // children would make it vanish.
    image(canvas_, {150, 150, 40, 40}, kBlue);
    expectColours({{170, 170}}, kBlue, "a later sibling of the mask");
}

// Pictures come from a package folder of this test's own.
class PictureRender : public OffscreenRender {
protected:
    PictureRender() {
        package_ = app_.dataDir() / "package";
        // Made here because saving a PNG does not create folders; icons is for the test of names
        // with a subfolder.
        std::filesystem::create_directories(package_ / "pictures" / "icons");
        engine::Platform::setPackageDir(package_);
    }

    // A picture with a top half and a bottom half of different colours.
    static void writePicture(const std::filesystem::path& file, Color top, Color bottom) {
        // Surface rows count from the top, unlike the screen positions in these tests, so rows 0
        // to 3 are the upper half.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        auto bytes = [](Color c) {
            // The cast drops the fraction: 0.1 * 255 = 25.5 is stored as 25. That is well within
            // the tolerance of sameColour.
            return std::vector<Uint8>{static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                                      static_cast<Uint8>(c.b * 255), static_cast<Uint8>(c.a * 255)};
        };
        SDL_Rect upper{0, 0, 8, 4};
        SDL_Rect lower{0, 4, 8, 4};
        const auto t = bytes(top);
        const auto b = bytes(bottom);
        SDL_FillRect(s, &upper, SDL_MapRGBA(s->format, t[0], t[1], t[2], t[3]));
        SDL_FillRect(s, &lower, SDL_MapRGBA(s->format, b[0], b[1], b[2], b[3]));
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    // Counts the log lines whose whole text is the message for this name, so that a test can tell
    // one report from one in each frame.
    int missingLines(const std::string& name) const {
        int count = 0;
        for (const auto& line : app_.log()) {
            count += line.text == "picture not found: " + name ? 1 : 0;
        }
        return count;
    }

    std::filesystem::path package_;
};

TEST_F(PictureRender, APictureIsDrawnUprightOverItsQuad) {
    writePicture(package_ / "pictures" / "flag.png", kRed, kBlue);
    // A white image colour leaves the picture's own colours as they are. The halves meet at y 100
    // on the screen, and the points at 110 and 90 lie on either side of that line.
    image(canvas_, {50, 50, 100, 100}, kWhite)->picture = "flag";
    expectColours({{60, 140}, {140, 110}}, kRed, "the picture's top half");
    expectColours({{60, 60}, {140, 90}}, kBlue, "the picture's bottom half");
    expectColours({{40, 100}, {100, 160}}, kBackground, "beside the picture");
}

TEST_F(PictureRender, AFlashedSpriteWhitensItsPictureButNotWhatIsTransparent) {
    writePicture(package_ / "pictures" / "red.png", kRed, {0, 0, 0, 0});
    Object* camera = Object::create("camera");
    camera->setLocalPosition({0, 0, -10});
    // The orthographic size is half the height of the view: 300 pixels / (2 * 5) gives the 30.
    camera->addComponent<engine::WorldCamera>()->setOrthographicSize(5);  // 30 pixels a unit
    auto* sprite = Object::create("unit")->addComponent<engine::SpriteRenderer>();
    sprite->setPicture("red");
    sprite->setColor(kWhite);
    // The sprite spans x 40 to 160 and y 90 to 210, with its halves meeting at y 150. The two top
    // points are therefore in the red half and the bottom one is in the transparent half.
    sprite->size = {4, 4};  // 120 pixels square about the centre (100, 150)
    const std::vector<Vec2> top{{60, 170}, {140, 200}};
    const Vec2 bottom{100, 110};

    expectColours(top, kRed, "unflashed");
    sprite->setFlashAmount(1);
    expectColours(top, kWhite, "at a full flash");
    // A flash changes the colour but must keep the picture's alpha, or a white square would appear
    // here.
    expectColours({bottom}, kBackground, "the picture's transparent half");
    // Half way is the mean of the picture's red and white: (0.8 + 1) / 2 = 0.9, (0.1 + 1) / 2 =
    // 0.55 and (0.15 + 1) / 2 = 0.575.
    sprite->setFlashAmount(0.5f);
    expectColours(top, {0.9f, 0.55f, 0.575f, 1}, "half way");
}

// Pictures of one texture in a row are held back and drawn together; what is drawn between them
// must still land between them.
TEST_F(PictureRender, PicturesHeldBackKeepTheirPlaceAmongOtherDrawing) {
    writePicture(package_ / "pictures" / "flag.png", kRed, kRed);
    image(canvas_, {20, 20, 40, 40}, kWhite)->picture = "flag";
    // Each image overlaps the one before. If the first picture were drawn too late, (50, 50) would
    // be red instead of blue; if the second were drawn together with the first, (70, 50) would be
    // blue instead of red.
    image(canvas_, {40, 20, 40, 40}, kBlue);
    image(canvas_, {60, 20, 40, 40}, kWhite)->picture = "flag";
    // The last rectangle covers part of the second picture, so that picture must be drawn before
    // it and not left until the end of the frame.
    image(canvas_, {80, 20, 10, 10}, kWhite);
    expectColours({{30, 30}, {70, 50}}, kRed, "a picture");
    expectColours({{50, 50}}, kBlue, "the rectangle over the first picture");
    expectColours({{85, 25}}, kWhite, "the rectangle over the second");
}

TEST_F(PictureRender, APictureIsTintedByTheImageColourAndFoundInSubfolders) {
    writePicture(package_ / "pictures" / "icons" / "white.png", kWhite, kWhite);
    // The tint multiplies the picture, so a white one shows the image colour unchanged. The name
    // is the path below the pictures folder without its extension.
    image(canvas_, {50, 50, 100, 100}, {1, 0.5f, 0, 1})->picture = "icons/white";
    expectColours({{100, 100}}, {1, 0.5f, 0, 1}, "a tinted picture");
}

TEST_F(PictureRender, AMissingPictureFallsBackToTheShapeAndIsReportedOnce) {
    image(canvas_, {50, 50, 100, 100}, kRed)->picture = "nowhere";
    Offscreen offscreen;
    // Two frames from the same renderer look for the picture twice, yet the log may hold only one
    // line about it.
    offscreen.drawFrame();
    offscreen.drawFrame();
    EXPECT_TRUE(sameColour(offscreen.pixel(100, 100), kRed));
    EXPECT_EQ(missingLines("nowhere"), 1);
}

TEST_F(PictureRender, ANameCannotReachOutsideThePicturesFolder) {
    // The file really exists, one level above the pictures folder, and is blue. If the name were
    // followed, the image would be blue instead of its own red.
    writePicture(package_ / "secret.png", kBlue, kBlue);
    image(canvas_, {50, 50, 100, 100}, kRed)->picture = "../secret";
    // An empty path is the refusal. It is expected both for a relative name that climbs out and
    // for an absolute one.
    EXPECT_TRUE(engine::PictureLibrary::fileFor("../secret").empty());
    EXPECT_TRUE(engine::PictureLibrary::fileFor("/etc/passwd").empty());
    expectColours({{100, 100}}, kRed, "the image's own shape");
    // A refused name is logged with the same words as a picture that does not exist.
    EXPECT_EQ(missingLines("../secret"), 1);
}

}  // namespace
