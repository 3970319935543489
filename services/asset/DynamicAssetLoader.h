#pragma once
// A loader owned by one window or module for assets of the current scene: answers from the scene's
// cache, then the kept cache; what it loads synchronously goes into the scene's cache. Its owner
// releases and disposes it when it goes.
#include <string>
#include <string_view>
#include <vector>

#include "services/asset/AssetLoader.h"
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

    // Forgets the loaded paths; the cached objects stay for the scene.
    void Release() { loadedPaths_.clear(); }
    void Dispose();
    bool isDisposed() const { return disposed_; }

private:
    // The scene's cache first, then the kept one; none when neither holds the path.
    static Asset Cached(std::string_view path);

    std::vector<std::string> loadedPaths_;
    bool disposed_ = false;
};

}  // namespace tovrane
