#pragma once
// The scenes' way to the preload pipeline (LoadPipelineMgr, services/asset), filled at start-up:
// PreLoad a scene's asset group through its loader, and release it when the scene is left. Unset,
// a group preloads nothing and completes at once, as the pipeline completes an empty group.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "services/asset/AssetKind.h"

namespace tovrane {

class AssetLoader;

struct ScenePreload {
    using Assets = std::map<std::string, AssetKind>;
    using Progress = std::function<void(int loaded, int total)>;
    using Complete = std::function<void()>;
    using PreLoadFn = std::function<void(int groupId, AssetLoader* loader, const Assets& assets, Progress onProgress,
                                         Complete onComplete)>;

    static inline PreLoadFn PreLoadHook;
    static inline std::function<void(int groupId)> ReleasePreLoadHook;

    static void PreLoad(int groupId, AssetLoader* loader, const Assets& assets, Progress onProgress,
                        Complete onComplete) {
        if (PreLoadHook) {
            PreLoadHook(groupId, loader, assets, std::move(onProgress), std::move(onComplete));
            return;
        }
        if (onComplete) onComplete();
    }
    static void ReleasePreLoad(int groupId) {
        if (ReleasePreLoadHook) ReleasePreLoadHook(groupId);
    }
};

}  // namespace tovrane
