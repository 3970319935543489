// Packing two block-compressed textures into one 512 x 512 atlas, and the sizes that cannot fit.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/engine/Log.h"
#include "services/media/TextureAtlasUtil.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using engine::TextureFormat;

// Each input texture holds a single byte value, so one byte read from an atlas block tells which
// input was copied there.
class TextureAtlasUtilTest : public test::EngineFixture {
protected:
    // A square texture whose every block is filled with one byte value.
    static engine::Texture Filled(int width, TextureFormat format, std::size_t blockBytes, std::uint8_t value) {
        engine::Texture t;
        t.format = format;
        t.width = width;
        t.height = width;
        // Blocks cover 4 x 4 pixels: a 256 wide texture at 8 bytes per block has 64 x 64 x 8 =
        // 32768 bytes. The division truncates, so a width of 62 gets data for only 15 blocks a
        // side.
        t.rawData.assign(static_cast<std::size_t>(width / 4) * static_cast<std::size_t>(width / 4) * blockBytes, value);
        return t;
    }
    // The first byte of the atlas block at pixel (x, y).
    static std::uint8_t At(const engine::Texture& atlas, int x, int y, std::size_t blockBytes) {
        // The 512 pixel atlas has 128 blocks per row. Pixel (252, 508) is block 63 + 128 x 127 =
        // 16319, which at 8 bytes starts at byte 130552.
        return atlas.rawData[(static_cast<std::size_t>(x / 4) + 128 * static_cast<std::size_t>(y / 4)) * blockBytes];
    }
};

TEST_F(TextureAtlasUtilTest, TheFirstFillsThreeQuartersAndTheSecondFourCopiesOfTheLast) {
    const auto atlas = TextureAtlasUtil::Combine(Filled(256, TextureFormat::DXT1, 8, 1), Filled(128, TextureFormat::DXT1, 8, 2));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->width, 512);
    EXPECT_EQ(atlas->height, 512);
    EXPECT_EQ(atlas->format, TextureFormat::DXT1);
    EXPECT_FALSE(atlas->mipChain);
    EXPECT_FALSE(atlas->isReadable);
    // 128 x 128 blocks x 8 bytes: one level, with no room for mips.
    EXPECT_EQ(atlas->rawData.size(), 131072u);
    // First and last block of each of the three copies, at (0, 0), (0, 256) and (256, 0).
    for (auto [x, y] : {std::pair{0, 0}, {252, 252}, {0, 256}, {252, 508}, {256, 0}, {508, 252}})
        EXPECT_EQ(At(*atlas, x, y, 8), 1) << x << "," << y;
    // The last quarter holds 2 x 2 copies of the 128 texture, starting at 256 and 384 on each
    // axis; 380 is the last block of the first copy.
    for (auto [x, y] : {std::pair{256, 256}, {380, 380}, {256, 384}, {384, 256}, {508, 508}})
        EXPECT_EQ(At(*atlas, x, y, 8), 2) << x << "," << y;
}

TEST_F(TextureAtlasUtilTest, EightBitFormatsUseSixteenByteBlocks) {
    for (auto format : {TextureFormat::DXT5, TextureFormat::ETC2_RGBA8, TextureFormat::ASTC_RGB_4x4, TextureFormat::ASTC_RGBA_4x4}) {
        const auto atlas = TextureAtlasUtil::Combine(Filled(128, format, 16, 7), Filled(64, format, 16, 9));
        ASSERT_TRUE(atlas);
        EXPECT_EQ(atlas->rawData.size(), 262144u);
        EXPECT_EQ(At(*atlas, 0, 0, 16), 7);
        EXPECT_EQ(At(*atlas, 192, 192, 16), 9);
        // Copies of 128 and 64 reach only to pixel 256, and the part of the atlas beyond them
        // stays zero.
        EXPECT_EQ(At(*atlas, 300, 300, 16), 0);
    }
}

TEST_F(TextureAtlasUtilTest, UnsupportedOrMismatchedFormatsAndSizesThatDoNotFitGiveNone) {
    EXPECT_FALSE(TextureAtlasUtil::Combine(Filled(64, TextureFormat::RGBA32, 8, 1), Filled(64, TextureFormat::RGBA32, 8, 1)));
    EXPECT_TRUE(LogContains("Not supported."));
    // Both formats are accepted on their own; here the mismatch is what is refused.
    EXPECT_FALSE(TextureAtlasUtil::Combine(Filled(64, TextureFormat::DXT1, 8, 1), Filled(64, TextureFormat::DXT5, 16, 1)));

    // Each pair breaks at least one limit of 512: twice the first side (260 gives 520), or the
    // first plus twice the second (128 + 2 x 200 = 528).
    const struct {
        int a, b;
    } tooBig[] = {{512, 4}, {260, 4}, {256, 256}, {128, 200}};
    for (const auto& c : tooBig) {
        EXPECT_FALSE(TextureAtlasUtil::Combine(Filled(c.a, TextureFormat::DXT1, 8, 1), Filled(c.b, TextureFormat::DXT1, 8, 1)))
            << c.a << "+" << c.b;
    }
    // The largest that fits: 2a = 512 would leave no room, so 256 + 2 x 128.
    EXPECT_TRUE(TextureAtlasUtil::Combine(Filled(256, TextureFormat::DXT1, 8, 1), Filled(128, TextureFormat::DXT1, 8, 1)));

    // 62 is not a multiple of the 4 pixel block side.
    EXPECT_FALSE(TextureAtlasUtil::Combine(Filled(62, TextureFormat::DXT1, 8, 1), Filled(64, TextureFormat::DXT1, 8, 1)));
    engine::Texture notSquare = Filled(64, TextureFormat::DXT1, 8, 1);
    // The data still has its full 64 x 64 length, so only the shape can cause the refusal.
    notSquare.height = 32;
    EXPECT_FALSE(TextureAtlasUtil::Combine(notSquare, Filled(64, TextureFormat::DXT1, 8, 1)));
    engine::Texture shortData = Filled(64, TextureFormat::DXT1, 8, 1);
    // One byte short of 16 x 16 x 8 = 2048, and passed as the second texture, so the length check
    // has to cover that argument as well.
    shortData.rawData.resize(shortData.rawData.size() - 1);
    EXPECT_FALSE(TextureAtlasUtil::Combine(Filled(64, TextureFormat::DXT1, 8, 1), shortData));
    EXPECT_TRUE(LogContains("[TextureAtlasUtil]A texture holds less data than its size needs"));
}

}  // namespace
}  // namespace tovrane
