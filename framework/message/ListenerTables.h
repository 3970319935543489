#pragma once
// The one front of a dispatcher's tables: priority, normal, late (when the dispatcher has one) and
// once, with the same Add/Remove/Has for each, the dispatch order, teardown by receiver and the
// registration that lets a disposed receiver be dropped from every table in one call.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "framework/message/ListenerTable.h"
#include "platform/engine/ListenerHolders.h"

namespace tovrane {

template <typename Key, typename Param, bool WithLate = true>
class ListenerTables : public engine::RegisteredHolder {
public:
    using Listener = Delegate<void(Param)>;
    using KeyView = typename MsgKeyTraits<Key>::View;

    void AddPriorityListener(KeyView key, const Listener& listener) { Change([&] { priority_.Add(key, listener); }); }
    void AddListener(KeyView key, const Listener& listener) { Change([&] { normal_.Add(key, listener); }); }
    void AddLateListener(KeyView key, const Listener& listener)
        requires WithLate
    {
        Change([&] { late_.Add(key, listener); });
    }
    void AddOnceListener(KeyView key, const Listener& listener) { Change([&] { once_.Add(key, listener); }); }

    void RemovePriorityListener(KeyView key, const Listener& listener) {
        Change([&] { priority_.Remove(key, listener); });
    }
    void RemoveListener(KeyView key, const Listener& listener) { Change([&] { normal_.Remove(key, listener); }); }
    void RemoveLateListener(KeyView key, const Listener& listener)
        requires WithLate
    {
        Change([&] { late_.Remove(key, listener); });
    }
    void RemoveOnceListener(KeyView key, const Listener& listener) { Change([&] { once_.Remove(key, listener); }); }

    bool HasPriorityListener(KeyView key, const Listener& listener) const { return priority_.Has(key, listener); }
    bool HasListener(KeyView key, const Listener& listener) const { return normal_.Has(key, listener); }
    bool HasLateListener(KeyView key, const Listener& listener) const
        requires WithLate
    {
        return late_.Has(key, listener);
    }
    bool HasOnceListener(KeyView key, const Listener& listener) const { return once_.Has(key, listener); }

    // Every listener of one receiver, in every table and under every key.
    std::size_t RemoveReceiver(engine::ReceiverId receiver) override {
        std::size_t removed = 0;
        Change([&] {
            removed = priority_.RemoveReceiver(receiver) + normal_.RemoveReceiver(receiver) +
                      late_.RemoveReceiver(receiver) + once_.RemoveReceiver(receiver);
        });
        return removed;
    }
    bool HoldsReceiver(engine::ReceiverId receiver) const override {
        return priority_.HoldsReceiver(receiver) || normal_.HoldsReceiver(receiver) ||
               late_.HoldsReceiver(receiver) || once_.HoldsReceiver(receiver);
    }
    std::string_view HolderName() const override { return name_; }

protected:
    // lock: when the tables are read by another thread (queued dispatchers), every change is made
    // under it.
    // name: the dispatcher, in teardown errors; tag and step: "[tag]step Exception: " leads the
    // line of a listener that failed among several.
    ListenerTables(std::string name, std::string_view tag, std::mutex* lock = nullptr,
                   std::string_view step = "Dispatch")
        : name_(std::move(name)), tag_(tag), step_(step), lock_(lock) {
        priority_.SetSweepLock(lock);
        normal_.SetSweepLock(lock);
        late_.SetSweepLock(lock);
        once_.SetSweepLock(lock);
    }

    // Each table is looked up when its turn comes, so a listener may add to a later table and be
    // heard in this same dispatch. Once entries go only after the once step, so a once listener
    // that re-dispatches its own key hears it again.
    void DispatchTables(KeyView key, Param param) {
        priority_.Invoke(key, param, tag_, step_);
        normal_.Invoke(key, param, tag_, step_);
        if constexpr (WithLate) late_.Invoke(key, param, tag_, step_);
        once_.Invoke(key, param, tag_, step_);
        Change([&] { once_.ReleaseKey(key); });
    }

    bool HeardAt(KeyView key) const {
        return priority_.Contains(key) || normal_.Contains(key) || (WithLate && late_.Contains(key)) ||
               once_.Contains(key);
    }

    void ClearTables() {
        Change([&] {
            priority_.Clear();
            normal_.Clear();
            late_.Clear();
            once_.Clear();
        });
    }

private:
    template <typename F>
    void Change(F&& change) {
        if (lock_ != nullptr) {
            std::lock_guard guard(*lock_);
            change();
        } else {
            change();
        }
    }

    std::string name_;
    std::string_view tag_;
    std::string_view step_;
    std::mutex* lock_;
    ListenerTable<Key, Param> priority_;
    ListenerTable<Key, Param> normal_;
    ListenerTable<Key, Param> late_;
    ListenerTable<Key, Param> once_;
};

}  // namespace tovrane
