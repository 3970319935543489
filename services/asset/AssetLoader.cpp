#include "services/asset/AssetLoader.h"

namespace tovrane {

void AssetLoader::Submit(LoadRequest request) {
    ResMgr* res = mgr();
    if (res->HasCachedAsset(request.path)) {
        request.Complete(res->GetCachedAssetObject(request.path));
        return;
    }
    std::string path = Slot(request.path);
    res->Submit(std::move(request));
    loadedPaths_.push_back(std::move(path));
}

Asset AssetLoader::SyncLoadAsset(std::string_view path, AssetClass type) {
    ResMgr* res = mgr();
    if (res->HasCachedAsset(path)) {
        Asset cached = res->GetCachedAssetObject(path);
        return type == AssetClass::None || cached.type() == type ? cached : Asset{};
    }
    Asset asset = res->SyncLoadAsset(path, type);
    loadedPaths_.push_back(Slot(path));
    return asset;
}

void AssetLoader::UnloadLoadedAssets() {
    // After the resource manager is gone (late at quit) its cache went with it: nothing to remove,
    // and asking for it would make a new, empty manager that reports every path missing.
    if (!ResMgr::HasInstance()) return;
    for (const auto& path : loadedPaths_) mgr()->RemoveCachedAsset(path);
}

namespace {
constexpr std::size_t kMaxSpare = 4096;
}

std::string AssetLoader::Slot(std::string_view path) {
    if (spare_.empty()) return std::string(path);
    std::string slot = std::move(spare_.back());
    spare_.pop_back();
    slot.assign(path);
    return slot;
}

void AssetLoader::ClearLoadedPaths() {
    for (auto& path : loadedPaths_) {
        if (spare_.size() >= kMaxSpare) break;
        spare_.push_back(std::move(path));
    }
    loadedPaths_.clear();
}

void AssetLoader::Dispose() {
    loadedPaths_.clear();
    loadedPaths_.shrink_to_fit();
    spare_.clear();
    spare_.shrink_to_fit();
    disposed_ = true;
}

}  // namespace tovrane
