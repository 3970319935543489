#include "platform/image/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/engine/WebRequest.h"

namespace tovrane::image {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::shared_ptr<engine::Texture> Refuse(std::string* error, std::string why) {
    if (error != nullptr) *error = std::move(why);
    return nullptr;
}

}  // namespace

std::shared_ptr<engine::Texture> DecodeRgba(std::string_view bytes, std::string name, std::string* error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return Refuse(error, "no picture data");
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) return Refuse(error, SDL_GetError());
    // PNG and JPEG state their size up front: a small file that would unpack to gigabytes is
    // refused before it is decoded.
    if (const auto header = engine::WebRequest::DecodeTexture(bytes, {});
        header && static_cast<std::size_t>(header->width) * static_cast<std::size_t>(header->height) > kMaxPixels) {
        SDL_RWclose(source);
        return Refuse(error, "picture too large");
    }
    Surface decoded(IMG_Load_RW(source, 1));
    if (!decoded) return Refuse(error, std::string("not a readable picture: ") + IMG_GetError());
    const int width = decoded->w;
    const int height = decoded->h;
    if (width <= 0 || height <= 0 ||
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > kMaxPixels) {
        return Refuse(error, "picture too large");
    }
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return Refuse(error, SDL_GetError());
    auto texture = std::make_shared<engine::Texture>();
    texture->name = std::move(name);
    texture->format = engine::TextureFormat::RGBA32;
    texture->width = width;
    texture->height = height;
    texture->mipChain = false;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    texture->rawData.resize(row * static_cast<std::size_t>(height));
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    for (int y = 0; y < height; ++y) {
        std::memcpy(texture->rawData.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y, row);
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return texture;
}

}  // namespace tovrane::image
