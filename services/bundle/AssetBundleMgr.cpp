/*
 * Opens bundle files by name and keeps them in one map until their counts allow them to go.
 * Initialisation sets the root path and reads the manifest, which supplies the known names and the
 * dependency lists that loading relies on. SyncLoadAB recurses through those lists and adds one
 * reference per dependency, and Release and Unload walk the recorded lists back down. Item
 * pointers handed out point into the map and last until that bundle is unloaded.
 */
#include "services/bundle/AssetBundleMgr.h"

#include <algorithm>

#include "framework/launch/Settings.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/Application.h"
#include "services/files/PathHelper.h"

namespace tovrane {

void AssetBundleMgr::Init() {
    ManagerFlags::Init();
    // Residency is recorded by name, before the bundle is opened, because Register copies it into
    // the item at that moment.
    AddResidentAB("atlas/common.bytes");
}

// abRootPath has to be set before LoadManifest, which builds its file path from it. The callback
// runs synchronously, whether or not the manifest could be read, and may be empty.
void AssetBundleMgr::InitAssetBundle(const std::function<void()>& onComplete) {
    LogUtil::Log("[AssetBundleMgr]Init AssetBundle");
    abRootPath = PathHelper::GetABRootPath();
    LoadManifest();
    if (onComplete) onComplete();
}

bool AssetBundleMgr::LoadManifest() {
    auto bundle = engine::AssetBundle::LoadFromFile(abRootPath + PathHelper::GetPlatformFolder());
    if (!bundle) {
        LogUtil::LogError("[AssetBundleMgr]LoadManifest Error: no manifest bundle at " + abRootPath);
        return false;
    }
    const auto* entry = bundle->Find("AssetBundleManifest");
    std::string error = "no AssetBundleManifest asset";
    std::optional<engine::AssetBundleManifest> parsed;
    if (entry) parsed = engine::AssetBundleManifest::Parse(entry->data, &error);
    // The entry points into the bundle, so parsing comes before this unload.
    bundle->Unload(false);
    if (!parsed) {
        LogUtil::LogError("[AssetBundleMgr]LoadManifest Error: " + error);
        return false;
    }
    manifest = std::move(parsed);
    // The list keeps the order the manifest gives, and the set answers the lookups of
    // GetCheckABPakName.
    for (const auto& name : manifest->GetAllAssetBundles()) {
        allABNames.push_back(name);
        names_.insert(name);
    }
    return true;
}

void AssetBundleMgr::AddResidentAB(const std::string& abName) {
    if (!IsResidentAB(abName)) residentABs.push_back(abName);
}

bool AssetBundleMgr::IsResidentAB(std::string_view abName) const {
    return std::find(residentABs.begin(), residentABs.end(), abName) != residentABs.end();
}

// Lowercases the name before the lookup, so "Atlas/Common.bytes" is found as "atlas/common.bytes".
// Without a manifest the set is empty and each name is refused. SyncLoadAB and Register do no such
// folding and use the name as given.
std::optional<std::string> AssetBundleMgr::GetCheckABPakName(std::string_view abName) const {
    std::string lower(abName);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (names_.contains(lower)) return lower;
    LogUtil::LogError("[AssetBundleMgr]GetCheckABPakName Error:" + lower);
    return std::nullopt;
}

std::vector<std::string> AssetBundleMgr::GetAllDependencies(std::string_view abName) const {
    return manifest ? manifest->GetAllDependencies(abName) : std::vector<std::string>{};
}

AssetBundleItem* AssetBundleMgr::GetLoadedAB(std::string_view abName) {
    auto it = loadedABs.find(abName);
    if (it == loadedABs.end()) return nullptr;
    // A bundle counts as loaded only when its recorded dependencies are in the map too; otherwise
    // null is returned although the item itself exists.
    if (auto d = abDependencies.find(abName); d != abDependencies.end()) {
        for (const auto& dep : d->second) {
            if (!loadedABs.contains(dep)) return nullptr;
        }
    }
    return &it->second;
}

AssetBundleItem* AssetBundleMgr::Register(const std::string& abName,
                                          std::shared_ptr<engine::AssetBundle> bundle) {
    if (!bundle) return nullptr;  // a failed open registers nothing
    if (auto it = loadedABs.find(abName); it != loadedABs.end()) {
        bundle->Unload(false);
        return &it->second;
    }
    // A new item starts with count 0, so whoever takes it must call AddRef to hold it. The
    // resident flag is fixed here, and a later AddResidentAB does not alter it.
    AssetBundleItem item{abName, std::move(bundle), 0, IsResidentAB(abName)};
    return &loadedABs.emplace(abName, std::move(item)).first->second;
}

void AssetBundleMgr::AddRef(std::string_view abName) {
    if (auto it = loadedABs.find(abName); it != loadedABs.end()) ++it->second.refCount;
}

// If A depends on B and neither is loaded, B is registered with count 0 and raised to 1 for A,
// then A is registered with count 0. When a dependency fails, the others and A itself are still
// opened, but the result is null, and a later call tries again.
AssetBundleItem* AssetBundleMgr::SyncLoadAB(const std::string& abName) {
    if (AssetBundleItem* item = GetLoadedAB(abName)) return item;
    if (!syncLoading_.insert(abName).second)
        return nullptr;  // the manifest refuses loops; this is the last guard
    // True when the bundle is in the map but GetLoadedAB refused it for a missing dependency; its
    // file must not be opened a second time.
    const bool registered = loadedABs.contains(abName);
    const auto deps = GetAllDependencies(abName);
    if (!deps.empty()) abDependencies[abName] = deps;
    bool complete = true;
    for (const auto& dep : deps) {
        if (!GetLoadedAB(dep) && !SyncLoadAB(dep)) {
            complete = false;
            continue;
        }
        // A bundle already registered keeps the references it gave its dependencies.
        if (!registered) AddRef(dep);
    }
    AssetBundleItem* item = nullptr;
    if (registered)
        item = &loadedABs.find(abName)->second;
    else
        item = Register(abName, engine::AssetBundle::LoadFromFile(GetABPath(abName)));
    syncLoading_.erase(abName);
    if (!complete) return nullptr;
    return item ? GetLoadedAB(abName) : nullptr;
}

void AssetBundleMgr::UnloadAB(std::string_view abName, bool unloadAllObjects) {
    if (auto checked = GetCheckABPakName(abName)) Release(*checked, unloadAllObjects);
}

void AssetBundleMgr::Release(std::string_view abName, bool unloadAllObjects) {
    AssetBundleItem* item = GetLoadedAB(abName);
    if (!item) return;
    --item->refCount;
    // Residents and bundles with pending requests stay whatever their count. The test is <= 0
    // because a bundle nobody referenced goes from 0 to -1 here.
    if (!item->isResident && item->refCount <= 0 && !loadReqs.contains(abName))
        Unload(item->name, unloadAllObjects);
}

void AssetBundleMgr::Unload(const std::string& abNameIn, bool unloadAllObjects) {
    const std::string abName = abNameIn;  // the item holding the name goes away below
    auto it = loadedABs.find(abName);
    if (it == loadedABs.end()) return;
    if (it->second.bundle) it->second.bundle->Unload(unloadAllObjects);
    it->second.bundle.reset();
    loadedABs.erase(it);
    auto d = abDependencies.find(abName);
    if (d == abDependencies.end()) return;
    // The list is moved out and its entry erased before the recursion, since Release can come back
    // into Unload and change both maps. With A gone, its dependency B drops from 1 to 0 and is
    // unloaded in turn.
    const auto deps = std::move(d->second);
    abDependencies.erase(d);
    for (const auto& dep : deps) Release(dep, unloadAllObjects);
}

void AssetBundleMgr::UnloadAllLoadedAB() {
    scratch_.clear();
    // Unload erases from loadedABs and may take dependencies with it, so the loop runs over copied
    // names and skips those already gone. Calling Unload directly ignores counts and residency.
    for (const auto& [name, item] : loadedABs) scratch_.push_back(name);
    for (const auto& name : scratch_) {
        if (loadedABs.contains(name)) Unload(name, true);
    }
    scratch_.clear();
    LogUtil::Log("[AssetBundleMgr]UnloadAllLoadedAB");
}

std::vector<AssetBundleItem*> AssetBundleMgr::GetAllLoadedAB() {
    std::vector<AssetBundleItem*> items;
    for (auto& [name, item] : loadedABs) items.push_back(&item);
    return items;
}

std::shared_ptr<engine::AssetBundle> AssetBundleMgr::OpenLeadBlockBundle(std::string_view abName) const {
    const std::string key = Settings::Get(kLeadKeySetting, kLeadKeyDefault);
    std::string path = engine::Application::streamingAssetsPath();
    path += kLeadBundleFolder;
    path += abName;
    // Only the length of the key is used, not its characters: the 16-character default passes 16.
    return engine::AssetBundle::LoadFromFile(path, key.size());
}

void AssetBundleMgr::Dispose() {
    // Unloading comes first because it still reads the dependency lists and pending requests
    // cleared below.
    UnloadAllLoadedAB();
    allABNames.clear();
    names_.clear();
    abDependencies.clear();
    loadReqs.clear();
    loadingABs.clear();
    residentABs.clear();
    manifest.reset();
    Singleton<AssetBundleMgr>::Dispose();
}

}  // namespace tovrane
