/*
 * Reads through AssetStore either at once or in a coroutine; both ways log a none, and Submit
 * completes the request only after a found path is recorded in loaded_.
 */
#include "services/asset/ResourcesLoader.h"

#include "framework/log/LogUtil.h"
#include "services/asset/AssetStore.h"

namespace tovrane {

void ResourcesLoader::CheckNull(const Asset& asset, std::string_view path) {
    if (!asset) LogUtil::LogErrorFormat("[ResourcesLoader]Load Asset Is Null:{0}", path);
}

Asset ResourcesLoader::SyncLoadAsset(std::string_view path, AssetClass type) {
    Asset asset = AssetStore::Load(path, type);
    CheckNull(asset, path);
    if (asset) loaded_.emplace(path);
    return asset;
}

void ResourcesLoader::Submit(LoadRequest request) {
    if (request.isSync) {
        request.Complete(SyncLoadAsset(request.path, request.LoadType()));
        return;
    }
    auto started = StartCoroutine(LoadRoutine(request));
    // A refused start would leave the caller waiting for ever: it hears none at once instead.
    if (!started) {
        LogUtil::LogErrorFormat("[ResourcesLoader]Load Not Started:{0}", request.path);
        request.Complete(Asset{});
    }
}

// Taken by value: the copy lives in the coroutine frame, so path and callbacks outlast Submit,
// which keeps its own request for the case of a refused start.
engine::Routine ResourcesLoader::LoadRoutine(LoadRequest request) {
    auto op = AssetStore::LoadAsync(request.path, request.LoadType());
    co_await op;
    const Asset asset = op->asset();
    CheckNull(asset, request.path);
    // Recorded before Complete, so a callback already finds its path in loadedResources.
    if (asset) loaded_.insert(request.path);
    request.Complete(asset);
}

void ResourcesLoader::OnLowMemory() {
    if (lowMemory_) lowMemory_();
}

}  // namespace tovrane
