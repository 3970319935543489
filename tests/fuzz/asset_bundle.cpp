// Bundle files and manifests: opened, every asset decoded, the manifest's dependencies walked.
#include <cstdlib>

#include "platform/engine/AssetBundle.h"
#include "services/bundle/AssetBundleLoader.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

// The same bytes are tried as a bundle and then as a manifest, independently of each other, so one
// corpus exercises both parsers and a refusal by one does not skip the other.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TheEngine();
    const auto bytes = fuzz::AsText(data, size);
    if (auto bundle = engine::AssetBundle::LoadFromMemory(bytes, "fuzz")) {
        for (const auto& name : bundle->GetAllAssetNames()) {
            if (const auto* entry = bundle->Find(name))
                (void)AssetBundleLoader::Decode(*entry, AssetClass::None);
        }
    }
    if (auto manifest = engine::AssetBundleManifest::Parse(bytes)) {
        for (const auto& b : manifest->GetAllAssetBundles()) {
            for (const auto& d : manifest->GetAllDependencies(b)) {
                // If A needs B and B needs A, walking from A would come back to A.
                if (d == b) std::abort();  // loops are refused
            }
        }
    }
    return 0;
}
