#include "platform/render/ImageCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "platform/engine/Files.h"
#include "platform/render/RenderLog.h"

namespace tovrane::render {

namespace fs = std::filesystem;

ImageCache::ImageCache(SDL_Renderer* renderer) : renderer_(renderer) { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

ImageCache::~ImageCache() {
    for (auto& [path, image] : images_) {
        if (image.texture != nullptr) SDL_DestroyTexture(image.texture);
    }
    IMG_Quit();
}

const Image* ImageCache::Find(const std::string& root, std::string_view assetPath) {
    std::string key = root;
    key += '\n';
    key += assetPath;
    if (auto it = images_.find(key); it != images_.end()) return it->second.texture ? &it->second : nullptr;
    Image& image = images_[key];

    if (assetPath.empty() || !engine::Files::IsSafeRelative(assetPath)) {
        LogError("Image path refused: \"" + std::string(assetPath) + "\"");
        return nullptr;
    }
    const fs::path base = fs::path(root) / fs::path(assetPath);
    fs::path file;
    std::error_code ec;
    if (base.has_extension() && fs::is_regular_file(base, ec)) {
        file = base;
    } else {
        for (const char* ext : {".png", ".jpg", ".jpeg"}) {
            fs::path candidate = base;
            candidate += ext;
            if (fs::is_regular_file(candidate, ec)) {
                file = candidate;
                break;
            }
        }
    }
    if (file.empty()) {
        LogError("Image file missing: " + base.string() + " (.png, .jpg)");
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (surface == nullptr) {
        LogError("Image file unreadable: " + file.string() + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    image.width = surface->w;
    image.height = surface->h;
    SDL_FreeSurface(surface);
    if (image.texture == nullptr) {
        LogError("Image could not become a texture: " + file.string() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return &image;
}

}  // namespace tovrane::render
