#include "services/asset/AssetLoader.h"

namespace tovrane {

void AssetLoader::Submit(LoadRequest request) {
    ResMgr* res = mgr();
    if (res->HasCachedAsset(request.path)) {
        request.Complete(res->GetCachedAssetObject(request.path));
        return;
    }
    std::string path = request.path;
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
    loadedPaths_.emplace_back(path);
    return asset;
}

void AssetLoader::UnloadLoadedAssets() {
    for (const auto& path : loadedPaths_) mgr()->RemoveCachedAsset(path);
}

void AssetLoader::Dispose() {
    loadedPaths_.clear();
    loadedPaths_.shrink_to_fit();
    disposed_ = true;
}

}  // namespace tovrane
