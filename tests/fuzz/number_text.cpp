// Amount texts from tables and the server: grouped or kept as they came, never a crash.
#include <cstdlib>

#include "framework/text/StringUtil.h"
#include "framework/util/NumberFormat.h"
#include "framework/validate/EmailValidator.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::AsText(data, size);
    (void)NumberTextFormat::FormatGrouped(text);
    (void)EmailValidator::Instance()->IsEmail(text);
    (void)TextCheck::HasNonAlphanumeric(text);
    const std::string format(text);
    const std::string& fixed = FixedStringFormatter::Format(format.c_str(), 1234567, 2.5, "x", true);
    if (!fixed.empty() && fixed.size() != FixedStringFormatter::kCapacity) std::abort();
    (void)GenericFormatter::Format(text, 1, 2.5f);
    return 0;
}
