// Composite format texts, as tables deliver them, over one argument of each kind.
#include "framework/text/Format.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto format = fuzz::AsText(data, size);
    (void)Format(format, 42, -7, 3.14159, 2.5f, true, "text", std::uint64_t{18446744073709551615u},
                 std::int64_t{-9223372036854775807 - 1}, 1e308, -0.0);
    return 0;
}
