/*
 * Keeps one plain action list and three sets of ten buckets, and calls them from the engine's
 * update, late and fixed steps. Registration picks a set by tick type and a bucket by clamped
 * index; the frame entries then walk the buckets from 0 to 9. Receiver queries, receiver removal
 * and Clear cover the plain list and all three sets, so a new set must be added to each of them.
 */
#include "framework/time/TickMgr.h"

#include <algorithm>
#include <exception>

#include "framework/log/LogUtil.h"

namespace tovrane {

void TickMgr::Add(const Action& action) { tickList_.Add(action); }

// Touches only the plain list; an action added to a bucket must be removed with its type and
// bucket.
void TickMgr::Remove(const Action& action) { tickList_.Remove(action); }

TickMgr::Buckets* TickMgr::BucketsOf(TickType type) {
    // Casting const away is sound because this overload is called on a non-const manager, whose
    // bucket sets are not const either.
    return const_cast<Buckets*>(static_cast<const TickMgr*>(this)->BucketsOf(type));
}

const TickMgr::Buckets* TickMgr::BucketsOf(TickType type) const {
    switch (type) {
        case TickType::TickUpdate: return &tickBuckets_;
        case TickType::TickLate: return &lateBuckets_;
        case TickType::TickFixed: return &fixedBuckets_;
    }
    // Reached when an integer outside 1 to 3 was cast to TickType; callers test for null.
    return nullptr;
}

bool TickMgr::Add(const Action& action, TickType type, int bucket) {
    Buckets* buckets = BucketsOf(type);
    if (buckets == nullptr || bucket < 0) {
        LogUtil::LogErrorFormat("[TickMgr]Add Error: Invalid Tick Type {0} Or Bucket {1}", static_cast<int>(type),
                                bucket);
        return false;
    }
    (*buckets)[static_cast<std::size_t>(std::min(bucket, 9))].Add(action);
    return true;
}

// The index is clamped as in Add, so an action added to bucket 12 can be removed with 12 or 9.
// True means the arguments were valid, not that the action was found.
bool TickMgr::Remove(const Action& action, TickType type, int bucket) {
    Buckets* buckets = BucketsOf(type);
    if (buckets == nullptr || bucket < 0) {
        LogUtil::LogErrorFormat("[TickMgr]Remove Error: Invalid Tick Type {0} Or Bucket {1}",
                                static_cast<int>(type), bucket);
        return false;
    }
    (*buckets)[static_cast<std::size_t>(std::min(bucket, 9))].Remove(action);
    return true;
}

std::size_t TickMgr::BucketCount(TickType type, int bucket) const {
    const Buckets* buckets = BucketsOf(type);
    // A bad argument gives 0 without logging, unlike Add and Remove.
    if (buckets == nullptr || bucket < 0) return 0;
    return (*buckets)[static_cast<std::size_t>(std::min(bucket, 9))].Count();
}

void TickMgr::OnUpdate() {
    // The plain list runs before bucket 0, with no guard around its actions.
    tickList_.ForEach([](Action& action) { action(); });
    RunBuckets(tickBuckets_);
}

void TickMgr::OnLateUpdate() { RunBuckets(lateBuckets_); }

void TickMgr::OnFixedUpdate() { RunBuckets(fixedBuckets_); }

void TickMgr::RunBuckets(Buckets& buckets) {
    for (List& list : buckets) {
        if (list.Empty()) continue;
        list.ForEach([](Action& action) {
            // The guard sits inside the walk, so a throwing action is logged and the next one in
            // the same bucket still runs.
            try {
                action();
            } catch (const std::exception& e) {
                LogUtil::LogErrorFormat("[TickMgr]{0}", e.what());
            } catch (...) {
                LogUtil::LogError("[TickMgr]Unknown Exception");
            }
        });
    }
}

bool TickMgr::HoldsReceiver(engine::ReceiverId receiver) const {
    auto bound = [&](const Action& a) { return a.IsBoundTo(receiver); };
    if (tickList_.AnyOf(bound)) return true;
    for (const Buckets* buckets : {&tickBuckets_, &lateBuckets_, &fixedBuckets_}) {
        for (const List& list : *buckets) {
            if (list.AnyOf(bound)) return true;
        }
    }
    return false;
}

std::size_t TickMgr::RemoveReceiver(engine::ReceiverId receiver) {
    auto bound = [&](const Action& a) { return a.IsBoundTo(receiver); };
    // Sums the removals over all lists: one in the plain list and two in buckets give 3.
    std::size_t removed = tickList_.RemoveIf(bound);
    for (Buckets* buckets : {&tickBuckets_, &lateBuckets_, &fixedBuckets_}) {
        for (List& list : *buckets) removed += list.RemoveIf(bound);
    }
    return removed;
}

void TickMgr::Clear() {
    tickList_.Clear();
    for (Buckets* buckets : {&tickBuckets_, &lateBuckets_, &fixedBuckets_}) {
        for (List& list : *buckets) list.Clear();
    }
}

}  // namespace tovrane
