/*
 * Records screenshot requests by file name and turns a texture's pixels into PNG bytes with no
 * compressor. EncodeToPNG flips the rows into scanlines, wraps them with StoredZlib and frames
 * each part through Chunk, which uses Put32 for big-endian numbers and Crc32 for the closing
 * checksum. The request list is one process-wide vector shared by the capture, read and clear
 * calls, so a reference from requests() sees later changes.
 */
#include "platform/engine/ScreenCapture.h"

#include <algorithm>
#include <array>

#include "platform/engine/ResetRegistry.h"

namespace tovrane::engine {

namespace {
std::vector<std::string>& Requests() {
    static std::vector<std::string> list;
    return list;
}

// The inversions on entry and exit cancel between calls, so passing an earlier result as crc
// continues that checksum over the next bytes.
std::uint32_t Crc32(const std::uint8_t* data, size_t n, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            // Bits leave from the low end. For i = 128, seven plain shifts bring c to 1, and the
            // eighth round makes the entry 0xEDB88320.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// The length counts the body alone while the checksum covers type and body, so start is taken
// after the length is written. An empty body still gives 12 bytes: length, type and checksum.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
    Put32(out, static_cast<std::uint32_t>(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) blocks: valid for every reader, no compressor needed.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> z{0x78, 0x01};
    size_t pos = 0;
    // The body runs at least once, so empty input still gets the final block a stream must end
    // with.
    do {
        // A stored block states its length in 16 bits, low byte first, followed by the complement.
        // 70000 bytes become blocks of 65535 and 4465, and only the second carries the last flag.
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xFF));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes; a starts at 1, so the checksum of empty input is 1.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    return z;
}
}  // namespace

void ScreenCapture::CaptureScreenshot(const std::string& filename, int /*superSize*/) {
    static const RegisterReset reset("ScreenCapture", [] { Requests().clear(); });
    Requests().push_back(filename);
}
const std::vector<std::string>& ScreenCapture::requests() { return Requests(); }
void ScreenCapture::ClearRequests() { Requests().clear(); }

Texture2D::Texture2D(int w, int h, TextureFormat f, bool mips) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    format = f;
    mipChain = mips;
    // Channels() reads format, so format must be set first. Negative sizes were clamped to zero
    // and give an empty buffer.
    rawData.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(Channels()), 0);
}

void Texture2D::ReadPixels(Rect source, int /*destX*/, int /*destY*/) { lastRead_ = source; }

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    const size_t channels = static_cast<size_t>(Channels());
    const size_t row = static_cast<size_t>(width) * channels;
    std::vector<std::uint8_t> raw;
    raw.reserve((row + 1) * static_cast<size_t>(height));
    for (int y = height - 1; y >= 0; --y) {
        raw.push_back(0);  // no filter
        const auto* begin = rawData.data() + static_cast<size_t>(y) * row;
        raw.insert(raw.end(), begin, begin + row);
    }
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, static_cast<std::uint32_t>(width));
    Put32(ihdr, static_cast<std::uint32_t>(height));
    // Eight bits a channel, then colour type 2 for RGB or 6 for RGBA; the zeros are the
    // compression, filter and interlace methods.
    ihdr.insert(ihdr.end(), {8, static_cast<std::uint8_t>(channels == 3 ? 2 : 6), 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", StoredZlib(raw));
    Chunk(png, "IEND", {});
    return png;
}

}  // namespace tovrane::engine
