/*
 * Loads kept screenshots and measures them by colour. loadPicture brings each picture to one
 * four-byte layout, which rgbAt relies on to pack a pixel as 0xRRGGBB. rgbOf packs an engine
 * colour the same way, so the two can be compared directly, and the share functions count such
 * values over all pixels.
 */
#include "tests/e2e/Screenshots.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/Platform.hpp"

namespace e2e_testing {

Picture loadPicture(const std::filesystem::path& path) {
    Picture loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::uint32_t rgbAt(const SDL_Surface& s, int x, int y) {
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its w * 4 bytes of
    // pixels.
    const auto* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
    return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

std::uint32_t rgbOf(engine::Color c) {
    // Adding 0.5 rounds to the nearest byte where the cast alone would cut off: 0.5 gives 127.5,
    // then 128.
    auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255 + 0.5f); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

double shareOffBackdrop(const SDL_Surface& s) {
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            ++counts[rgbAt(s, x, y)];
        }
    }
    int most = 0;
    for (const auto& [rgb, n] : counts) {
        most = std::max(most, n);
    }
    // With 100 pixels of which 95 share one colour, the result is 0.05.
    return 1.0 - static_cast<double>(most) / (s.w * s.h);
}

double shareDiffering(const SDL_Surface& a, const SDL_Surface& b) {
    int differ = 0;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            differ += rgbAt(a, x, y) != rgbAt(b, x, y) ? 1 : 0;
        }
    }
    return static_cast<double>(differ) / (a.w * a.h);
}

double shareOf(const SDL_Surface& s, std::uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            n += rgbAt(s, x, y) == rgb ? 1 : 0;
        }
    }
    return static_cast<double>(n) / (s.w * s.h);
}

std::filesystem::path testOutputDir() {
    const char* outputDir = std::getenv("QUILLMERE_TEST_OUTPUT_DIR");
    auto folder = outputDir != nullptr
                      ? std::filesystem::path(outputDir)
                      : engine::Platform::packageDir().parent_path() / "test-output";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace e2e_testing
