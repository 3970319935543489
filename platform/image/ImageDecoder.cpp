/*
 * Turns PNG or JPEG bytes in memory into an SDL surface, and that surface into a tightly packed
 * RGBA texture. The stated kind and size are read first, so they pick the decoder and settle the
 * pixel limit, and the decoded surface must then agree with them. A failure comes back as null
 * with its reason in the optional error string, which success leaves untouched.
 */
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

SDL_Surface* DecodeSurface(std::string_view bytes, std::string* error) {
    auto refuse = [error](std::string why) -> SDL_Surface* {
        Refuse(error, std::move(why));
        return nullptr;
    };
    // The size is handed to SDL as an int below, so a larger one would not survive the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return refuse("no picture data");
    const auto header = engine::WebRequest::ReadPictureHeader(bytes);
    if (!header) return refuse("not a PNG or JPEG picture");
    // Widened before multiplying, since 65535 x 65535 overflows an int. 4096 x 4096 still passes;
    // 4097 x 4096 is refused.
    if (static_cast<std::size_t>(header->width) * static_cast<std::size_t>(header->height) > kMaxPixels)
        return refuse("picture too large");
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) return refuse(SDL_GetError());
    // The decoder of the kind the header showed, never one picked by SDL2_image's own sniffing.
    SDL_Surface* decoded = header->png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source);
    // The loaders leave the stream open, so it is closed here for success and failure alike.
    SDL_RWclose(source);
    if (decoded == nullptr) return refuse(std::string("not a readable picture: ") + IMG_GetError());
    if (decoded->w != header->width || decoded->h != header->height) {
        SDL_FreeSurface(decoded);
        return refuse("picture size differs from its header");
    }
    return decoded;
}

std::shared_ptr<engine::Texture> DecodeRgba(std::string_view bytes, std::string name, std::string* error) {
    // Owns the raw surface from here on, so each return below frees it.
    Surface decoded(DecodeSurface(bytes, error));
    if (!decoded) return nullptr;
    const int width = decoded->w;
    const int height = decoded->h;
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
    // Copied row by row because the surface's pitch may exceed the packed row. At width 100 a row
    // is 400 bytes, so y = 2 lands at byte 800.
    for (int y = 0; y < height; ++y) {
        std::memcpy(texture->rawData.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * y, row);
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return texture;
}

}  // namespace tovrane::image
