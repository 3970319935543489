#include "services/media/TextureAtlasUtil.h"

#include <algorithm>
#include <cstddef>

#include "framework/log/LogUtil.h"

namespace tovrane {

namespace {

// Bytes per 4 x 4 block; 0 for formats the atlas does not take.
std::size_t BlockBytes(engine::TextureFormat format) {
    switch (format) {
        case engine::TextureFormat::DXT1:
        case engine::TextureFormat::ETC_RGB4:
        case engine::TextureFormat::ETC2_RGB: return 8;
        case engine::TextureFormat::DXT5:
        case engine::TextureFormat::ETC2_RGBA8:
        case engine::TextureFormat::ASTC_RGB_4x4:
        case engine::TextureFormat::ASTC_RGBA_4x4: return 16;
        default: return 0;
    }
}

void CopyTo(const engine::Texture& source, int x, int y, std::size_t blockBytes, std::vector<std::uint8_t>& atlas) {
    const auto blocksPerRow = static_cast<std::size_t>(source.width / 4);
    const std::size_t rowBytes = blocksPerRow * blockBytes;
    constexpr auto atlasBlocksPerRow = static_cast<std::size_t>(TextureAtlasUtil::kSize / 4);
    for (std::size_t i = 0; i < blocksPerRow; ++i) {
        const std::size_t block = static_cast<std::size_t>(x / 4) + atlasBlocksPerRow * (static_cast<std::size_t>(y / 4) + i);
        std::copy_n(source.rawData.begin() + static_cast<std::ptrdiff_t>(i * rowBytes), rowBytes,
                    atlas.begin() + static_cast<std::ptrdiff_t>(block * blockBytes));
    }
}

}  // namespace

std::shared_ptr<engine::Texture> TextureAtlasUtil::Combine(const engine::Texture& first, const engine::Texture& second) {
    const std::size_t blockBytes = BlockBytes(first.format);
    if (blockBytes == 0 || second.format != first.format) {
        LogUtil::Log("Not supported.");
        return nullptr;
    }
    const int a = first.width;
    const int b = second.width;
    if (first.height != a || second.height != b || a <= 0 || b <= 0 || a % 4 != 0 || b % 4 != 0) {
        LogUtil::LogErrorFormat("[TextureAtlasUtil]Textures must be square and whole 4 x 4 blocks: {0}x{1}, {2}x{3}", a,
                                first.height, b, second.height);
        return nullptr;
    }
    if (2 * a > kSize || a + 2 * b > kSize) {
        LogUtil::LogErrorFormat("[TextureAtlasUtil]Widths {0} and {1} do not fit the {2} atlas", a, b, kSize);
        return nullptr;
    }
    auto bytesOf = [&](int w) { return static_cast<std::size_t>(w / 4) * static_cast<std::size_t>(w / 4) * blockBytes; };
    if (first.rawData.size() < bytesOf(a) || second.rawData.size() < bytesOf(b)) {
        LogUtil::LogError("[TextureAtlasUtil]A texture holds less data than its size needs");
        return nullptr;
    }
    auto atlas = std::make_shared<engine::Texture>();
    atlas->format = first.format;
    atlas->width = kSize;
    atlas->height = kSize;
    atlas->mipChain = false;
    atlas->rawData.assign(static_cast<std::size_t>(kSize / 4) * (kSize / 4) * blockBytes, 0);
    CopyTo(first, 0, 0, blockBytes, atlas->rawData);
    CopyTo(first, 0, a, blockBytes, atlas->rawData);
    CopyTo(first, a, 0, blockBytes, atlas->rawData);
    CopyTo(second, a, a, blockBytes, atlas->rawData);
    CopyTo(second, a, a + b, blockBytes, atlas->rawData);
    CopyTo(second, a + b, a, blockBytes, atlas->rawData);
    CopyTo(second, a + b, a + b, blockBytes, atlas->rawData);
    // Applied without mipmaps and no longer readable from the CPU; the stand-in keeps the bytes so
    // what was uploaded can be checked.
    atlas->isReadable = false;
    return atlas;
}

}  // namespace tovrane
