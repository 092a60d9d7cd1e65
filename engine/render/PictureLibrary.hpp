#pragma once
// Pictures by resource name as textures of one renderer: PNG files from the package's "pictures"
// folder, loaded on first use and kept as long as the library.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class PictureLibrary {
public:
    /// Textures for the renderer, which must outlive the library.
    explicit PictureLibrary(SDL_Renderer* renderer);
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    /// The picture's texture, loaded on first use; null when there is no such picture, which is
    /// logged the first time only.
    SDL_Texture* texture(const std::string& name);
    /// The picture as a white silhouette (its transparency kept), made on first use; drawn over
    /// the picture it whitens it.
    SDL_Texture* silhouette(const std::string& name);
    /// Forgets every texture and every miss, so that the next use reads the files again.
    void clear();

    /// The file a picture name stands for: Platform::packageDir()/pictures/NAME.png; empty for a
    /// name that would lead outside that folder.
    static std::filesystem::path fileFor(const std::string& name);

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

    TexturePtr load(const std::string& name, bool white) const;

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, TexturePtr> textures_;  // null for a picture that is missing
    std::unordered_map<std::string, TexturePtr> silhouettes_;
};

}  // namespace engine
