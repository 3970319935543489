#pragma once
// Pictures from memory (PNG, JPEG and the other kinds SDL2_image reads) into RGBA pixels. Needs no
// window or display, so headless runs and tests decode the same way.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Rendering.h"

namespace tovrane::image {

// A picture with more pixels than this is refused before it is decoded.
inline constexpr std::size_t kMaxPixels = std::size_t{4096} * 4096;

// The picture as an RGBA32 texture named `name`, rows from the top; none, with `error` set, for
// bytes that are not a picture this decoder reads or one larger than kMaxPixels.
std::shared_ptr<engine::Texture> DecodeRgba(std::string_view bytes, std::string name, std::string* error = nullptr);

}  // namespace tovrane::image
