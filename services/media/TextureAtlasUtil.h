#pragma once
// Packs two square block-compressed textures of one format into a 512 x 512 atlas without mipmaps:
// the first (width a) at (0, 0), (0, a) and (a, 0); the second (width b) at (a, a), (a, a + b),
// (a + b, a) and (a + b, a + b).
#include <memory>

#include "platform/engine/Rendering.h"

namespace tovrane {

class TextureAtlasUtil {
public:
    static constexpr int kSize = 512;

    // An unsupported format logs "Not supported."; textures that would not fit the atlas (2a or
    // a + 2b over 512), widths that are not whole blocks, or raw data shorter than the width needs
    // log an error. All of these answer none.
    static std::shared_ptr<engine::Texture> Combine(const engine::Texture& first, const engine::Texture& second);
};

}  // namespace tovrane
