/*
 * Hands out blast skeletons from a pool and destroys them on disposal. A skeleton counts as free
 * once its object is inactive, so whoever plays a blast must switch the object off afterwards.
 */
#include "game/world/BombEffectView.h"

#include "framework/log/LogUtil.h"
#include "framework/object/ObjectUtil.h"
#include "platform/engine/GameObject.h"
#include "services/asset/DynamicAssetLoader.h"

namespace tovrane {

anim::SkeletonAnimation* BombEffectView::GetBombSkeleton() {
    if (anim::SkeletonAnimation* free = FirstInactive(pool_)) {
        free->gameObject()->SetActive(true);
        return free;
    }
    engine::GameObject* obj = loader.SyncLoadClone(kBoomPath);
    // The `true` includes inactive children in the search.
    anim::SkeletonAnimation* found = obj != nullptr ? obj->GetComponentInChildren<anim::SkeletonAnimation>(true) : nullptr;
    if (found == nullptr) {
        // A blank skeleton keeps the blast's timing working without its art.
        LogUtil::LogErrorFormat("[BombEffectView]Missing skeleton: {0}", kBoomPath);
        if (obj == nullptr) obj = engine::GameObject::Create(kBoomPath);
        found = obj->AddComponent<anim::SkeletonAnimation>();
    }
    // Switched on before it is returned, or the next request would take it for free.
    found->gameObject()->SetActive(true);
    pool_.emplace_back(found);
    return found;
}

void BombEffectView::Dispose() {
    BaseEntity::Dispose();
    int i = 0;
    for (const auto& h : pool_) {
        // Destruction is spread out: the delays are 0, 0.1, 0.2 and so on, and a dead handle still
        // uses up a step.
        ObjectUtil::DestroySafe(h.Get() != nullptr ? h->gameObject() : nullptr, 0.1f * static_cast<float>(i++));
    }
    pool_.clear();
}

}  // namespace tovrane
