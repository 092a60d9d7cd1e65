#include "engine/WindowLoop.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/Notifications.hpp"
#include "engine/Platform.hpp"
#include "engine/Preferences.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioService.hpp"
#include "engine/render/FrameSignature.hpp"
#include "engine/render/SceneDrawing.hpp"
#include "engine/render/SdlPainter.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// A portrait phone shape that fits most desktop screens.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 1170;
// Share of the display's usable height the window may take, leaving room for its frame.
constexpr float kMostOfDisplayHeight = 0.92f;
constexpr int kMinimumWindowSide = 240;
// A frame never counts for more than this, so a stall (a dragged window, a debugger) does not
// replay seconds of fixed steps at once.
constexpr double kLongestFrame = 1.0 / 3.0;
// The mouse is one pointer; fingers take the ids from 0 up, as on a phone.
constexpr int kMousePointer = -1;

void sayNoWindow(const char* reason) {
    std::fprintf(stderr,
                 "quillmere: cannot open a window (%s).\n"
                 "Run it on a desktop, under Xvfb, or with --headless.\n",
                 reason);
}

// Without a display SDL falls back to drivers that show nothing, which is no window to play in
// unless someone asked for one of them by name.
bool showsNothing(const char* driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked != nullptr && *asked != '\0') {
        return false;
    }
    const std::string name = driver != nullptr ? driver : "";
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

// Typed text, the composition of an input method and the editing keys go to the focused field.
void sendToInputField(const SDL_Event& event) {
    if (event.type == SDL_TEXTEDITING_EXT) {
        // A long composition comes in memory of its own, to be given back whoever takes it.
        if (InputField::focused() != nullptr) {
            InputField::receiveComposition(event.editExt.text);
        }
        SDL_free(event.editExt.text);
        return;
    }
    if (InputField::focused() == nullptr) {
        return;
    }
    if (event.type == SDL_TEXTINPUT) {
        InputField::receiveText(event.text.text);
    } else if (event.type == SDL_TEXTEDITING) {
        InputField::receiveComposition(event.edit.text);
    } else if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
            case SDLK_BACKSPACE:
                InputField::receiveKey(InputField::Key::Backspace);
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                InputField::receiveKey(InputField::Key::Enter);
                break;
            default:
                break;
        }
    }
}

// Turns SDL's events, in window coordinates from the top left, into the game's: screen pixels
// from the bottom left.
class InputRouter {
public:
    InputRouter(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window), renderer_(renderer) {}

