// Base64 texts from the server and the native side, decoded; what decodes must encode back to
// a text that decodes to the same bytes.
#include <cstdlib>

#include "framework/util/Base64Util.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::AsText(data, size);
    Bytes bytes;
    if (Base64Util::TryDecodeBytes(text, bytes)) {
        Bytes again;
        if (!Base64Util::TryDecodeBytes(Base64Util::EncodeBytes(bytes), again) || again != bytes) std::abort();
    }
    (void)Base64Util::DecodeBytes(text);
    (void)Base64Util::DecodeText(TextEncodings::Utf8, text);
    return 0;
}
