#pragma once
// A loader owned by one window, module component or the game world for assets of the current
// scene: answers from the scene's cache, then the kept cache, then loads through the resource
// manager; what it loads synchronously goes into the scene's cache, so the next window finds it.
// Nothing here removes a cached path: the scene switch empties the scene's cache.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "services/asset/ResMgr.h"
#include "services/asset/TypedLoads.h"

namespace tovrane {

class DynamicAssetLoader : public TypedLoads<DynamicAssetLoader> {
public:
    static ResMgr* mgr() { return ResMgr::Instance(); }
    // In load order; a path loaded twice stands twice.
    const std::vector<std::string>& loadedPaths() const { return loadedPaths_; }

    void Submit(LoadRequest request);
    Asset SyncLoadAsset(std::string_view path, AssetClass type);

    // Loads into the kept cache when it lacks the path; then the kept entry as T.
    template <class T>
    AssetPtr<T> GetOrLoadCacheAsset(std::string_view path, AssetKind type) {
        if (!mgr()->HasCachedAsset(path)) mgr()->AddCachedAsset(path, SyncLoadTypeAsset(path, type), true);
        return GetCacheAsset<T>(path);
    }
    template <class T>
    AssetPtr<T> GetCacheAsset(std::string_view path) const {
        return mgr()->GetCachedAsset<T>(path);
    }
    template <class T>
    AssetPtr<T> GetDynamicAsset(std::string_view path) const {
        return mgr()->GetDynamicAsset<T>(path);
    }

    // Forgets the loaded paths; the cached objects stay for the scene.
    void ClearLoadedPaths() { loadedPaths_.clear(); }
    void Release() { ClearLoadedPaths(); }
    void Dispose();
    bool isDisposed() const { return disposed_; }

private:
    // The scene's cache first, then the kept one: whether either holds the path (its entry may be
    // a failed load's none), the entry in `found`.
    static bool Cached(std::string_view path, Asset& found);

    std::vector<std::string> loadedPaths_;
    bool disposed_ = false;
};

// Ties a dynamic loader to a scene object: its paths are forgotten when the object goes. At quit
// the loader is only dropped, since whoever owns it is being torn down too.
class DynamicAssetLoaderComponent : public engine::Component {
public:
    // Shared, so the component never reaches a loader its other holder has already freed.
    void Set(std::shared_ptr<DynamicAssetLoader> loader) { loader_ = std::move(loader); }
    DynamicAssetLoader* loader() const { return loader_.get(); }

protected:
    void OnDestroy() override;
    void OnApplicationQuit() override { loader_.reset(); }

private:
    std::shared_ptr<DynamicAssetLoader> loader_;
};

}  // namespace tovrane
