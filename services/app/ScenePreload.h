#pragma once
// The scenes' way to the preload pipeline (LoadPipelineMgr, services/asset), which start-up fills:
// PreLoad a scene's asset group through its loader, and release it when the scene is left. Without
// it a group preloads nothing and completes at once, as the pipeline completes an empty group.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "framework/port/Port.h"
#include "services/asset/AssetKind.h"

namespace tovrane {

class AssetLoader;

struct ScenePreloadPort {
    using Assets = std::map<std::string, AssetKind>;
    using Progress = std::function<void(int loaded, int total)>;
    using Complete = std::function<void()>;

    TOVRANE_PORT(ScenePreloadPort, required);

    virtual void PreLoad(int /*groupId*/, AssetLoader* /*loader*/, const Assets& /*assets*/, Progress /*onProgress*/,
                         Complete onComplete) {
        if (onComplete) onComplete();
    }
    virtual void ReleasePreLoad(int /*groupId*/) {}
};

struct ScenePreload {
    using Assets = ScenePreloadPort::Assets;
    using Progress = ScenePreloadPort::Progress;
    using Complete = ScenePreloadPort::Complete;

    static void PreLoad(int groupId, AssetLoader* loader, const Assets& assets, Progress onProgress,
                        Complete onComplete) {
        Port<ScenePreloadPort>::Get().PreLoad(groupId, loader, assets, std::move(onProgress), std::move(onComplete));
    }
    static void ReleasePreLoad(int groupId) { Port<ScenePreloadPort>::Get().ReleasePreLoad(groupId); }
};

}  // namespace tovrane
