#include "net/protocol/Lz4Util.h"

#include <lz4.h>
#include <lz4hc.h>

#include <memory>

namespace tovrane {

namespace {
std::uint8_t* SharedBuffer() {
    static const std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[Lz4Util::kBufferSize]);
    return buffer.get();
}
}  // namespace

const std::uint8_t* Lz4Util::Buffer() { return SharedBuffer(); }

int Lz4Util::CompressFixed(std::span<const std::uint8_t> input) {
    if (input.size() > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) return 0;
    const int written = LZ4_compress_HC(reinterpret_cast<const char*>(input.data()),
                                        reinterpret_cast<char*>(SharedBuffer()), static_cast<int>(input.size()),
                                        static_cast<int>(kBufferSize), kCompressionLevel);
    return written > 0 ? written : 0;
}

int Lz4Util::DecompressFixed(std::span<const std::uint8_t> input, std::size_t offset, std::size_t headerLength,
                             std::int32_t declaredLength) {
    if (declaredLength <= 0 || static_cast<std::size_t>(declaredLength) > kBufferSize) return -1;
    const std::size_t start = offset + headerLength;
    if (start > input.size() || input.size() - start > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) return -1;
    // The capacity is the declared length, so a block can neither write past it nor leave bytes of
    // an earlier frame inside the text: it must fill exactly that much.
    const int decoded = LZ4_decompress_safe(reinterpret_cast<const char*>(input.data() + start),
                                            reinterpret_cast<char*>(SharedBuffer()),
                                            static_cast<int>(input.size() - start), declaredLength);
    return decoded == declaredLength ? declaredLength : -1;
}

}  // namespace tovrane
