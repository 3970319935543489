#include "framework/time/TickMgr.h"

#include <algorithm>
#include <exception>

#include "framework/log/LogUtil.h"
#include "framework/util/pool/ListPool.h"

namespace tovrane {

namespace {
using Pool = ListPool<TickMgr::Action>;
}

void TickMgr::Add(const Action& action) { tickList_.push_back(action); }

void TickMgr::Remove(const Action& action) {
    auto found = std::find(tickList_.begin(), tickList_.end(), action);
    if (found != tickList_.end()) tickList_.erase(found);
}

TickMgr::Buckets* TickMgr::BucketsOf(TickType type) {
    return const_cast<Buckets*>(static_cast<const TickMgr*>(this)->BucketsOf(type));
}

const TickMgr::Buckets* TickMgr::BucketsOf(TickType type) const {
    switch (type) {
        case TickType::TickUpdate: return &tickBuckets_;
        case TickType::TickLate: return &lateBuckets_;
        case TickType::TickFixed: return &fixedBuckets_;
    }
    return nullptr;
}

bool TickMgr::Add(const Action& action, TickType type, int bucket) {
    Buckets* buckets = BucketsOf(type);
    if (buckets == nullptr || bucket < 0) {
        LogUtil::LogErrorFormat("[TickMgr]Add Error: Invalid Tick Type {0} Or Bucket {1}", static_cast<int>(type),
                                bucket);
        return false;
    }
    Bucket& list = (*buckets)[static_cast<std::size_t>(std::min(bucket, 9))];
    if (!list) list = Pool::Get();
    list->push_back(action);
    return true;
}

bool TickMgr::Remove(const Action& action, TickType type, int bucket) {
    Buckets* buckets = BucketsOf(type);
    if (buckets == nullptr || bucket < 0) {
        LogUtil::LogErrorFormat("[TickMgr]Remove Error: Invalid Tick Type {0} Or Bucket {1}",
                                static_cast<int>(type), bucket);
        return false;
    }
    Bucket& list = (*buckets)[static_cast<std::size_t>(std::min(bucket, 9))];
    if (!list) return true;
    auto found = std::find(list->begin(), list->end(), action);
    if (found != list->end()) list->erase(found);
    if (list->empty()) {
        Pool::Release(std::move(list));
        list.reset();
    }
    return true;
}

std::size_t TickMgr::BucketCount(TickType type, int bucket) const {
    const Buckets* buckets = BucketsOf(type);
    if (buckets == nullptr || bucket < 0) return 0;
    const Bucket& list = (*buckets)[static_cast<std::size_t>(std::min(bucket, 9))];
    return list ? list->size() : 0;
}

void TickMgr::OnUpdate() {
    // Length read again before every call: an action added now runs in this same walk.
    for (std::size_t i = 0; i < tickList_.size(); ++i) {
        Action action = tickList_[i];
        action();
    }
    RunBuckets(tickBuckets_);
}

void TickMgr::OnLateUpdate() { RunBuckets(lateBuckets_); }

void TickMgr::OnFixedUpdate() { RunBuckets(fixedBuckets_); }

void TickMgr::RunBuckets(Buckets& buckets) {
    for (Bucket& slot : buckets) {
        if (!slot || slot->empty()) continue;
        // Held here: an action emptying this bucket hands its list back to the pool, and the walk
        // must not wander into whatever bucket takes that list next.
        Bucket list = slot;
        for (std::size_t i = 0; i < list->size() && slot == list; ++i) {
            Action action = (*list)[i];
            try {
                action();
            } catch (const std::exception& e) {
                LogUtil::LogErrorFormat("[TickMgr]{0}", e.what());
            } catch (...) {
                LogUtil::LogError("[TickMgr]Unknown Exception");
            }
        }
    }
}

void TickMgr::Clear() {
    tickList_.clear();
    for (Buckets* buckets : {&tickBuckets_, &lateBuckets_, &fixedBuckets_}) {
        for (Bucket& list : *buckets) {
            if (list) Pool::Release(std::move(list));
            list.reset();
        }
    }
}

}  // namespace tovrane
