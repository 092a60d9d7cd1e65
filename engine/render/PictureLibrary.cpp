#include "engine/render/PictureLibrary.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.hpp"
#include "engine/Platform.hpp"

namespace engine {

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
    return textures_.emplace(name, load(name)).first->second.get();
}

void PictureLibrary::clear() {
    textures_.clear();
}

PictureLibrary::TexturePtr PictureLibrary::load(const std::string& name) const {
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
