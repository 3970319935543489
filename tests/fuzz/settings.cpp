// The data folder's settings file, read at start; then every kind of look-up on what it held.
#include "framework/launch/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::Folder() / "data";
    fuzz::WriteFile(folder / std::string(Settings::kFileName), fuzz::AsText(data, size));
    Settings::Load(folder);
    for (const char* name : {"ServerUrl", "CipherKey", "a", ""}) {
        (void)Settings::Get(name, "default");
        (void)Settings::GetList(name, {"one", "two"});
    }
    Settings::Clear();
    return 0;
}
