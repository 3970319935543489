/*
 * Builds one texture out of the compressed bytes of two, without decoding them. Combine first
 * checks format, shape, data length and room, in that order, and returns null at the first check
 * that fails. Only then does it allocate the output and copy. The block size found for the first
 * texture serves all the size sums, which is why both must share a format.
 */
#include "framework/tools/TextureCombiner.h"

#include <algorithm>

#include "framework/log/LogUtil.h"

namespace tovrane {

namespace {

// Bytes per 4 x 4 block; 0 for formats the combiner does not take.
std::size_t BlockBytes(engine::TextureFormat format) {
    switch (format) {
        case engine::TextureFormat::PVRTC_RGB2:
        case engine::TextureFormat::PVRTC_RGBA2: return 4;
        case engine::TextureFormat::PVRTC_RGB4:
        case engine::TextureFormat::PVRTC_RGBA4: return 8;
        default: return 0;
    }
}

}  // namespace

std::shared_ptr<engine::Texture> TextureCombiner::Combine(const engine::Texture& a, const engine::Texture& b) {
    const std::size_t block = BlockBytes(a.format);
    if (block == 0 || b.format != a.format) {
        LogUtil::Log("Not supported.");
        return nullptr;
    }
    // Sizes must be positive before bytesOf casts them to an unsigned type, where a negative one
    // would turn huge.
    if (a.width != a.height || b.width != b.height || a.width <= 0 || b.width <= 0) {
        LogUtil::LogError("[TextureCombiner]Both textures must be square");
        return nullptr;
    }
    // With 8-byte blocks this is 128 * 128 * 8 = 131072 bytes.
    const std::size_t capacity = static_cast<std::size_t>(kSize / 4) * (kSize / 4) * block;
    auto bytesOf = [&](const engine::Texture& t) {
        const auto side = static_cast<std::size_t>(t.width / 4);
        return side * side * block;
    };
    const std::size_t sa = bytesOf(a);
    const std::size_t sb = bytesOf(b);
    // copy_n checks no bounds, so both sources must hold the bytes it will read.
    if (a.rawData.size() < sa || b.rawData.size() < sb) {
        LogUtil::LogError("[TextureCombiner]A texture holds less data than its size needs");
        return nullptr;
    }
    // With 8-byte blocks, sides of 256 and 128 need 3 * (32768 + 8192) = 122880 bytes and fit; two
    // of 256 need 196608 and do not.
    if (3 * (sa + sb) > capacity) {
        LogUtil::LogErrorFormat("[TextureCombiner]{0} bytes do not fit the {1}-byte output", 3 * (sa + sb), capacity);
        return nullptr;
    }
    auto out = std::make_shared<engine::Texture>();
    out->format = a.format;
    out->width = kSize;
    out->height = kSize;
    out->mipChain = false;
    // The zero fill stays in whatever the six copies leave uncovered.
    out->rawData.assign(capacity, 0);
    auto at = out->rawData.begin();
    // The write position carries over into the second loop. Source bytes past sa are not copied.
    for (int i = 0; i < 3; ++i) at = std::copy_n(a.rawData.begin(), sa, at);
    for (int i = 0; i < 3; ++i) at = std::copy_n(b.rawData.begin(), sb, at);
    // Uploaded without a mipmap chain and marked unreadable from the CPU; the stand-in texture keeps
    // the bytes so what was uploaded can be checked.
    out->isReadable = false;
    return out;
}

}  // namespace tovrane
