#pragma once
// LZ4 blocks (no frame header) through one shared output buffer, made once. The buffer is
// unguarded: callers run on the main thread and copy out of it before the next call.
#include <cstddef>
#include <cstdint>
#include <span>

namespace tovrane {

class Lz4Util {
public:
    static constexpr std::size_t kBufferSize = 1048576;
    static constexpr int kCompressionLevel = 3;

    // The compressed length (0 on failure) in the shared buffer, from its start.
    static int CompressFixed(std::span<const std::uint8_t> input);

    // Decodes input[offset + headerLength ..] into the shared buffer. The declared length when the
    // block decodes to exactly that many bytes; negative when the length is not in
    // 1..kBufferSize, the range is outside the input, or the block is damaged or decodes short.
    static int DecompressFixed(std::span<const std::uint8_t> input, std::size_t offset, std::size_t headerLength,
                               std::int32_t declaredLength);

    static const std::uint8_t* Buffer();
};

}  // namespace tovrane
