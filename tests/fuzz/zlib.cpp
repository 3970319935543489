// Compressed data from downloads: inflated under a small cap (the cap itself is tested elsewhere);
// what inflates must deflate and inflate back to the same bytes.
#include <cstdlib>

#include "framework/util/ZlibCodec.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteSpan input(data, size);
    const Bytes inflated = ZlibCodec::Decompress(input, std::size_t{1} << 20);
    if (!inflated.empty()) {
        const Bytes again = ZlibCodec::Decompress(ZlibCodec::Compress(inflated, 6), std::size_t{1} << 20);
        if (again != inflated) std::abort();
    }
    (void)ZlibCodec::DecompressText(fuzz::AsText(data, size));
    return 0;
}
