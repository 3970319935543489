#pragma once
// Joins two square PVRTC textures of one format into a 512 x 512 texture: the first one's data
// three times, then the second one's three times, back to back.
#include <memory>

#include "platform/engine/Rendering.h"

namespace tovrane {

class TextureCombiner {
public:
    // Another format logs "Not supported."; textures that are not square, lack data or do not fit
    // the output log an error. All of these answer none.
    static std::shared_ptr<engine::Texture> Combine(const engine::Texture& a, const engine::Texture& b);

    static constexpr int kSize = 512;
};

}  // namespace tovrane
