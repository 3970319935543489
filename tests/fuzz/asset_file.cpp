// Packaged asset files read into objects: the first byte picks the kind of file, the rest is its text.
#include "platform/engine/Engine.h"
#include "services/asset/AssetStore.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& engine = fuzz::TheEngine();
    static const char* const kExtensions[] = {".asset", ".prefab", ".mat", ".controller", ".txt"};
    constexpr std::size_t kKinds = sizeof kExtensions / sizeof kExtensions[0];
    const std::size_t kind = size > 0 ? data[0] % kKinds : 0;
    const auto text = size > 0 ? fuzz::AsText(data + 1, size - 1) : std::string_view{};
    const auto folder = fuzz::Folder() / "assets" / "Fuzz";
    std::error_code ec;
    for (const char* extension : kExtensions) std::filesystem::remove(folder / (std::string("item") + extension), ec);
    fuzz::WriteFile(folder / (std::string("item") + kExtensions[kind]), text);
    AssetStore::Clear();
    { Asset asset = AssetStore::Load("Fuzz/item"); }
    AssetStore::Clear();
    // Templates are destroyed at the end of a frame.
    engine.Step(0.02f);
    return 0;
}
