/*
 * Feeds in-memory pictures to DecodeRgba and checks both the pixels it returns and the error it
 * gives on refusal. Small PNG and JPEG inputs must decode; cut, foreign or oversized ones must
 * yield no texture and a filled error. The kind and the stated size are judged from the leading
 * bytes before a decoder runs, so most refused inputs here are bare headers. The error text
 * matters, since it tells which of the checks turned the input away.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/WebRequest.h"

#include "platform/image/ImageDecoder.h"
#include "tests/support/TestPictures.h"

namespace tovrane {
namespace {

TEST(ImageDecoderTest, DecodesPixelsWithoutADisplay) {
    std::string error;
    const auto texture = image::DecodeRgba(test::RedPng2x3(), "red", &error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->name, "red");
    EXPECT_EQ(texture->width, 2);
    EXPECT_EQ(texture->height, 3);
    EXPECT_EQ(texture->format, engine::TextureFormat::RGBA32);
    // Four bytes a pixel with no padding between rows: 2 * 3 * 4 = 24.
    ASSERT_EQ(texture->rawData.size(), 2u * 3u * 4u);
    EXPECT_EQ(texture->rawData[0], 255);
    EXPECT_EQ(texture->rawData[1], 0);
    EXPECT_EQ(texture->rawData[3], 255);
}

TEST(ImageDecoderTest, RefusesWhatIsNotAPictureOrTooLarge) {
    // The first 40 bytes of the PNG still hold its signature and complete IHDR chunk (33 bytes),
    // so this input passes as a PNG of modest size and has to fail in the decoding itself.
    const std::string cases[] = {"", "not a picture", test::RedPng2x3().substr(0, 40), test::HugePngHeader()};
    for (const std::string& bytes : cases) {
        std::string error;
        EXPECT_FALSE(image::DecodeRgba(bytes, "x", &error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    image::DecodeRgba(test::HugePngHeader(), "x", &error);
    EXPECT_EQ(error, "picture too large");
}

// Headers of a few bytes stating 12000 x 12000 pixels, in the kinds SDL2_image would otherwise read.
std::string Le16(int v) { return {char(v & 0xff), char((v >> 8) & 0xff)}; }
// Low half first: 12000 is 0x2EE0 and comes out as E0 2E 00 00.
std::string Le32(int v) { return Le16(v & 0xffff) + Le16((v >> 16) & 0xffff); }
// High byte first, as PNG and QOI store their sizes: 12000 comes out as 00 00 2E E0.
std::string Be32(int v) { return {char((v >> 24) & 0xff), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)}; }

TEST(ImageDecoderTest, OtherKindsAreRefusedUnreadWhateverTheyState) {
    const int n = 12000;
    // Pieces with zero bytes are built with an explicit length, or they would end at the first
    // zero. PCX states the last column and row instead of a size, hence n - 1. As RGBA each
    // picture would take 12000 * 12000 * 4 = 576,000,000 bytes.
    const std::vector<std::pair<const char*, std::string>> bombs = {
        {"BMP", "BM" + Le32(54) + Le32(0) + Le32(54) + Le32(40) + Le32(n) + Le32(n) + Le16(1) + Le16(24) +
                    Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0)},
        {"GIF", "GIF89a" + Le16(n) + Le16(n) + std::string("\x80\0\0\0\0\0\xff\xff\xff,", 10) + Le16(0) +
                    Le16(0) + Le16(n) + Le16(n) + std::string("\0\x02\x02\x44\x01\0;", 7)},
        {"PGM", "P5\n12000 12000\n255\n"},
        {"PPM", "P6 12000 12000 255\n"},
        {"QOI", "qoif" + Be32(n) + Be32(n) + std::string("\x04\0", 2)},
        {"PCX", std::string("\x0a\x05\x01\x08", 4) + Le16(0) + Le16(0) + Le16(n - 1) + Le16(n - 1) +
                    std::string(116, '\0')},
        {"TGA", std::string("\0\0\x02", 3) + std::string(9, '\0') + Le16(n) + Le16(n) + std::string("\x18\0", 2)},
        {"XPM", "/* XPM */\nstatic char *x[] = {\"12000 12000 1 1\", \"  c #000000\"};\n"},
        {"SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12000\" height=\"12000\"/>"},
    };
    for (const auto& [kind, bytes] : bombs) {
        std::string error;
        EXPECT_FALSE(image::DecodeRgba(bytes, "x", &error)) << kind;
        // The message names the kind, not the size, which shows that the stated size played no
        // part in the refusal.
        EXPECT_EQ(error, "not a PNG or JPEG picture") << kind;
    }
}

