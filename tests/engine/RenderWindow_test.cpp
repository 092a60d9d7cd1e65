// The real window under a virtual X display: it opens at the phone shape, draws the canvases,
// turns SDL's input into the game's (y up), pauses on focus loss, closes, and saves a screenshot.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Platform.hpp"
#include "engine/Time.hpp"
#include "engine/WindowLoop.hpp"
#include "engine/render/SdlPainter.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldCamera.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/VirtualDisplay.hpp"

using engine::Color;
using engine::Image;
using engine::Object;
using engine::Vec2;

namespace {

// The tests expect the window to open at exactly this size. The canvas uses it as its reference
// resolution too, so a unit is a pixel here as well.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 1170;
constexpr Color kRed{0.8f, 0.1f, 0.15f, 1};
constexpr Color kGreen{0.1f, 0.7f, 0.2f, 1};

using testing_support::onPath;
using testing_support::VirtualDisplay;

// Runs a few update callbacks of the test's own, one a frame.
class Script : public engine::Component {
public:
    std::vector<std::function<void()>> steps;
    std::vector<bool> pauses;

protected:
    void update() override {
        // Frames after the last step do nothing, so a test may run the loop for longer than its
        // script, to let events pushed by the last step arrive.
        if (frame_ < steps.size()) {
            steps[frame_]();
        }
        ++frame_;
    }
    // Keeps the calls in order, so a test sees repeated ones as well as the last state.
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }

private:
    size_t frame_ = 0;
};

// Records where presses and clicks arrive, in the positions that the engine hands out rather than
// SDL's.
class Tappable : public engine::Component, public engine::PointerReceiver {
public:
    std::vector<Vec2> downs;
    std::vector<Vec2> clicks;
    // The mask names the two kinds of event that this receiver has handlers for.
    unsigned pointerEvents() const override { return Down | Click; }
    void onPointerDown(engine::PointerEvent& event) override { downs.push_back(event.position); }
    void onPointerClick(engine::PointerEvent& event) override { clicks.push_back(event.position); }
};

// Puts the event in SDL's own queue, so that it takes the same way through the loop as real input.
// SDL copies the event, so a local variable will do. Called from a script step, it is handled when
// the loop next reads the queue.
void pushMouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    // A mouse id other than SDL_TOUCH_MOUSEID marks this as a real mouse and not one imitated from
    // touches.
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void pushText(Uint32 type, const char* utf8) {
    SDL_Event event{};
    event.type = type;
    // Committed text and text still being composed sit in different members of the event union, so
    // the type decides which one is filled. Text longer than the fixed buffer is cut off and still
    // ends in a zero.
    if (type == SDL_TEXTINPUT) {
        SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    } else {
        SDL_strlcpy(event.edit.text, utf8, sizeof(event.edit.text));
    }
    SDL_PushEvent(&event);
}

// Sends only the press, with the key's symbol and neither scancode nor modifiers.
void pushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void pushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPath("Xvfb")) {
            // A skip or a failed ASSERT in SetUp keeps the test's body from running, so the bodies
            // can rely on the pointers set further down.
            GTEST_SKIP() << "Xvfb is not installed";
        }
        ASSERT_TRUE(display_.start()) << "Xvfb did not start";
        // The display's name is read after it has started, and the variables have to be set before
        // WindowLoop::run, since SDL picks its drivers when it is initialised.
        setenv("DISPLAY", display_.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // The dummy driver lets audio open on a machine without a sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The environment belongs to the whole process, so a path set by an earlier test would
        // still be there. Tests that want a picture set it again after SetUp.
        unsetenv("QUILLMERE_SCREENSHOT");

        canvas_ = Object::create("canvas");
        canvas_->addComponent<engine::Canvas>()->setReferenceResolution(
            {kWindowWidth, kWindowHeight});
        // A strip along the bottom of the screen.
        Object* strip = Object::create("strip", canvas_);
        auto& rect = engine::RectTransform::of(*strip);
        // Anchors, pivot and position all name the bottom-left corner, so the strip covers x 0 to
        // 200 and the lowest 60 rows of the screen.
        rect.setAnchors({0, 0}, {0, 0});
        rect.setPivot({0, 0});
        rect.setSize({200, 60});
        rect.setAnchoredPosition({0, 0});
        strip_ = strip->addComponent<Image>();
        strip_->setColor(kRed);
        // Tests fill in the steps before they start the loop; with none, the component only counts
        // frames.
        script_ = canvas_->addComponent<Script>();
    }

    testing_support::HeadlessApp app_;
    VirtualDisplay display_;
    Object* canvas_ = nullptr;
    Image* strip_ = nullptr;
    Script* script_ = nullptr;
};

