#include "services/asset/DynamicAssetLoader.h"

namespace tovrane {

Asset DynamicAssetLoader::Cached(std::string_view path) {
    ResMgr* res = mgr();
    if (res->HasDynamicAsset(path)) return res->GetDynamicAssetObject(path);
    if (res->HasCachedAsset(path)) return res->GetCachedAssetObject(path);
    return {};
}

void DynamicAssetLoader::Submit(LoadRequest request) {
    if (Asset cached = Cached(request.path)) {
        request.Complete(cached);
        return;
    }
    std::string path = request.path;
    mgr()->Submit(std::move(request));
    loadedPaths_.push_back(std::move(path));
}

Asset DynamicAssetLoader::SyncLoadAsset(std::string_view path, AssetClass type) {
    if (Asset cached = Cached(path)) {
        return type == AssetClass::None || cached.type() == type ? cached : Asset{};
    }
    Asset asset = mgr()->SyncLoadAsset(path, type);
    loadedPaths_.emplace_back(path);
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
