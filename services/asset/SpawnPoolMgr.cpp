/*
 * Hands out copies of templates by path, with one SceneObjectPool behind each path. The first
 * Spawn of a path loads its template, builds the pool and gives it the parents and callbacks set
 * at that moment; later spawns go straight to the pool. Parents, loader and callbacks therefore
 * have to be set before the first Spawn that should use them.
 */
#include "services/asset/SpawnPoolMgr.h"

#include "framework/log/LogUtil.h"

namespace tovrane {

void SpawnPoolMgr::SetParents(engine::Transform* recycleParent, engine::Transform* spawnParent) {
    recycleParent_ = recycleParent ? recycleParent->gameObject() : nullptr;
    spawnParent_ = spawnParent ? spawnParent->gameObject() : nullptr;
}

// Resolved when a pool is made, not when the parents are set: a parent destroyed in between yields
// null here rather than a dangling transform.
engine::Transform* SpawnPoolMgr::TransformOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* obj = object.Get();
    return obj ? &obj->transform() : nullptr;
}

void SpawnPoolMgr::SetCallbacks(Callback onCreate, Callback onSpawn, Callback onRecycle) {
    onCreate_ = std::move(onCreate);
    onSpawn_ = std::move(onSpawn);
    onRecycle_ = std::move(onRecycle);
}

DynamicAssetLoader& SpawnPoolMgr::loader() {
    if (!loader_) loader_ = std::make_shared<DynamicAssetLoader>();
    return *loader_;
}

engine::GameObject* SpawnPoolMgr::Spawn(std::string_view path) {
    auto it = pools_.find(path);
    if (it == pools_.end()) {
        engine::GameObject* templateObject = loader().SyncLoadTemplate(path);
        if (templateObject == nullptr) {
            // A pool without a template could never hand anything out; without one the next spawn retries.
            LogUtil::LogErrorFormat("[SpawnPoolMgr]Spawn: no template at {0}", path);
            return nullptr;
        }
        auto pool = std::make_unique<SceneObjectPool>();
        pool->Init(templateObject, TransformOf(recycleParent_), TransformOf(spawnParent_));
        pool->SetCallbacks(onCreate_, onSpawn_, onRecycle_);
        it = pools_.emplace(std::string(path), std::move(pool)).first;
    }
    return it->second->Get();
}

void SpawnPoolMgr::Recycle(std::string_view path, engine::GameObject* obj) {
    auto it = pools_.find(path);
    if (it != pools_.end() && obj != nullptr) it->second->Release(obj);
}

void SpawnPoolMgr::Recycle(engine::GameObject* obj) {
    if (obj == nullptr) return;
    // Without a path the pools are asked one after another in path order, so the cost grows with
    // their number; the overload with a path goes to its pool directly.
    for (auto& [path, pool] : pools_) {
        if (pool->Contains(obj)) {
            pool->Release(obj);
            return;
        }
    }
}

int SpawnPoolMgr::GetTotalCount() const {
    int total = 0;
    for (const auto& [path, pool] : pools_) total += pool->countAll();
    return total;
}

void SpawnPoolMgr::Clear() {
    for (auto& [path, pool] : pools_) pool->Clear();
    pools_.clear();
}

}  // namespace tovrane
