/*
 * Spreads the loading of asset groups over frames and puts the results in the kept cache. PreLoad
 * starts a group, queues it or answers it at once; OnStartPreLoad issues the loads, OnPreLoaded
 * counts the answers, and PreLoadComplete calls back and turns to the queue. Permanent loads take
 * a similar path with their own list, counters and serial, but without a queue. Answers carry an
 * index into the current list, so the serial has to be checked before the index is used.
 */
#include "services/asset/LoadPipelineMgr.h"

#include "framework/log/LogUtil.h"
#include "framework/time/CoroutineMgr.h"
#include "services/asset/AssetLoader.h"

namespace tovrane {

void LoadPipelineMgr::Init() {
    Singleton::Init();
    // Puts back the default, so a value set earlier through SetAssetsPerFrame does not outlast a
    // new Init.
    assetsPerFrame_ = 6;
}

void LoadPipelineMgr::Dispose() {
    preLoadLoaders_.clear();
    queued_.clear();
    isPreLoading_ = false;
    preLoadLoaded_ = 0;
    onPreLoadProgress_ = nullptr;
    onPreLoadComplete_ = nullptr;
    onPermanentComplete_ = nullptr;
    // The raised serials make waiting routines stop and late answers count for nothing. The
    // callbacks dropped above are not called.
    ++preLoadSerial_;
    ++permanentSerial_;
    Singleton::Dispose();
}

LoadPipelineMgr::PreLoadAssets LoadPipelineMgr::InOrder(const ResMgr::PermanentAssets& assets) {
    return PreLoadAssets(assets.begin(), assets.end());
}

void LoadPipelineMgr::StartRoutine(engine::Routine routine) { CoroutineMgr::Instance()->StartRoutine(std::move(routine)); }

void LoadPipelineMgr::PreLoad(int groupId, AssetLoader* loader, const ResMgr::PermanentAssets& assets,
                              PreLoadProgress onProgress, Completion onComplete) {
    PreLoad(groupId, loader, InOrder(assets), std::move(onProgress), std::move(onComplete));
}

void LoadPipelineMgr::PreLoad(int groupId, AssetLoader* loader, const PreLoadAssets& assets, PreLoadProgress onProgress,
                              Completion onComplete) {
    if (isPreLoading_) {
        // Refusing would leave the caller (a scene switched to meanwhile) waiting for ever.
        std::string line = "[LoadPipelineMgr]PreLoading Now, Queued PreLoad ";
        line.append(std::to_string(groupId));
        LogUtil::LogWarning(line);
        // The assets are copied, but the loader is kept as a bare pointer, so it must live until
        // the group has had its turn and finished.
        queued_.push_back(Queued{groupId, loader, assets, std::move(onProgress), std::move(onComplete)});
        return;
    }
    if (preLoadLoaders_.count(groupId) != 0) {
        // Its assets are still in the kept cache: nothing to load, so the caller goes on at once.
        std::string line = "[LoadPipelineMgr]Repeat PreLoad ";
        line.append(std::to_string(groupId));
        LogUtil::LogWarning(line);
        if (onComplete) onComplete();
        return;
    }
    StartPreLoad(groupId, loader, assets, std::move(onProgress), std::move(onComplete));
}

void LoadPipelineMgr::StartPreLoad(int groupId, AssetLoader* loader, const PreLoadAssets& assets,
                                   PreLoadProgress onProgress, Completion onComplete) {
    LogUtil::LogFormat("[LoadPipelineMgr]PreLoad: {0}", currPreLoadId_);
    onPreLoadComplete_ = std::move(onComplete);
    if (assets.empty() || loader == nullptr) {
        if (loader == nullptr && !assets.empty())
            LogUtil::LogErrorFormat("[LoadPipelineMgr]PreLoad Without Loader: {0}", groupId);
        // Takes the same way out as a loaded group, so the callback runs and the queue is looked
        // at before this returns.
        isPreLoading_ = true;
        PreLoadComplete();
        return;
    }
    currPreLoadId_ = groupId;
    isPreLoading_ = true;
    // Copied into a member, since the routine reads the list over later frames, when the caller's
    // may be gone.
    preLoadAssets_ = assets;
    preLoadTotal_ = static_cast<int>(preLoadAssets_.size());
    preLoadLoaded_ = 0;
    onPreLoadProgress_ = std::move(onProgress);
    preLoadLoaders_[groupId] = loader;
    StartRoutine(OnStartPreLoad(loader, ++preLoadSerial_));
}

engine::Routine LoadPipelineMgr::OnStartPreLoad(AssetLoader* loader, int serial) {
    co_await engine::WaitForEndOfFrame{};
    const int total = static_cast<int>(preLoadAssets_.size());
    for (int i = 0; i < total; ++i) {
        // With 6 a frame and 14 assets it waits before numbers 0, 6 and 12, giving loads of 6, 6
        // and 2. The wait at 0 comes on top of the one above, so the first load follows two frame
        // ends.
        if (i % assetsPerFrame_ == 0) co_await engine::WaitForEndOfFrame{};
        // A dispose, or a completion that started the next group, ends this one's issuing.
        if (serial != preLoadSerial_) co_return;
        const auto& [path, kind] = preLoadAssets_[static_cast<std::size_t>(i)];
        loader->LoadTypeAsset(path, kind, [this, serial, i](const Asset& asset) { OnPreLoaded(serial, i, asset); }, false);
    }
}

// An answer counts whether or not it holds an asset, so a failed file does not keep the group from
// completing. The flag is tested beside the serial because completing a group leaves its serial
// unchanged.
void LoadPipelineMgr::OnPreLoaded(int serial, int index, const Asset& asset) {
    if (serial != preLoadSerial_ || !isPreLoading_) return;
    ++preLoadLoaded_;
    const std::string& path = preLoadAssets_[static_cast<std::size_t>(index)].first;
    ResMgr::Instance()->AddCachedAsset(path, asset);  // kept only when the path is not cached yet
    if (onPreLoadProgress_) onPreLoadProgress_(preLoadLoaded_, preLoadTotal_);
    if (preLoadLoaded_ == preLoadTotal_) PreLoadComplete();
}

void LoadPipelineMgr::PreLoadComplete() {
    LogUtil::LogFormat("[LoadPipelineMgr]AllPreLoadComplete: {0}", currPreLoadId_);
    isPreLoading_ = false;
    preLoadLoaded_ = 0;
    onPreLoadProgress_ = nullptr;
    // Moved out before the call, because the callback may start another group, which stores its
    // own completion in this member. The flag is already down, so that group starts and is not
    // queued.
    Completion done = std::move(onPreLoadComplete_);
    onPreLoadComplete_ = nullptr;
    if (done) done();
    // Tested again because the callback may have started a group; the queue then waits for that
    // one to complete.
    if (!isPreLoading_ && !queued_.empty()) {
        Queued next = std::move(queued_.front());
        queued_.pop_front();
        // Goes through PreLoad and not StartPreLoad, so an id that became registered while it
        // waited is answered as a repeat.
        PreLoad(next.groupId, next.loader, next.assets, std::move(next.onProgress), std::move(next.onComplete));
    }
}

void LoadPipelineMgr::ReleasePreLoad(int groupId) {
    auto it = preLoadLoaders_.find(groupId);
    if (it == preLoadLoaders_.end()) return;
    AssetLoader* loader = it->second;
    // Once this is gone, the same id can be preloaded anew.
    preLoadLoaders_.erase(it);
    if (loader == nullptr) return;
    // The unload goes by the recorded paths, so they are cleared only after it.
    loader->UnloadLoadedAssets();
    loader->ClearLoadedPaths();
}

void LoadPipelineMgr::LoadPermanentAssets(const ResMgr::PermanentAssets& assets, Completion onComplete) {
    LoadPermanentAssets(InOrder(assets), std::move(onComplete));
}

// A call made while an earlier list is loading takes over: the new serial ends the old routine,
// and the old callback is replaced without being called.
void LoadPipelineMgr::LoadPermanentAssets(const PreLoadAssets& assets, Completion onComplete) {
    LogUtil::Log("[LoadPipelineMgr]LoadPermanentAssets");
    onPermanentComplete_ = std::move(onComplete);
    permanentAssets_ = assets;
    permanentTotal_ = static_cast<int>(permanentAssets_.size());
    permanentLoaded_ = 0;
    const int serial = ++permanentSerial_;
    if (permanentAssets_.empty()) {
        // The index -1 stands for no asset, so nothing is counted and the callback runs before
        // this returns.
        OnPermanentLoaded(serial, -1, Asset{});
        return;
    }
    StartRoutine(OnStartLoadPermanent(serial));
}

engine::Routine LoadPipelineMgr::OnStartLoadPermanent(int serial) {
    co_await engine::WaitForEndOfFrame{};
    AssetLoader& loader = ResMgr::GetSharedLoader();
    const int total = static_cast<int>(permanentAssets_.size());
    for (int i = 0; i < total; ++i) {
        if (i % assetsPerFrame_ == 0) co_await engine::WaitForEndOfFrame{};
        // Checked before the list is indexed, since a newer call may have put a shorter one in its
        // place during the wait.
        if (serial != permanentSerial_) co_return;
        const auto& [path, kind] = permanentAssets_[static_cast<std::size_t>(i)];
        loader.LoadTypeAsset(path, kind, [this, serial, i](const Asset& asset) { OnPermanentLoaded(serial, i, asset); }, false);
    }
}

void LoadPipelineMgr::OnPermanentLoaded(int serial, int index, const Asset& asset) {
    if (serial != permanentSerial_) return;
    if (index >= 0) {
        ++permanentLoaded_;
        const std::string& path = permanentAssets_[static_cast<std::size_t>(index)].first;
        ResMgr::Instance()->AddCachedAsset(path, asset);
        // Each answer but the last ends here, so the callback runs once, after the whole list has
        // been answered.
        if (permanentLoaded_ != permanentTotal_) return;
    }
    LogUtil::Log("[LoadPipelineMgr]AllLoadPermanentComplete");
    permanentLoaded_ = 0;
    // Moved out first, so a callback that starts another permanent load does not have its new
    // completion overwritten.
    Completion done = std::move(onPermanentComplete_);
    onPermanentComplete_ = nullptr;
    if (done) done();
}

}  // namespace tovrane
