#pragma once
// What a scene or a service holds to load assets: answers from the resource manager's cache when
// it can, otherwise loads through the resource manager and remembers the path, so its owner can
// later drop exactly those paths from the cache.
#include <string>
#include <string_view>
#include <vector>

#include "services/asset/ResMgr.h"
#include "services/asset/TypedLoads.h"

namespace tovrane {

class AssetLoader : public TypedLoads<AssetLoader> {
public:
    // Neither is read: every load goes to the packaged resources.
    bool IsResourcesMode = true;
    bool IsSyncMode = false;

    static ResMgr* mgr() { return ResMgr::Instance(); }
    // In load order; a path loaded twice stands twice.
    const std::vector<std::string>& loadedPaths() const { return loadedPaths_; }

    // A cached path is handed over before the call returns and not recorded; otherwise the load
    // goes to the resource manager and the path is recorded as soon as that call returns.
    void Submit(LoadRequest request);
    Asset SyncLoadAsset(std::string_view path, AssetClass type);

    // Loads and caches the path when it is not cached yet; then the cached object as T.
    template <class T>
    AssetPtr<T> GetOrLoadCacheAsset(std::string_view path, AssetKind type) {
        if (!mgr()->HasCachedAsset(path)) mgr()->AddCachedAsset(path, SyncLoadTypeAsset(path, type), true);
        return GetCacheAsset<T>(path);
    }
    template <class T>
    AssetPtr<T> GetCacheAsset(std::string_view path) const {
        return mgr()->GetCachedAsset<T>(path);
    }

    // Drops every recorded path from the cache; the record stays.
    void UnloadLoadedAssets();
    void Release() { UnloadLoadedAssets(); }
    void ClearLoadedPaths();
    void Clear() { ClearLoadedPaths(); }
    void Dispose();
    bool isDisposed() const { return disposed_; }

private:
    // A string holding the path, made from a spare one when there is one.
    std::string Slot(std::string_view path);

    std::vector<std::string> loadedPaths_;
    // Strings of cleared records, kept for their storage: a group preloaded again records its
    // paths without allocating.
    std::vector<std::string> spare_;
    bool disposed_ = false;
};

}  // namespace tovrane
