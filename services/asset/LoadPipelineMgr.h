#pragma once
// Loads whole groups of assets into the kept cache before they are needed, at most assetsPerFrame
// loads a frame: the permanent list once at start-up through the shared loader, and one preload
// group per scene through that scene's loader, released (its recorded paths dropped from the kept
// cache) when the scene ends.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/singleton/Singleton.h"
#include "platform/engine/Routine.h"
#include "services/asset/AssetKind.h"
#include "services/asset/ResMgr.h"

namespace tovrane {

class AssetLoader;
class Asset;

class LoadPipelineMgr : public Singleton<LoadPipelineMgr> {
public:
    // A group in load order.
    using PreLoadAssets = std::vector<std::pair<std::string, AssetType>>;
    using PreLoadProgress = std::function<void(int loaded, int total)>;
    using Completion = std::function<void()>;

    void Init() override;
    void Dispose() override;

    // Loads the group through the loader and registers the id until ReleasePreLoad. An empty group
    // completes before this returns and registers nothing. A preload that arrives while one runs
    // waits for it; one of an id still registered completes at once, its assets being cached.
    void PreLoad(int groupId, AssetLoader* loader, const PreLoadAssets& assets, PreLoadProgress onProgress,
                 Completion onComplete);
    void PreLoad(int groupId, AssetLoader* loader, const ResMgr::PermanentAssets& assets, PreLoadProgress onProgress,
                 Completion onComplete);
    // Drops every path the group's loader recorded from the kept cache; an unknown id does nothing.
    void ReleasePreLoad(int groupId);
    int GetCurrPreLoadId() const { return currPreLoadId_; }

    // The permanent list through the resource manager's shared loader; never released.
    void LoadPermanentAssets(const ResMgr::PermanentAssets& assets, Completion onComplete);
    void LoadPermanentAssets(const PreLoadAssets& assets, Completion onComplete);

    bool isPreLoading() const { return isPreLoading_; }
    bool IsRegistered(int groupId) const { return preLoadLoaders_.count(groupId) != 0; }
    int assetsPerFrame() const { return assetsPerFrame_; }
    void SetAssetsPerFrame(int count) { assetsPerFrame_ = count > 0 ? count : 1; }
    std::size_t queuedCount() const { return queued_.size(); }

private:
    friend class Singleton<LoadPipelineMgr>;
    LoadPipelineMgr() = default;

    struct Queued {
        int groupId;
        AssetLoader* loader;
        PreLoadAssets assets;
        PreLoadProgress onProgress;
        Completion onComplete;
    };

    static PreLoadAssets InOrder(const ResMgr::PermanentAssets& assets);
    void StartPreLoad(int groupId, AssetLoader* loader, const PreLoadAssets& assets, PreLoadProgress onProgress,
                      Completion onComplete);
    engine::Routine OnStartPreLoad(AssetLoader* loader, int serial);
    engine::Routine OnStartLoadPermanent(int serial);
    void OnPreLoaded(int serial, int index, const Asset& asset);
    void OnPermanentLoaded(int serial, int index, const Asset& asset);
    void PreLoadComplete();
    void StartRoutine(engine::Routine routine);

    std::map<int, AssetLoader*> preLoadLoaders_;
    bool isPreLoading_ = false;
    PreLoadAssets preLoadAssets_;
    int preLoadTotal_ = 0;
    int preLoadLoaded_ = 0;
    int assetsPerFrame_ = 6;
    PreLoadProgress onPreLoadProgress_;
    Completion onPreLoadComplete_;
    int currPreLoadId_ = 0;
    int permanentLoaded_ = 0;
    int permanentTotal_ = 0;
    Completion onPermanentComplete_;
    PreLoadAssets permanentAssets_;
    std::deque<Queued> queued_;
    // Each group (and each permanent load) gets its own number; a routine or a late load of an
    // older number does nothing, so a group started from a completion or a dispose ends the old work.
    int preLoadSerial_ = 0;
    int permanentSerial_ = 0;
};

}  // namespace tovrane