// A JPEG of 3 x 2 pixels, made by the JPEG library itself.
std::string SmallJpeg() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 255));
    // A memory sink cannot grow, so the buffer is made larger than the picture needs and cut to
    // the written length afterwards.
    std::string out(4096, '\0');
    SDL_RWops* sink = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The 0 leaves the sink open after saving, because its position is still needed to learn how
    // many bytes were written.
    EXPECT_EQ(IMG_SaveJPG_RW(surface, sink, 0, 90), 0) << IMG_GetError();
    out.resize(static_cast<std::size_t>(SDL_RWtell(sink)));
    SDL_RWclose(sink);
    SDL_FreeSurface(surface);
    return out;
}

TEST(ImageDecoderTest, JpegDecodesAndItsStatedSizeIsCheckedFirst) {
    const std::string jpeg = SmallJpeg();
    std::string error;
    const auto texture = image::DecodeRgba(jpeg, "blue", &error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->height, 2);
    // JPEG is lossy, so blue is only required to be close to 255.
    EXPECT_GT(texture->rawData[2], 200);

    // A frame header of 12000 x 12000 hidden behind a small decoy: the decoy lies inside an APP1
    // segment the JPEG library skips, reached only by reading a standalone RST0 as if it had a
    // length. The library decodes the large frame, so that is the size checked.
    const std::string huge("\xff\xc0\x00\x11\x08\x2e\xe0\x2e\xe0\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
    // The same segment as the large one, but stating 2 high and 3 wide where the other has 2E E0
    // twice. Each is 19 bytes: a marker of 2 and a length of 17.
    const std::string decoy("\xff\xc0\x00\x11\x08\x00\x02\x00\x03\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
    // Dropping 2 bytes removes the start marker, since the new picture brings its own.
    std::string tables = jpeg.substr(2);  // the small picture's own frame header taken out
    const std::size_t sof = tables.find("\xff\xc0");
    ASSERT_NE(sof, std::string::npos);
    // The segment length is big-endian and counts its own two bytes but not the marker, so 2 more
    // bytes go with it.
    tables.erase(sof, 2 + ((std::size_t(std::uint8_t(tables[sof + 2])) << 8) | std::uint8_t(tables[sof + 3])));
    // The APP1 length 0x15 is 21: its own 2 bytes plus the 19 of the decoy, so a correct reader
    // lands on the large frame. Taking the 00 06 after RST0 for a length would skip 6 bytes and
    // land on the decoy.
    const std::string bomb = std::string("\xff\xd8\xff\xd0\x00\x06\xff\xe1\x00\x15", 10) + decoy + huge + tables;
    const auto header = engine::WebRequest::ReadPictureHeader(bomb);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 12000);
    EXPECT_EQ(header->height, 12000);
    EXPECT_FALSE(image::DecodeRgba(bomb, "x", &error));
    EXPECT_EQ(error, "picture too large");

    // Width and height lie at bytes 16 to 23, after the signature (8), chunk length (4) and chunk
    // type (4). The old IHDR checksum stays and no longer fits, so the size has to be judged
    // before the checksum.
    const std::string pngBomb = test::RedPng2x3().substr(0, 16) + Be32(12000) + Be32(12000) + test::RedPng2x3().substr(24);
    EXPECT_FALSE(image::DecodeRgba(pngBomb, "x", &error));
    EXPECT_EQ(error, "picture too large");
}

}  // namespace
}  // namespace tovrane
