/*
 * Loads asset pictures into textures and keeps them, with grey copies made on request, until the
 * cache is destroyed. Find resolves a path to a file, decodes it and uploads it; Gray starts from
 * an image Find returned and uses its file as the key. Both add their map entry before doing the
 * work, so a failure leaves an entry without a texture that answers null from then on. Returned
 * pointers stay valid as the maps grow, because unordered_map does not move its elements.
 */
#include "platform/render/ImageCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "platform/engine/Files.h"
#include "platform/image/ImageDecoder.h"
#include "platform/render/RenderLog.h"

namespace tovrane::render {

namespace fs = std::filesystem;

namespace {

// Through the checked decoder: an asset file (a downloaded one too) is a PNG or JPEG of a bounded
// size, whatever its name says.
SDL_Surface* LoadSurface(const fs::path& file, std::string* why) {
    const auto bytes = engine::Files::ReadFile(file);
    if (!bytes) {
        if (why != nullptr) *why = "cannot be read";
        return nullptr;
    }
    return image::DecodeSurface(*bytes, why);
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer) : renderer_(renderer) { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// The renderer must still exist here, since SDL_DestroyRenderer frees the textures made with it.
ImageCache::~ImageCache() {
    for (auto* map : {&images_, &grays_}) {
        for (auto& [path, image] : *map) {
            if (image.texture != nullptr) SDL_DestroyTexture(image.texture);
        }
    }
    IMG_Quit();
}

const Image* ImageCache::Find(const std::string& root, std::string_view assetPath) {
    std::string& key = key_;
    key.assign(root);
    // The separator keeps root "a" with path "bc" apart from root "ab" with path "c".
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
            // The ending is appended, not swapped in: "hero.v2" counts as having an extension, but
            // when no such file exists "hero.v2.png" is tried.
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
    std::string why;
    SDL_Surface* surface = LoadSurface(file, &why);
    if (surface == nullptr) {
        LogError("Image file unreadable: " + file.string() + " (" + why + ")");
        return nullptr;
    }
    image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    image.width = surface->w;
    image.height = surface->h;
    image.file = file.string();
    SDL_FreeSurface(surface);
    if (image.texture == nullptr) {
        LogError("Image could not become a texture: " + file.string() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return &image;
}

const Image* ImageCache::Gray(const Image& image) {
    if (auto it = grays_.find(image.file); it != grays_.end()) return it->second.texture ? &it->second : nullptr;
    Image& gray = grays_[image.file];
    // The file is decoded again because the cache keeps textures, not pixels. No reason is asked
    // for, so a failure here is silent.
    SDL_Surface* loaded = LoadSurface(image.file, nullptr);
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (surface == nullptr) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, in bytes, as a row may be padded beyond its width times four.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];
            // The weights add up to 256, so the shift by 8 keeps white at 255. Pure red gives 255
            // * 77 >> 8 = 76, and alpha is kept as it was.
            const Uint32 l = (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
            row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(surface);
    gray = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, image.file};
    SDL_FreeSurface(surface);
    if (gray.texture) SDL_SetTextureBlendMode(gray.texture, SDL_BLENDMODE_BLEND);
    return gray.texture ? &gray : nullptr;
}

}  // namespace tovrane::render