TEST_F(RealWindow, OpensAsAPhoneAndSavesItsLastFrame) {
    const auto path = app_.dataDir() / "window.png";
    setenv("QUILLMERE_SCREENSHOT", path.c_str(), 1);
    // The last of the five frames turns the strip green: the picture must be of that frame.
    script_->steps = {[] {}, [] {}, [] {}, [] {}, [this] { strip_->setColor(kGreen); }};

    // Zero is the loop's result for a normal end, here after the five frames asked for.
    ASSERT_EQ(engine::WindowLoop::run(5, engine::WindowLoop::Clock::FixedStep), 0);

    // The platform must report the size of the window.
    EXPECT_EQ(engine::Platform::screenWidth(), kWindowWidth);
    EXPECT_EQ(engine::Platform::screenHeight(), kWindowHeight);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << "no screenshot: " << IMG_GetError();
    // As RGBA32 the bytes of a pixel come in the order red, green, blue, alpha, which the lambda
    // below reads.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, kWindowWidth);
    EXPECT_EQ(shot->h, kWindowHeight);
    auto at = [&](int x, int row) {
        const auto* p = static_cast<const Uint8*>(shot->pixels) + row * shot->pitch + x * 4;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    auto bytes = [](Color c) {
        // Adding 0.5 rounds to the nearest step, so 0.1 becomes 25.5 and then 26. The comparison
        // below is exact, so cutting off the fraction instead would make it fail.
        return std::vector<int>{static_cast<int>(c.r * 255 + 0.5f),
                                static_cast<int>(c.g * 255 + 0.5f),
                                static_cast<int>(c.b * 255 + 0.5f)};
    };
    // Ten rows above the bottom edge is well inside the strip's 60. Red here would mean that the
    // picture was taken from a frame before the last.
    EXPECT_EQ(at(10, kWindowHeight - 10), bytes(kGreen)) << "the strip, at the bottom";
    EXPECT_EQ(at(10, 10), bytes(engine::kScreenBackground)) << "the top of the screen";
    SDL_FreeSurface(shot);
}

TEST_F(RealWindow, AClickNearTheBottomOfTheWindowLandsNearTheBottomOfTheScreen) {
    auto* tappable = strip_->object().addComponent<Tappable>();
    script_->steps = {[] {
        // Window coordinates run down from the top: 10 pixels above the bottom edge.
        pushMouseButton(SDL_MOUSEBUTTONDOWN, 30, kWindowHeight - 10);
        // Released where it was pressed, which makes the pair a click.
        pushMouseButton(SDL_MOUSEBUTTONUP, 30, kWindowHeight - 10);
    }};

    // The events are pushed during the first frame, and the other two give the loop time to read
    // them and deliver the click.
    ASSERT_EQ(engine::WindowLoop::run(3, engine::WindowLoop::Clock::FixedStep), 0);

    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(tappable->downs.size(), 1u);
    // The window's y 1160 counted from the top becomes 1170 - 1160 = 10 counted from the bottom,
    // while x stays as it is.
    EXPECT_EQ(tappable->downs[0], (Vec2{30, 10}));
    EXPECT_EQ(tappable->clicks.size(), 1u);
}

TEST_F(RealWindow, LosingFocusPausesTheGameAndClosingEndsIt) {
    script_->steps = {[] {
                          // Focus is lost twice in a row, but the list expected below holds a
                          // single true: a second loss must not pause the game again.
                          pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
                          pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
                      },
                      [] { pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); },
                      [] {
                          SDL_Event quit{};
                          quit.type = SDL_QUIT;
                          SDL_PushEvent(&quit);
                      }};

    // Would run for a minute at 60 frames a second if closing did not end it.
    ASSERT_EQ(engine::WindowLoop::run(3600, engine::WindowLoop::Clock::FixedStep), 0);

    EXPECT_EQ(script_->pauses, (std::vector<bool>{true, false}));
    // The script asks to quit in its third frame, so the count stays far below the 3600 allowed,
    // with a few frames to spare for the event to be read.
    EXPECT_LT(engine::Time::frameCount(), 10);
}

TEST_F(RealWindow, OnTheFixedStepASlowFrameStillAdvancesTheClockByOneStep) {
    std::vector<double> deltas;
    // Captures the list by reference, which works because run returns before either goes out of
    // scope.
    auto record = [&] { deltas.push_back(engine::Time::deltaTime()); };
    // The second frame takes far longer than a step, as frames do on a loaded machine.
    script_->steps = {record,
                      [&] {
                          record();
                          // If the clock followed real time, the next recorded step would hold at
                          // least these 120 milliseconds.
                          SDL_Delay(120);
                      },
                      record, record};

    ASSERT_EQ(engine::WindowLoop::run(4, engine::WindowLoop::Clock::FixedStep), 0);

    // The comparison is exact: all four steps must be one over the target rate, the one after the
    // delay included.
    EXPECT_EQ(deltas, std::vector<double>(4, 1.0 / engine::Time::targetFrameRate()));
}

