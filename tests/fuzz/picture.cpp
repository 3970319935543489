// Downloaded pictures: any bytes either decode to a texture whose pixels fill its size, or are
// refused; nothing crashes, nothing huge is allocated, and only PNG or JPEG ever decodes.
#include <cstdlib>

#include "platform/engine/WebRequest.h"
#include "platform/image/ImageDecoder.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = fuzz::AsText(data, size);
    std::string error;
    const auto texture = image::DecodeRgba(bytes, "fuzz", &error);
    if (texture) {
        const std::size_t pixels = static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height);
        if (pixels == 0 || pixels > image::kMaxPixels || texture->rawData.size() != pixels * 4) std::abort();
        if (!engine::WebRequest::ReadPictureHeader(bytes)) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
