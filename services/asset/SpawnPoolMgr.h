#pragma once
// One pool of copies per template path: a spawn hands out an inactive copy before making a new one.
// The templates load through a dynamic loader, so they sit in the scene's cache. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/object/pool/SceneObjectPool.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "services/asset/DynamicAssetLoader.h"

namespace tovrane {

class SpawnPoolMgr {
public:
    using Callback = SceneObjectPool::Callback;

    // These apply to pools made afterwards.
    void SetParents(engine::Transform* recycleParent, engine::Transform* spawnParent);
    // Without one, the manager loads through a loader of its own.
    void SetLoader(std::shared_ptr<DynamicAssetLoader> loader) { loader_ = std::move(loader); }
    void SetCallbacks(Callback onCreate, Callback onSpawn, Callback onRecycle);

    // The path's next object, active. None (logged) when its template does not load; no pool is
    // kept then, so a later spawn tries the template again.
    engine::GameObject* Spawn(std::string_view path);
    // Back to the path's pool, when the pool made it.
    void Recycle(std::string_view path, engine::GameObject* obj);
    // Back to the first pool that made it; one no pool made is ignored.
    void Recycle(engine::GameObject* obj);
    // Copies made and still held, over all pools.
    int GetTotalCount() const;
    bool HasPool(std::string_view path) const { return pools_.find(path) != pools_.end(); }
    // Destroys every pooled object, then forgets the pools.
    void Clear();

private:
    DynamicAssetLoader& loader();
    static engine::Transform* TransformOf(const engine::Handle<engine::GameObject>& object);

    // The parents' objects, weak: a parent destroyed meanwhile is simply not used.
    engine::Handle<engine::GameObject> recycleParent_;
    engine::Handle<engine::GameObject> spawnParent_;
    std::shared_ptr<DynamicAssetLoader> loader_;
    Callback onCreate_;
    Callback onSpawn_;
    Callback onRecycle_;
    std::map<std::string, std::unique_ptr<SceneObjectPool>, std::less<>> pools_;
};

}  // namespace tovrane