TEST_F(RealWindow, TypingGoesToTheFocusedFieldWhileTextInputIsOnForIt) {
    auto* field = Object::create("field", canvas_)->addComponent<engine::InputField>();
    std::vector<bool> textInputOn;
    std::vector<std::string> compositions;
    // Asks SDL itself whether text input is on, and not the field.
    auto record = [&] { textInputOn.push_back(SDL_IsTextInputActive() == SDL_TRUE); };
    script_->steps = {[&] {
                          // The field is activated before the text is pushed, so it has the focus
                          // by the time the loop reads the event. The composition is then checked
                          // in the next step.
                          field->activate();
                          pushText(SDL_TEXTEDITING, "ni");
                      },
                      [&] {
                          record();
                          compositions.push_back(field->composition());
                          // The three events must be handled in the order they are pushed.
                          // Backspace takes the last character off the first text and leaves 你,
                          // and 们 then follows it. The removal has to go by characters and not by
                          // bytes, as each of these takes three bytes in UTF-8.
                          pushText(SDL_TEXTINPUT, "你好");
                          pushKey(SDLK_BACKSPACE);
                          pushText(SDL_TEXTINPUT, "们");
                      },
                      [&] { field->deactivate(); },
                      [&] {
                          record();
                          // Pushed after the field has given up the focus, so this word must not
                          // appear in its text.
                          pushText(SDL_TEXTINPUT, "lost");
                      }};

    // Four steps in six frames: the last two give the loop a chance to read the final text, so
    // that its absence from the field means something.
    ASSERT_EQ(engine::WindowLoop::run(6, engine::WindowLoop::Clock::FixedStep), 0);

    EXPECT_EQ(compositions, (std::vector<std::string>{"ni"}));
    EXPECT_EQ(field->text(), "你们");
    EXPECT_EQ(textInputOn, (std::vector<bool>{true, false}));
}

// Does not use the RealWindow fixture, which would start a display and point SDL at it.
TEST(NoDisplay, SaysSoAndFails) {
    testing_support::HeadlessApp app;
    // The variables may still be set by earlier tests in this process or by the shell that started
    // it.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");  // SDL would fall back to a driver that shows nothing

    ::testing::internal::CaptureStderr();
    // With no display the loop has to return a code other than zero, and the message on stderr has
    // to point to the headless option as well.
    const int code = engine::WindowLoop::run(1, engine::WindowLoop::Clock::FixedStep);
    const std::string said = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(code, 0);
    EXPECT_NE(said.find("cannot open a window"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
}

}  // namespace

TEST_F(RealWindow, DrawsChineseAndPhoneticTextInTheLabelsRectangle) {
    // Kept beside the build's package folder for a reviewer to look at.
    const char* outputDir = std::getenv("QUILLMERE_TEST_OUTPUT_DIR");
    // The variable chooses the folder if it is set; otherwise the picture goes into test-output
    // next to the package folder.
    const auto folder = outputDir != nullptr
                            ? std::filesystem::path(outputDir)
                            : engine::Platform::packageDir().parent_path() / "test-output";
    std::filesystem::create_directories(folder);
    const auto path = folder / "window_chinese_label.png";
    setenv("QUILLMERE_SCREENSHOT", path.c_str(), 1);
    Object* text = Object::create("text", canvas_);
    auto& rect = engine::RectTransform::of(*text);
    // Anchored and pivoted at the top-left corner, with y counted upwards, (20, -20) puts the
    // label 20 pixels in from the left and top. It covers x 20 to 520 and rows 20 to 220.
    rect.setAnchors({0, 1}, {0, 1});
    rect.setPivot({0, 1});
    rect.setSize({500, 200});
    rect.setAnchoredPosition({20, -20});
    auto* label = text->addComponent<engine::Label>();
    // One line of plain Chinese, then one that changes both colour and font part of the way along,
    // so markup, phonetic signs and Chinese share a line.
    label->setText("學習時間到囉～\n<color=#1E5AA8>apple</color> <font=kk_font>[ˈæpḷ]</font> 蘋果");
    label->setFontSize(40);
    label->setColor({0, 0, 0, 1});

    ASSERT_EQ(engine::WindowLoop::run(3, engine::WindowLoop::Clock::FixedStep), 0);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << "no screenshot: " << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    // Counts the dark pixels in a box whose right and lower limits are not included.
    auto inkIn = [&](int x0, int y0, int x1, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
                // Dark means that the channels average less than 128. The blue of the word counts,
                // as 30 + 90 + 168 = 288 is below 384, and the light background does not.
                ink += (p[0] + p[1] + p[2]) < 3 * 128 ? 1 : 0;
            }
        }
        return ink;
    };
    // Lower bounds, because the exact number of dark pixels depends on the fonts and on how their
    // edges are smoothed.
    EXPECT_GT(inkIn(20, 20, 520, 75), 1500) << "the Chinese line (rows are from the top)";
    EXPECT_GT(inkIn(20, 75, 520, 140), 800) << "the word, its phonetics and meaning";
    // The label ends at row 220 and the red strip begins only at row 1110, so these rows must be
    // bare background.
    EXPECT_EQ(inkIn(20, 300, 520, 400), 0) << "nothing below the label";
    SDL_FreeSurface(shot);
}

