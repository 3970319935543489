#pragma once
// Screen captures. Nothing is drawn in this layer, so the screen reads as black: whole-screen
// captures are recorded by file name, and a texture read from the screen holds black pixels that
// still encode to a real PNG file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"

namespace tovrane::engine {

class ScreenCapture {
public:
    static void CaptureScreenshot(const std::string& filename, int superSize = 1);
    // The file names asked for, oldest first.
    static const std::vector<std::string>& requests();
    static void ClearRequests();
};

// A texture made at run time, its pixels kept in rawData (RGB24: three bytes a pixel, any other
// format four), bottom row first.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    // Copies the screen rectangle (black here) to (destX, destY); the rectangle read is kept.
    void ReadPixels(Rect source, int destX, int destY);
    const Rect& lastRead() const { return lastRead_; }
    void Apply() {}
    // Rows top first, as PNG has them.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    int Channels() const { return format == TextureFormat::RGB24 ? 3 : 4; }
    Rect lastRead_{0, 0, 0, 0};
};

}  // namespace tovrane::engine
