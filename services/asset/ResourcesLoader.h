#pragma once
// Loads from the packaged resources, at once or over frames, and hands each result to the
// request's callback shaped for its kind. Its scene object lives in the "[Loader]" group.
#include <functional>
#include <set>
#include <optional>
#include <string>

#include "framework/singleton/SingletonMono.h"
#include "platform/engine/Routine.h"
#include "services/asset/TypedLoads.h"

namespace tovrane {

class ResourcesLoader : public SingletonMono<ResourcesLoader>, public TypedLoads<ResourcesLoader> {
public:
    std::optional<std::string> GroupName() const override { return std::string("[Loader]"); }

    // isSync: loaded and completed before the call returns; otherwise completed in a later frame.
    void Submit(LoadRequest request);
    // The object of that class at the path; none (logged) when nothing was found.
    Asset SyncLoadAsset(std::string_view path, AssetClass type);

    // Every path this loader found something at. Paths, not objects, so unused assets can still go.
    const std::set<std::string, std::less<>>& loadedResources() const { return loaded_; }

    // The one handler of the platform's low-memory notice; a new one replaces the old.
    void SetLowMemoryHandler(std::function<void()> handler) { lowMemory_ = std::move(handler); }

protected:
    void OnLowMemory() override;

private:
    engine::Routine LoadRoutine(LoadRequest request);
    void CheckNull(const Asset& asset, std::string_view path);

    std::set<std::string, std::less<>> loaded_;
    std::function<void()> lowMemory_;
};

}  // namespace tovrane
