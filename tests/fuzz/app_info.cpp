// The build's own information text, read at launch.
#include <string>

#include "framework/launch/AppInfo.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::AsText(data, size));
    AppInfoLoader::ParseText(&text);
    AppInfo::ResetToDefaults();
    return 0;
}
