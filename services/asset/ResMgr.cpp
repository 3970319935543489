/*
 * Routes loads by path to the ResourcesLoader and keeps two path maps beside it. Loading here
 * neither reads nor fills those maps: callers add and look up entries themselves, in cachedAssets_
 * until the path is removed and in dynamicAssets_ until a scene is unloaded. Init ties the manager
 * to the low-memory notice and the scene unload, and Dispose undoes both before the maps are
 * emptied. The permanent handlers and the shared loader are static, so they belong to the process
 * rather than to one instance.
 */
#include "services/asset/ResMgr.h"

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UIPackage.h"
#include "services/asset/AssetCache.h"
#include "services/asset/AssetLoader.h"
#include "services/asset/LoadPipelineMgr.h"
#include "services/asset/AssetStore.h"
#include "services/asset/ResourcesLoader.h"

namespace tovrane {

std::unique_ptr<AssetLoader> ResMgr::sharedLoader_;

namespace {
constexpr std::size_t kMaxSpareNodes = 4096;
}

// After Dispose the next call builds a new loader, so a reference kept from before must not be
// used.
AssetLoader& ResMgr::GetSharedLoader() {
    if (!sharedLoader_) sharedLoader_ = std::make_unique<AssetLoader>();
    return *sharedLoader_;
}

void ResMgr::Init() {
    Singleton::Init();
    if (ResourcesLoader* loader = ResourcesLoader::Instance())
        loader->SetLowMemoryHandler([this] { OnLowMemory(); });
    // A second Init drops the earlier hook first; otherwise each scene unload would clear the
    // cache once per Init.
    if (sceneHook_) engine::SceneManager::RemoveSceneUnloaded(sceneHook_);
    // The scene switch lies below this library, so the per-scene cache follows the engine's unload.
    sceneHook_ = engine::SceneManager::AddSceneUnloaded([this](const engine::Scene&) { ClearDynamicAssets(); });
}

void ResMgr::Dispose() {
    // The handler captures this, so it has to be gone before the manager is.
    if (ResourcesLoader::HasInstance()) ResourcesLoader::Instance()->SetLowMemoryHandler(nullptr);
    if (sceneHook_) engine::SceneManager::RemoveSceneUnloaded(sceneHook_);
    sceneHook_ = 0;
    if (sharedLoader_) sharedLoader_->Dispose();
    sharedLoader_.reset();
    cachedAssets_.clear();
    spareNodes_.clear();
    dynamicAssets_.clear();
    Singleton::Dispose();
}

void ResMgr::InitAssets() { AppDispatcher::Instance().Dispatch(AppMsg::AssetsInitEnd); }

// Ids count up from 1 and are not reused: after handlers 1 and 2, removing 1 and adding another
// gives 3. An empty handler gets 0, which matches no entry on removal.
int ResMgr::AddPermanentAssetsHandler(std::function<void()> handler) {
    if (!handler) return 0;
    permanentHandlers_.emplace_back(++nextHandlerId_, std::move(handler));
    return nextHandlerId_;
}
void ResMgr::RemovePermanentAssetsHandler(int id) {
    std::erase_if(permanentHandlers_, [id](const auto& entry) { return entry.first == id; });
}
void ResMgr::ClearPermanentAssetsHandlers() { permanentHandlers_.clear(); }

void ResMgr::InitPermanentAssets() {
    LoadPipelineMgr::Instance()->LoadPermanentAssets(permanentAssets_, [] {
        AssetCache::Instance()->Init();
        // Copied: a handler may add or remove one, which then counts from the next start-up.
        auto handlers = permanentHandlers_;
        for (auto& entry : handlers) entry.second();
        AppDispatcher::Instance().Dispatch(AppMsg::PermanentAssetsInitEnd);
    });
}

void ResMgr::AddUIPackage(std::string_view /*packageName*/, std::string_view descriptorPath) {
    ui::UIPackage::AddPackage(descriptorPath);
}

void ResMgr::Submit(LoadRequest request) {
    if (ResourcesLoader* loader = ResourcesLoader::Instance()) {
        loader->Submit(std::move(request));
        return;
    }
    // Only while the application quits: nothing can load any more.
    LogUtil::LogErrorFormat("[ResMgr]Load Refused While Quitting:{0}", request.path);
    // The request is moved from only in the branch above, so its path and callbacks are still
    // whole here, and the caller hears none instead of nothing.
    request.Complete(Asset{});
}

Asset ResMgr::SyncLoadAsset(std::string_view path, AssetClass type) {
    ResourcesLoader* loader = ResourcesLoader::Instance();
    return loader ? loader->SyncLoadAsset(path, type) : Asset{};
}

void ResMgr::AddCachedAsset(std::string_view path, const Asset& asset, bool keepNone) {
    if (!asset && !keepNone) {
        // A cached none would answer every later load with none, even once the file exists.
        LogUtil::LogWarningFormat("[ResMgr]Add Cache Asset Is Null:{0}", path);
        return;
    }
    // One search gives both the duplicate test and the insert position: with a and c stored, b
    // finds c and goes in just before it. An existing entry wins even when it holds none, so a
    // kept none has to be removed before a real asset can take its place.
    auto at = cachedAssets_.lower_bound(path);
    if (at != cachedAssets_.end() && at->first == path) return;
    if (spareNodes_.empty()) {
        cachedAssets_.emplace_hint(at, std::string(path), asset);
        return;
    }
    CacheMap::node_type node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    // The key can be changed only while the node is outside the map; assign reuses the string's
    // storage when the path fits.
    node.key().assign(path);
    node.mapped() = asset;
    cachedAssets_.insert(at, std::move(node));
}

bool ResMgr::HasCachedAsset(std::string_view path) const { return cachedAssets_.find(path) != cachedAssets_.end(); }

void ResMgr::RemoveCachedAsset(std::string_view path) {
    auto it = cachedAssets_.find(path);
    if (it == cachedAssets_.end()) {
        LogUtil::LogError(std::string("[ResMgr]Del Cache Asset Is Null:") + std::string(path));
        return;
    }
    CacheMap::node_type node = cachedAssets_.extract(it);
    // Emptied so that a spare node does not keep the removed asset alive.
    node.mapped() = Asset{};
    if (spareNodes_.size() < kMaxSpareNodes) spareNodes_.push_back(std::move(node));
}

// None means either no entry or a stored none; HasCachedAsset tells the two apart.
Asset ResMgr::GetCachedAssetObject(std::string_view path) const {
    auto it = cachedAssets_.find(path);
    return it == cachedAssets_.end() ? Asset{} : it->second;
}

std::vector<std::string> ResMgr::GetCachedAssetPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, asset] : cachedAssets_) paths.push_back(path);
    return paths;
}

void ResMgr::AddDynamicAsset(std::string_view path, const Asset& asset) {
    dynamicAssets_.try_emplace(std::string(path), asset);
}

bool ResMgr::HasDynamicAsset(std::string_view path) const { return dynamicAssets_.find(path) != dynamicAssets_.end(); }

Asset ResMgr::GetDynamicAssetObject(std::string_view path) const {
    auto it = dynamicAssets_.find(path);
    return it == dynamicAssets_.end() ? Asset{} : it->second;
}

void ResMgr::UnloadAsset(const Asset& asset) { AssetStore::Unload(asset); }

std::shared_ptr<engine::AsyncOperation> ResMgr::UnloadUnusedAssets(bool deep) {
    if (deep) {
        AssetStore::ClearWebCaches();
        AssetStore::CollectGarbage();
    }
    return AssetStore::UnloadUnused();
}

// Neither path map is emptied here, so the assets they hold are still referenced afterwards.
void ResMgr::OnLowMemory() {
    AssetStore::ClearWebCaches();
    AssetStore::UnloadUnused();
    AssetStore::CollectGarbage();
}

std::vector<Asset> ResMgr::GetAllLoadedObjects() const { return AssetStore::AllLoaded(); }

}  // namespace tovrane
