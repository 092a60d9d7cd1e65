#pragma once
// The screenshots of the tests that run the real window: where they are kept, and the measures
// that tell a drawn page from an empty one.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Math.hpp"

namespace e2e_testing {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// A PNG as RGBA pixels, or null.
Picture loadPicture(const std::filesystem::path& path);

std::uint32_t rgbAt(const SDL_Surface& s, int x, int y);
std::uint32_t rgbOf(engine::Color c);

/// The share of pixels that are not the picture's most common colour: a page that drew only its
/// backdrop (or nothing) has next to none.
double shareOffBackdrop(const SDL_Surface& s);
/// The share of pixels that differ between two pictures of one size.
double shareDiffering(const SDL_Surface& a, const SDL_Surface& b);
/// The share of pixels of exactly that colour.
double shareOf(const SDL_Surface& s, std::uint32_t rgb);

/// QUILLMERE_TEST_OUTPUT_DIR, else test-output beside the package folder; created.
std::filesystem::path testOutputDir();

}  // namespace e2e_testing
