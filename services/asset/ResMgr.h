#pragma once
// The one entry for loading assets by path. Every typed load goes to the resources loader; two
// caches by path (kept assets, and the current scene's) are what the asset loaders consult first.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton/Singleton.h"
#include "platform/engine/AsyncOperation.h"
#include "services/asset/TypedLoads.h"

namespace tovrane {

class AssetLoader;

class ResMgr : public Singleton<ResMgr>, public TypedLoads<ResMgr> {
public:
    using PermanentAssets = std::map<std::string, AssetKind>;

    // Created on first use; lives until Dispose.
    static AssetLoader& GetSharedLoader();

    void Init() override;
    void Dispose() override;

    // Start-up steps of the main scene: each ends with its AppMsg (AssetsInitEnd, PermanentAssetsInitEnd).
    void InitAssets();
    void InitPermanentAssets();
    void SetPermanentAssets(PermanentAssets assets) { permanentAssets_ = std::move(assets); }
    const PermanentAssets& GetPermanentAssets() const { return permanentAssets_; }
    // The list goes through the preload pipeline; when it is in the cache the asset cache takes its
    // part, then these handlers run in order (the audio manager's clips), then PermanentAssetsInitEnd.
    // The id removes the handler again.
    static int AddPermanentAssetsHandler(std::function<void()> handler);
    static void RemovePermanentAssetsHandler(int id);
    static void ClearPermanentAssetsHandlers();

    // The UI package whose descriptor is at the path (the name is not used).
    void AddUIPackage(std::string_view packageName, std::string_view descriptorPath);

    void Submit(LoadRequest request);
    Asset SyncLoadAsset(std::string_view path, AssetClass type);
    engine::GameObject* SyncLoadAndInstantiate(std::string_view path) { return SyncLoadClone(path); }

    // The first object stored under a path stays. None is stored only with `keepNone` (a load
    // that failed, answered as none until its path is released, so the disk is not read again).
    void AddCachedAsset(std::string_view path, const Asset& asset, bool keepNone = false);
    bool HasCachedAsset(std::string_view path) const;
    void RemoveCachedAsset(std::string_view path);
    Asset GetCachedAssetObject(std::string_view path) const;
    template <class T>
    AssetPtr<T> GetCachedAsset(std::string_view path) const {
        return GetCachedAssetObject(path).template As<T>();
    }
    std::vector<std::string> GetCachedAssetPaths() const;

    // The current scene's assets, a failed load's none among them; emptied at every scene switch.
    void AddDynamicAsset(std::string_view path, const Asset& asset);
    bool HasDynamicAsset(std::string_view path) const;
    void ClearDynamicAssets() { dynamicAssets_.clear(); }
    Asset GetDynamicAssetObject(std::string_view path) const;
    template <class T>
    AssetPtr<T> GetDynamicAsset(std::string_view path) const {
        return GetDynamicAssetObject(path).template As<T>();
    }

    void UnloadAll() {}
    void UnloadByPath(std::string_view) {}
    void UnloadAsset(const Asset& asset);
    // deep: the web caches and a garbage collection first. Done in a later frame.
    std::shared_ptr<engine::AsyncOperation> UnloadUnusedAssets(bool deep);
    void OnLowMemory();
    std::vector<Asset> GetAllLoadedObjects() const;

private:
    friend class Singleton<ResMgr>;
    ResMgr() = default;

    // Defined where AssetLoader is complete, so this header needs only its name.
    static std::unique_ptr<AssetLoader> sharedLoader_;
    static inline std::vector<std::pair<int, std::function<void()>>> permanentHandlers_;
    static inline int nextHandlerId_ = 0;

    PermanentAssets permanentAssets_;
    using CacheMap = std::map<std::string, Asset, std::less<>>;
    CacheMap cachedAssets_;
    // Entries of removed paths, kept for their storage: a group released and preloaded again
    // fills the cache without allocating.
    std::vector<CacheMap::node_type> spareNodes_;
    std::map<std::string, Asset, std::less<>> dynamicAssets_;
    int sceneHook_ = 0;
};

}  // namespace tovrane
