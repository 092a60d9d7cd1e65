/*
 * Turns picture names into textures and keeps the outcome of each lookup, failures included, in a
 * map keyed by name. A lookup goes from name to file path to surface to texture; surfaces live
 * only as long as a step needs their pixels, so making a silhouette reads the file again. The
 * silhouette is either packed beside the picture in one texture or uploaded as a second one.
 * Packing changes the picture's own region, so callers that need both ask for the silhouette
 * first.
 */
#include "engine/render/PictureLibrary.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/Platform.hpp"

namespace engine {
namespace {

/// The surface in ARGB with every colour white and the alpha kept; null when it cannot be made.
SDL_Surface* whitened(SDL_Surface* surface) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            // Sets the three colour bytes and leaves the top byte, the alpha: 0x80402010 becomes
            // 0x80FFFFFF.
            row[x] |= 0x00FFFFFF;
        }
    }
    return argb;
}

}  // namespace

void PictureLibrary::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

PictureLibrary::PictureLibrary(SDL_Renderer* renderer) : renderer_(renderer) {
    // The software renderer changes textures at no cost, and draws a textured rectangle from
    // whole texels of its own.
    SDL_RendererInfo info{};
    // A failed query also turns pairing off, and silhouettes then get textures of their own.
    pairs_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

PictureLibrary::~PictureLibrary() = default;

std::filesystem::path PictureLibrary::fileFor(const std::string& name) {
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) {
        return {};
    }
    // The check is on the text alone, so "a/../b" is refused too, while "ui/star" gives
    // pictures/ui/star.png.
    for (const auto& part : relative) {
        if (part == "..") {
            return {};
        }
    }
    return Platform::packageDir() / "pictures" / (name + ".png");
}

PictureLibrary::Region PictureLibrary::picture(const std::string& name) {
    if (auto it = entries_.find(name); it != entries_.end()) {
        return it->second.picture;
    }
    Entry entry;
    SDL_Surface* surface = read(name);
    if (surface != nullptr) {
        entry.texture = upload(surface, name);
        SDL_FreeSurface(surface);
    }
    // The bare pointer stays right when the entry moves into the map, since moving a unique_ptr
    // does not move the texture. For a miss it is null, and the stored entry keeps later calls
    // from reading the disk again.
    entry.picture.texture = entry.texture.get();
    return entries_.emplace(name, std::move(entry)).first->second.picture;
}

PictureLibrary::Region PictureLibrary::silhouette(const std::string& name) {
    // Makes sure the entry exists, so that at() below cannot throw.
    picture(name);
    Entry& entry = entries_.at(name);
    if (entry.silhouette) {
        return *entry.silhouette;
    }
    // A missing picture was logged when it was first asked for; it has no silhouette either.
    entry.silhouette.emplace();
    // A pair that succeeds has already filled in both regions. One that fails leaves the entry as
    // it was, and the silhouette is tried as a separate texture.
    if (!entry.texture || (pairs_ && pair(name, entry))) {
        return *entry.silhouette;
    }
    if (SDL_Surface* surface = read(name)) {
        SDL_Surface* white = whitened(surface);
        SDL_FreeSurface(surface);
        if (white == nullptr) {
            Log::error("cannot whiten picture " + name + ": " + SDL_GetError());
        } else {
            entry.silhouetteTexture = upload(white, name);
            SDL_FreeSurface(white);
        }
    }
    // Null after a failure, which is remembered: later calls return this region without another
    // try.
    entry.silhouette->texture = entry.silhouetteTexture.get();
    return *entry.silhouette;
}

void PictureLibrary::clear() {
    // Destroys the textures at once, so regions handed out before must not be drawn any more.
    entries_.clear();
    retired_.clear();
}

// The caller owns the surface and must free it.
SDL_Surface* PictureLibrary::read(const std::string& name) {
    const auto file = fileFor(name);
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) {
        Log::error("picture not found: " + name);
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        Log::error("cannot read picture " + name + ": " + IMG_GetError());
    }
    return surface;
}

PictureLibrary::TexturePtr PictureLibrary::upload(SDL_Surface* surface,
                                                  const std::string& name) const {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
    if (!texture) {
        Log::error("cannot read picture " + name + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Pictures are stretched over quads of any size; smooth them rather than show the texels.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

bool PictureLibrary::pair(const std::string& name, Entry& entry) {
    SDL_Surface* surface = read(name);
    SDL_Surface* argb = surface != nullptr
                            ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)
                            : nullptr;
    SDL_FreeSurface(surface);
    if (argb == nullptr) {
        return false;
    }
    // Each copy has a border of its own edge pixels, so that smoothing at its edges reads what
    // it would read from a texture of its own.
    const int w = argb->w, h = argb->h;
    // Two copies side by side, each a pixel larger on every side: a 10 by 6 picture needs 24 by 8.
    SDL_Surface* both =
        SDL_CreateRGBSurfaceWithFormat(0, 2 * (w + 2), h + 2, 32, SDL_PIXELFORMAT_ARGB8888);
    if (both == nullptr) {
        SDL_FreeSurface(argb);
        return false;
    }
    auto source = [argb, w, h](int x, int y) {
        // Coordinates from -1 to w fall back to the nearest edge pixel, which fills the border.
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                               static_cast<size_t>(y) * argb->pitch)[x];
    };
    for (int y = 0; y < h + 2; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(both->pixels) +
                                              static_cast<size_t>(y) * both->pitch);
        for (int x = 0; x < w + 2; ++x) {
            const Uint32 pixel = source(x - 1, y - 1);
            row[x] = pixel;
            row[w + 2 + x] = pixel | 0x00FFFFFF;
        }
    }
    SDL_FreeSurface(argb);
    TexturePtr texture = upload(both, name);
    SDL_FreeSurface(both);
    if (!texture) {
        return false;
    }
    const auto across = static_cast<float>(2 * (w + 2));
    const auto down = static_cast<float>(h + 2);
    // The regions leave the borders out. For 10 by 6, the picture spans 1/24 to 11/24 across, the
    // silhouette 13/24 to 23/24, and both 1/8 to 7/8 down.
    const float top = 1 / down, bottom = static_cast<float>(h + 1) / down;
    entry.picture = {texture.get(), 1 / across, top, static_cast<float>(w + 1) / across, bottom};
    entry.silhouette = Region{texture.get(), static_cast<float>(w + 3) / across, top,
                              static_cast<float>(2 * w + 3) / across, bottom};
    // Set aside before the assignment below, which would otherwise destroy the old texture.
    retired_.push_back(std::move(entry.texture));
    entry.texture = std::move(texture);
    return true;
}

}  // namespace engine
