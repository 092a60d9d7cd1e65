#include "engine/render/PictureLibrary.hpp"

#include <SDL.h>
#include <SDL_image.h>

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
            row[x] |= 0x00FFFFFF;
        }
    }
    return argb;
}

}  // namespace

void PictureLibrary::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

PictureLibrary::PictureLibrary(SDL_Renderer* renderer) : renderer_(renderer) {}

PictureLibrary::~PictureLibrary() = default;

std::filesystem::path PictureLibrary::fileFor(const std::string& name) {
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute()) {
        return {};
    }
    for (const auto& part : relative) {
        if (part == "..") {
            return {};
        }
    }
    return Platform::packageDir() / "pictures" / (name + ".png");
}

SDL_Texture* PictureLibrary::texture(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) {
        return it->second.get();
    }
    return textures_.emplace(name, load(name, false)).first->second.get();
}

SDL_Texture* PictureLibrary::silhouette(const std::string& name) {
    if (auto it = silhouettes_.find(name); it != silhouettes_.end()) {
        return it->second.get();
    }
    // A missing picture was logged when its texture was asked for; it has no silhouette either.
    TexturePtr white = texture(name) != nullptr ? load(name, true) : nullptr;
    return silhouettes_.emplace(name, std::move(white)).first->second.get();
}

void PictureLibrary::clear() {
    textures_.clear();
    silhouettes_.clear();
}

PictureLibrary::TexturePtr PictureLibrary::load(const std::string& name, bool white) const {
    const auto file = fileFor(name);
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) {
        Log::error("picture not found: " + name);
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        Log::error("cannot read picture " + name + ": " + IMG_GetError());
        return nullptr;
    }
    if (white) {
        SDL_Surface* silhouette = whitened(surface);
        SDL_FreeSurface(surface);
        surface = silhouette;
        if (surface == nullptr) {
            Log::error("cannot whiten picture " + name + ": " + SDL_GetError());
            return nullptr;
        }
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::error("cannot read picture " + name + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Pictures are stretched over quads of any size; smooth them rather than show the texels.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine
