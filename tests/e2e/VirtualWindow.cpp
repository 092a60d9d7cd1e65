/*
 * Runs the real window loop for a number of frames and turns its last picture into something a
 * test can check. shapeWindow goes first when a size is wanted, as its component does the resizing
 * from inside the running loop. keepShot builds on drawAndKeep and judges the picture it returns.
 */
#include "tests/e2e/VirtualWindow.hpp"

#include <SDL.h>

#include <cctype>
#include <filesystem>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/WindowLoop.hpp"

namespace e2e_testing {
namespace {

class WindowShaper : public engine::Component {
public:
    int width = 0;
    int height = 0;

protected:
    void update() override {
        // The loop opens one window at a time, with a new id each run; its id is not known here.
        for (Uint32 id = 1; id < kWindowIds; ++id) {
            // Ids without a window give null and are passed over.
            if (SDL_Window* window = SDL_GetWindowFromID(id)) {
                int w = 0, h = 0;
                SDL_GetWindowSize(window, &w, &h);
                // Resizing only on a difference leaves a window that already fits alone, frame
                // after frame.
                if (w != width || h != height) {
                    SDL_SetWindowSize(window, width, height);
                }
            }
        }
    }

private:
    static constexpr Uint32 kWindowIds = 64;
};

}  // namespace

void shapeWindow(int width, int height) {
    engine::Object* o = engine::Object::create("WindowShaper");
    o->dontDestroyOnLoad();
    auto* shaper = o->addComponent<WindowShaper>();
    shaper->width = width;
    shaper->height = height;
}

Picture drawAndKeep(const std::string& name, long frames) {
    const auto path = testOutputDir() / (name + ".png");
    // A picture from an earlier run is removed first, so a run that keeps none returns null and
    // not the old file.
    std::filesystem::remove(path);
    setenv("QUILLMERE_SCREENSHOT", path.c_str(), 1);
    EXPECT_EQ(engine::WindowLoop::run(frames, engine::WindowLoop::Clock::FixedStep), 0);
    return loadPicture(path);
}

std::string windowSizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    std::string name = info.param.suffix;
    if (name.empty()) {
        return "Default";
    }
    name.erase(0, 1);
    // toupper needs a value in the unsigned char range, hence the inner cast.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void keepShot(const std::string& name, const WindowSize& window, long frames) {
    constexpr double kDrawnShare = 0.05;
    Picture shot = drawAndKeep(name + window.suffix, frames);
    ASSERT_TRUE(shot) << name;
    EXPECT_EQ(shot->w, window.width) << name;
    EXPECT_GT(shareOffBackdrop(*shot), kDrawnShare) << name << " is drawn";
}

}  // namespace e2e_testing
