#pragma once
// Pictures by resource name as textures of one renderer: PNG files from the package's "pictures"
// folder, loaded on first use and kept as long as the library. On a GPU renderer a picture that is
// whitened shares one texture with its silhouette, so that a row of sprites, some of them flashing,
// is still drawn without changing textures.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class PictureLibrary {
public:
    /// Textures for the renderer, which must outlive the library.
    explicit PictureLibrary(SDL_Renderer* renderer);
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    /// Where a picture lies: its texture, and the part of it in texture coordinates (from the
    /// top left).
    struct Region {
        SDL_Texture* texture = nullptr;
        float left = 0, top = 0, right = 1, bottom = 1;
    };

    /// The picture, loaded on first use; no texture when there is no such picture, which is
    /// logged the first time only.
    Region picture(const std::string& name);
    /// The picture as a white silhouette (its transparency kept), made on first use; drawn over
    /// the picture it whitens it. After it is made, the picture may lie in another texture.
    Region silhouette(const std::string& name);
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

    struct Entry {
        TexturePtr texture;  // null for a picture that is missing
        Region picture;
        std::optional<Region> silhouette;
        TexturePtr silhouetteTexture;  // when it has one of its own
    };

    /// The file's pixels, logged and null when they cannot be read.
    static SDL_Surface* read(const std::string& name);
    TexturePtr upload(SDL_Surface* surface, const std::string& name) const;
    /// Puts the picture and its silhouette side by side into one texture.
    bool pair(const std::string& name, Entry& entry);

    SDL_Renderer* renderer_;
    bool pairs_;
    std::unordered_map<std::string, Entry> entries_;
    // Textures replaced by pairs, kept as long as the library: what was drawn from them this frame
    // may not be on the screen yet.
    std::vector<TexturePtr> retired_;
};

}  // namespace engine
