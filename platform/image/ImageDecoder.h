#pragma once
// Pictures from memory into pixels: PNG and JPEG only, the kinds the game's pictures are made in.
// The size a picture states is checked before a pixel is made, so a few bytes cannot ask for
// gigabytes, and no other decoder of SDL2_image ever sees outside bytes. Needs no window or
// display, so headless runs and tests decode the same way.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Rendering.h"

struct SDL_Surface;

namespace tovrane::image {

// A picture with more pixels than this is refused before it is decoded.
inline constexpr std::size_t kMaxPixels = std::size_t{4096} * 4096;

// The decoded picture as the decoder made it (the caller frees it with SDL_FreeSurface); null,
// with `error` set, for bytes that are not a PNG or JPEG picture or state more than kMaxPixels.
SDL_Surface* DecodeSurface(std::string_view bytes, std::string* error = nullptr);

// The picture as an RGBA32 texture named `name`, rows from the top; none, with `error` set, as
// DecodeSurface refuses.
std::shared_ptr<engine::Texture> DecodeRgba(std::string_view bytes, std::string name, std::string* error = nullptr);

}  // namespace tovrane::image