// On the GPU a whitened picture shares a texture with its silhouette, so that sprites in a row,
// flashing or not, go down together: each must still show its own part of that texture.
TEST_F(RealWindow, SpritesOfOnePictureFlashOrNotEachByItsOwn) {
    const auto package = app_.dataDir() / "package";
    std::filesystem::create_directories(package / "pictures");
    engine::Platform::setPackageDir(package);
    // Red above, transparent below.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect upper{0, 0, 8, 4};
    // Only the upper half is filled. SDL creates a surface with its pixels at zero, so the rest
    // has zero alpha.
    SDL_FillRect(picture, &upper, SDL_MapRGBA(picture->format, 204, 26, 38, 255));
    ASSERT_EQ(IMG_SavePNG(picture, (package / "pictures" / "half.png").c_str()), 0);
    SDL_FreeSurface(picture);

    Object* camera = Object::create("camera");
    camera->setLocalPosition({0, 0, -10});
    // 1170 pixels / (2 * 5 units) gives the 117.
    camera->addComponent<engine::WorldCamera>()->setOrthographicSize(5);  // 117 pixels a unit
    // Left to right: unflashed, whitened in full, half way; then unflashed again, after them.
    const float flashes[4] = {0, 1, 0.5f, 0};
    for (int i = 0; i < 4; ++i) {
        Object* unit = Object::create("unit");
        // The units stand at x -1.5, -0.5, 0.5 and 1.5. The first is 175.5 pixels left of the
        // middle at 270, which gives about 94, and y 2 is 234 pixels above the middle at 585,
        // which gives row 351.
        unit->setLocalPosition({-1.5f + static_cast<float>(i), 2, 0});
        auto* sprite = unit->addComponent<engine::SpriteRenderer>();
        sprite->setPicture("half");
        sprite->setColor({1, 1, 1, 1});
        // The last sprite is unflashed again after two that flash, so a texture part or flash left
        // over from the one before would show in it.
        sprite->setFlashAmount(flashes[i]);
    }
    const auto path = app_.dataDir() / "flash.png";
    setenv("QUILLMERE_SCREENSHOT", path.c_str(), 1);

    ASSERT_EQ(engine::WindowLoop::run(2, engine::WindowLoop::Clock::FixedStep), 0);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << "no screenshot: " << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    auto at = [&](int x, int row) {
        const auto* p = static_cast<const Uint8*>(shot->pixels) + row * shot->pitch + x * 4;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // Allows each channel to be three steps off. The loop follows want, so got must be at least as
    // long; both hold three channels here.
    auto near = [](const std::vector<int>& got, const std::vector<int>& want) {
        for (size_t i = 0; i < want.size(); ++i) {
            if (std::abs(got[i] - want[i]) > 3) {
                return false;
            }
        }
        return true;
    };
    const std::vector<int> red{204, 26, 38}, white{255, 255, 255};
    const std::vector<int> background{0xF4, 0xF1, 0xEA};
    // The mean of the picture's colour and white, to within a rounding step: (204 + 255) / 2 =
    // 229.5, (26 + 255) / 2 = 140.5 and (38 + 255) / 2 = 146.5.
    const std::vector<int> halfWay{230, 140, 146};
    const std::vector<int> expected[4] = {red, white, halfWay, red};
    // Centres 117 pixels apart from x 94; the red halves' middle is 29 rows above the centres'
    // row (351 from the top), the transparent halves' 29 below it; the sprites' tops 58 above it.
    for (int i = 0; i < 4; ++i) {
        const int x = 94 + 117 * i;
        EXPECT_TRUE(near(at(x, 322), expected[i])) << "the top of sprite " << i;
        // Background here shows that the flash leaves transparent pixels transparent, and that no
        // sprite shows the wrong half of the shared texture.
        EXPECT_TRUE(near(at(x, 380), background)) << "the transparent bottom of sprite " << i;
        // The sprites reach up to about row 292, so a quad that is too tall or too high would
        // colour row 284.
        EXPECT_TRUE(near(at(x, 284), background)) << "just above sprite " << i;
    }
    SDL_FreeSurface(shot);
}
