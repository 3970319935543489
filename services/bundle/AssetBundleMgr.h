#pragma once
// The manifest, the loaded bundles, their recorded dependencies, reference counts and pending
// requests. Bundles load with their dependencies first and unload when no asset or dependant
// holds them. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton/Singleton.h"
#include "platform/engine/AssetBundle.h"
#include "services/asset/AssetKind.h"
#include "services/asset/LoadRequest.h"

namespace tovrane {

struct AssetBundleItem {
    std::string name;
    std::shared_ptr<engine::AssetBundle> bundle;
    int refCount = 0;
    bool isResident = false;
};

struct AssetBundleLoadReq {
    std::string path;
    std::string abName;
    std::string assetName;
    bool isSync = false;
    AssetType assetType = AssetType::Generic;
    AssetClass loadType = AssetClass::None;
    // The callback slot of the request's kind.
    LoadRequest callbacks;
};

class AssetBundleMgr : public Singleton<AssetBundleMgr> {
public:
    // Setting "AB_LEAD_KEY": its UTF-8 length is the leading block of bundles stored under
    // kLeadBundleFolder in the streaming folder.
    static constexpr const char* kLeadKeySetting = "AB_LEAD_KEY";
    static constexpr const char* kLeadKeyDefault = "tovranebundlekey";
    static constexpr const char* kLeadBundleFolder = "/_AssetBundles/Android/assets/_res/assetbundle/";

    void Init() override;
    void StartUp() override { ManagerFlags::StartUp(); }
    void Dispose() override;

    void InitAssetBundle(const std::function<void()>& onComplete);
    bool LoadManifest();

    void AddResidentAB(const std::string& abName);
    bool IsResidentAB(std::string_view abName) const;
    std::optional<std::string> GetCheckABPakName(std::string_view abName) const;
    std::string GetABPath(std::string_view abName) const { return abRootPath + std::string(abName); }
    std::vector<std::string> GetAllDependencies(std::string_view abName) const;
    AssetBundleItem* GetLoadedAB(std::string_view abName);
    void UnloadAB(std::string_view abName, bool unloadAllObjects);
    void UnloadAllLoadedAB();
    std::vector<AssetBundleItem*> GetAllLoadedAB();

    // Registers an opened bundle; a second open of a registered name is dropped, not registered.
    AssetBundleItem* Register(const std::string& abName, std::shared_ptr<engine::AssetBundle> bundle);
    void AddRef(std::string_view abName);
    // Loads a bundle and its dependencies at once (the synchronous path).
    AssetBundleItem* SyncLoadAB(const std::string& abName);
    // A bundle file with the leading block, from the streaming folder; not registered.
    std::shared_ptr<engine::AssetBundle> OpenLeadBlockBundle(std::string_view abName) const;

    std::string abRootPath;
    std::optional<engine::AssetBundleManifest> manifest;
    std::vector<std::string> allABNames;
    std::map<std::string, std::vector<std::string>, std::less<>> abDependencies;
    std::map<std::string, AssetBundleItem, std::less<>> loadedABs;
    std::map<std::string, std::vector<AssetBundleLoadReq>, std::less<>> loadReqs;
    std::vector<std::string> loadingABs;
    std::vector<std::string> residentABs;

private:
    void Release(std::string_view abName, bool unloadAllObjects);
    void Unload(const std::string& abName, bool unloadAllObjects);

    std::vector<std::string> scratch_;
    std::set<std::string, std::less<>> syncLoading_;
    std::set<std::string, std::less<>> names_;
};

}  // namespace tovrane
