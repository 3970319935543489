#pragma once
// Argument-free actions called every frame, every late step and every fixed step, the bucketed ones
// in up to 10 ordered buckets per step.
#include <array>
#include <cstdint>

#include "platform/engine/Delegate.h"
#include "framework/singleton/SingletonMono.h"
#include "platform/engine/ListenerHolders.h"
#include "platform/engine/PassList.h"

namespace tovrane {

enum class TickType : std::int32_t { TickUpdate = 1, TickLate = 2, TickFixed = 3 };

class TickMgr : public BaseMonoMgr<TickMgr>, public engine::RegisteredHolder {
public:
    using Action = Delegate<void()>;
    static constexpr int TickBucketCount = 10;
    static constexpr int LateBucketCount = 10;
    static constexpr int FixedBucketCount = 10;

    TickMgr() = default;
    ~TickMgr() override { Clear(); }
    TickMgr(const TickMgr&) = delete;
    TickMgr& operator=(const TickMgr&) = delete;

    void Add(const Action& action);
    void Remove(const Action& action);
    // Bucket indexes above 9 land in bucket 9. False, with nothing changed, for an unknown type or a
    // negative index.
    bool Add(const Action& action, TickType type, int bucket);
    bool Remove(const Action& action, TickType type, int bucket);

    // Frame entries. An exception from a plain tick action ends this frame's walk (buckets included);
    // bucketed actions are guarded one by one. An action added during a walk first runs on the next
    // one; an action removed during a walk is not called again.
    void OnUpdate();
    void OnLateUpdate();
    void OnFixedUpdate();

    // Empties every list.
    void Clear();

    std::size_t TickCount() const { return tickList_.Count(); }
    // Actions in one bucket; 0 for an empty bucket or an invalid argument.
    std::size_t BucketCount(TickType type, int bucket) const;

    std::string_view HolderName() const override { return "TickMgr"; }
    bool HoldsReceiver(engine::ReceiverId receiver) const override;
    std::size_t RemoveReceiver(engine::ReceiverId receiver) override;

protected:
    void Update() override { OnUpdate(); }
    void LateUpdate() override { OnLateUpdate(); }
    void FixedUpdate() override { OnFixedUpdate(); }
    void OnDestroy() override {
        BaseMonoMgr<TickMgr>::OnDestroy();
        Clear();
    }

private:
    using List = engine::PassList<Action>;
    using Buckets = std::array<List, 10>;

    Buckets* BucketsOf(TickType type);
    const Buckets* BucketsOf(TickType type) const;
    void RunBuckets(Buckets& buckets);

    List tickList_;
    Buckets tickBuckets_;
    Buckets lateBuckets_;
    Buckets fixedBuckets_;
};

}  // namespace tovrane
