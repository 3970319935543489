#include <gtest/gtest.h>

#include <string>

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
    ASSERT_EQ(texture->rawData.size(), 2u * 3u * 4u);
    EXPECT_EQ(texture->rawData[0], 255);
    EXPECT_EQ(texture->rawData[1], 0);
    EXPECT_EQ(texture->rawData[3], 255);
}

TEST(ImageDecoderTest, RefusesWhatIsNotAPictureOrTooLarge) {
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

}  // namespace
}  // namespace tovrane
