#pragma once
// Pictures from the assets folder as textures of one SDL renderer, read once per path. A missing or
// unreadable file is reported once with its path and answers none, so the caller draws a placeholder.
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace tovrane::render {

struct Image {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::string file;  // where it was read from
};

class ImageCache {
public:
    explicit ImageCache(SDL_Renderer* renderer);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // An asset path under root, with its extension or without (".png", ".jpg", ".jpeg" are tried).
    const Image* Find(const std::string& root, std::string_view assetPath);
    // The same picture without colour, made on first use; none when it cannot be.
    const Image* Gray(const Image& image);

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Image> images_;  // a failed path keeps an empty entry
    std::unordered_map<std::string, Image> grays_;   // by file
    // The key of the last look-up, kept so a frame's look-ups build no text.
    std::string key_;
};

}  // namespace tovrane::render
