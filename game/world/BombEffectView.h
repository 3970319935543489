#pragma once
// Pooled blast skeletons ("Skeleton/boom"): a free one is reused, else a new one is loaded.
#include <vector>

#include "game/world/BaseEntity.h"
#include "platform/anim/Skeleton.h"
#include "platform/engine/Object.h"

namespace tovrane {

class BombEffectView : public BaseEntity {
public:
    static constexpr const char* kBoomPath = "Skeleton/boom";

    explicit BombEffectView(GpWorld& world) : BaseEntity(world) { entityType = EntityType::SkeletalAnim; }
    anim::SkeletonAnimation* GetBombSkeleton();
    void Dispose() override;
    std::size_t PoolSize() const { return pool_.size(); }

private:
    std::vector<engine::Handle<anim::SkeletonAnimation>> pool_;
};

}  // namespace tovrane
