/*
 * Answers loads from the two caches and passes only misses to the resource manager, recording each
 * path it passes on.
 */
#include "services/asset/DynamicAssetLoader.h"

namespace tovrane {

bool DynamicAssetLoader::Cached(std::string_view path, Asset& found) {
    ResMgr* res = mgr();
    if (res->HasDynamicAsset(path)) {
        found = res->GetDynamicAssetObject(path);
        return true;
    }
    if (res->HasCachedAsset(path)) {
        found = res->GetCachedAssetObject(path);
        return true;
    }
    return false;
}

void DynamicAssetLoader::Submit(LoadRequest request) {
    if (Asset cached; Cached(request.path, cached)) {
        // A cached path completes before Submit returns and is not recorded.
        request.Complete(cached);
        return;
    }
    // Copied first, because the request is moved away before the path is recorded.
    std::string path = request.path;
    mgr()->Submit(std::move(request));
    loadedPaths_.push_back(std::move(path));
}

Asset DynamicAssetLoader::SyncLoadAsset(std::string_view path, AssetClass type) {
    if (Asset cached; Cached(path, cached)) {
        return type == AssetClass::None || cached.type() == type ? cached : Asset{};
    }
    Asset asset = mgr()->SyncLoadAsset(path, type);
    loadedPaths_.emplace_back(path);
    // Handed over even when the load gave nothing, which is why Cached reports whether an entry
    // exists apart from what it holds.
    mgr()->AddDynamicAsset(path, asset);
    return asset;
}

void DynamicAssetLoader::Dispose() {
    loadedPaths_.clear();
    loadedPaths_.shrink_to_fit();
    disposed_ = true;
}

}  // namespace tovrane

namespace tovrane {

void DynamicAssetLoaderComponent::OnDestroy() {
    if (loader_) loader_->ClearLoadedPaths();
    loader_.reset();
}

}  // namespace tovrane