    /// Reads the window's size in points and in pixels (they differ on high-density screens).
    void measure() {
        SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
        SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_);
    }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    /// Whether the window asked to be drawn again since the last call (shown, uncovered).
    bool takeRedrawRequest() { return std::exchange(redrawAsked_, false); }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                World::instance().requestQuit();
                break;
            case SDL_WINDOWEVENT:
                handleWindow(event.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events of their own.
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT) {
                    const Vec2 at = fromWindow(event.button.x, event.button.y);
                    if (event.type == SDL_MOUSEBUTTONDOWN) {
                        events().pointerDown(kMousePointer, at);
                    } else {
                        events().pointerUp(kMousePointer, at);
                    }
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    events().pointerMove(kMousePointer, fromWindow(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEWHEEL: {
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                events().scroll(fromWindow(event.wheel.mouseX, event.wheel.mouseY),
                                {event.wheel.preciseX * flip, event.wheel.preciseY * flip});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                handleFinger(event.type, event.tfinger);
                break;
            case SDL_TEXTINPUT:
            case SDL_TEXTEDITING:
            case SDL_TEXTEDITING_EXT:
            case SDL_KEYDOWN:
                sendToInputField(event);
                break;
            default:
                break;
        }
    }

    /// Text input (and the input method) is on while a field has focus, with the input
    /// method's window placed by that field.
    void followFocusedField() {
        InputField* field = InputField::focused();
        if (field == nullptr) {
            if (SDL_IsTextInputActive() == SDL_TRUE) {
                SDL_StopTextInput();
            }
            typingInto_.reset();
            return;
        }
        if (typingInto_.get() == field && SDL_IsTextInputActive() == SDL_TRUE) {
            return;
        }
        typingInto_ = field;
        const Rect r = RectTransform::of(field->object()).worldRect();
        const Vec2 topLeft = toWindow({r.x, r.yMax()});
        const Vec2 bottomRight = toWindow({r.xMax(), r.y});
        SDL_Rect area{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                      static_cast<int>(bottomRight.x - topLeft.x),
                      static_cast<int>(bottomRight.y - topLeft.y)};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }

private:
    static EventSystem& events() { return EventSystem::current(); }

    Vec2 pixelsPerPoint() const {
        return {windowWidth_ > 0 ? static_cast<float>(pixelWidth_) / windowWidth_ : 1,
                windowHeight_ > 0 ? static_cast<float>(pixelHeight_) / windowHeight_ : 1};
    }

    Vec2 fromWindow(float x, float y) const {
        const Vec2 scale = pixelsPerPoint();
        return {x * scale.x, static_cast<float>(pixelHeight_) - y * scale.y};
    }

    Vec2 toWindow(Vec2 screen) const {
        const Vec2 scale = pixelsPerPoint();
        return {screen.x / scale.x, (static_cast<float>(pixelHeight_) - screen.y) / scale.y};
    }

    void handleWindow(const SDL_WindowEvent& window) {
        switch (window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                World::instance().requestQuit();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                measure();
                redrawAsked_ = true;
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
                redrawAsked_ = true;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (!paused_) {
                    paused_ = true;
                    // A press in flight would never see its release.
                    events().cancelAll();
                    fingers_.clear();
                    World::instance().applicationPause(true);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (paused_) {
                    paused_ = false;
                    World::instance().applicationPause(false);
                }
                break;
            default:
                break;
        }
    }

    void handleFinger(Uint32 type, const SDL_TouchFingerEvent& finger) {
        // Finger positions run from 0 to 1 across the window.
        const Vec2 at{finger.x * static_cast<float>(pixelWidth_),
                      (1 - finger.y) * static_cast<float>(pixelHeight_)};
        if (type == SDL_FINGERDOWN) {
            int id = 0;
            while (std::any_of(fingers_.begin(), fingers_.end(),
                               [id](const auto& entry) { return entry.second == id; })) {
                ++id;
            }
            fingers_[finger.fingerId] = id;
            events().pointerDown(id, at);
            return;
        }
        auto it = fingers_.find(finger.fingerId);
        if (it == fingers_.end()) {
            return;
        }
        if (type == SDL_FINGERMOTION) {
            events().pointerMove(it->second, at);
        } else {
            events().pointerUp(it->second, at);
            fingers_.erase(it);
        }
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    int windowWidth_ = 0, windowHeight_ = 0;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    bool paused_ = false;
    bool redrawAsked_ = true;
    std::map<SDL_FingerID, int> fingers_;  // SDL's finger to the pointer id it was given
    Handle<InputField> typingInto_;
};

std::optional<std::string> screenshotPath(long frames) {
    const char* path = std::getenv("QUILLMERE_SCREENSHOT");
    if (frames < 0 || path == nullptr || *path == '\0') {
        return std::nullopt;
    }
    return std::string(path);
}

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int WindowLoop::run(long frames, Clock clock) {
    // Touches stay touches: the game sees each finger once, not also as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHintWithPriority(SDL_HINT_RENDER_VSYNC, "1", SDL_HINT_DEFAULT);
    // Chinese compositions outgrow the short event; take them whole.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        sayNoWindow(SDL_GetError());
        return 1;
    }
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        sayNoWindow("no display found");
        return 1;
    }
    SDL_Rect usable{0, 0, kWindowWidth, kWindowHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float fit =
        std::min(1.0f, kMostOfDisplayHeight * static_cast<float>(usable.h) / kWindowHeight);
    SDL_Window* window = SDL_CreateWindow(
        "Quillmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(kWindowWidth * fit), static_cast<int>(kWindowHeight * fit),
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        sayNoWindow(SDL_GetError());
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    SDL_SetWindowMinimumSize(window, kMinimumWindowSide, kMinimumWindowSide);

    int exitCode = 0;
    {
        SdlPainter painter(renderer);
        InputRouter input(window, renderer);
        const auto screenshot = screenshotPath(frames);
        World& world = World::instance();
        double frameStart = secondsNow() - 1.0 / Time::targetFrameRate();
        double deadline = secondsNow();
        std::optional<std::uint64_t> shown;  // the signature of what the window shows
        for (long i = 0; (frames < 0 || i < frames) && !world.quitRequested(); ++i) {
            input.measure();
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                input.handle(event);
            }
            // The window's shape is the screen's: its orientation follows width and height.
            if (input.pixelWidth() > 0 && input.pixelHeight() > 0) {
                Platform::setScreenSize(input.pixelWidth(), input.pixelHeight());
            }

            const double now = secondsNow();
            world.frame(clock == Clock::FixedStep ? 1.0 / Time::targetFrameRate()
                                                  : std::min(now - frameStart, kLongestFrame));
            frameStart = now;
            input.followFocusedField();

            // Drawing and presenting cost far more than a frame of the game: skip them while
            // the frame would draw what is already on the screen.
            FrameSignature signature(
                {static_cast<float>(input.pixelWidth()), static_cast<float>(input.pixelHeight())});
            drawScene(signature);
            const bool last = (frames >= 0 && i + 1 == frames) || world.quitRequested();
            if (input.takeRedrawRequest() || !shown || *shown != signature.value() || last) {
                painter.beginFrame(kScreenBackground);
                drawScene(painter);
                if (last && screenshot && !painter.screenshot(*screenshot)) {
                    exitCode = 1;
                }
                SDL_RenderPresent(renderer);
                shown = signature.value();
            }

            // Absolute deadlines, so that the rounding of each wait does not add up. Events that
            // come while waiting are taken at once, as the next frame's input.
            deadline = std::max(deadline + 1.0 / Time::targetFrameRate(), secondsNow());
            for (double wait = deadline - secondsNow(); wait > 0; wait = deadline - secondsNow()) {
                if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000.0))) != 0) {
                    input.handle(event);
                }
            }
        }
        world.applicationQuit();
        Preferences::flush();
        Notifications::flushRunning();
    }
    AudioService::shutdown();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return exitCode;
}

}  // namespace engine
