#pragma once
// Messages posted from any thread, delivered on the main thread in the next frame update, in
// posting order. A message whose key nobody listens to when it is posted is dropped.
//
// One lock guards the pending queue and every change to the listener tables, so a posting thread
// can ask whether the key is heard while the main thread adds or removes listeners. The main
// thread, the only writer, reads the tables without it while delivering, and never holds the lock
// while a listener runs, so listeners may post and register freely.
#include <any>
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

#include "framework/core/ProcessSingleton.h"
#include "framework/message/ListenerTable.h"

namespace tovrane {

template <typename Self, typename Msg, typename Param = std::any>
class BaseMainThreadDispatcher : public ProcessSingleton<Self> {
public:
    using Listener = Delegate<void(const Param&)>;
    using KeyView = typename MsgKeyTraits<Msg>::View;

    BaseMainThreadDispatcher() = default;
    BaseMainThreadDispatcher(const BaseMainThreadDispatcher&) = delete;
    BaseMainThreadDispatcher& operator=(const BaseMainThreadDispatcher&) = delete;
    ~BaseMainThreadDispatcher() { Clear(); }

    void AddPriorityListener(KeyView key, const Listener& listener) {
        Locked([&] { priority_.Add(key, listener); });
    }
    void AddListener(KeyView key, const Listener& listener) {
        Locked([&] { normal_.Add(key, listener); });
    }
    void AddOnceListener(KeyView key, const Listener& listener) {
        Locked([&] { once_.Add(key, listener); });
    }

    void RemovePriorityListener(KeyView key, const Listener& listener) {
        Locked([&] { priority_.Remove(key, listener); });
    }
    void RemoveListener(KeyView key, const Listener& listener) {
        Locked([&] { normal_.Remove(key, listener); });
    }
    void RemoveOnceListener(KeyView key, const Listener& listener) {
        Locked([&] { once_.Remove(key, listener); });
    }

    bool HasPriorityListener(KeyView key, const Listener& listener) const {
        return priority_.Has(key, listener);
    }
    bool HasListener(KeyView key, const Listener& listener) const { return normal_.Has(key, listener); }
    bool HasOnceListener(KeyView key, const Listener& listener) const { return once_.Has(key, listener); }

    // Any thread.
    void Dispatch(KeyView key, Param param = Param{}) {
        std::lock_guard lock(mutex_);
        if (!priority_.Contains(key) && !normal_.Contains(key) && !once_.Contains(key)) return;
        pending_.emplace_back(Msg(key), std::move(param));
    }

    // Main thread, once per frame. Messages posted while it runs (by listeners or other threads)
    // are delivered in this same update. When the only listener of a table throws, the exception
    // leaves the update and the messages behind it wait for the next one.
    void OnUpdate() {
        for (;;) {
            Entry entry;
            {
                std::lock_guard lock(mutex_);
                if (pending_.empty()) return;
                entry = std::move(pending_.front());
                pending_.pop_front();
            }
            Deliver(entry);
        }
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        pending_.clear();
        priority_.Clear();
        normal_.Clear();
        once_.Clear();
    }

    std::size_t PendingCount() const {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

private:
    struct Entry {
        Msg key{};
        Param param{};
        Entry() = default;
        Entry(Msg k, Param p) : key(std::move(k)), param(std::move(p)) {}
    };

    template <typename F>
    void Locked(F&& change) {
        std::lock_guard lock(mutex_);
        change();
    }

    void Deliver(const Entry& entry) {
        priority_.Invoke(entry.key, entry.param, "BaseMainThreadDispatcher");
        normal_.Invoke(entry.key, entry.param, "BaseMainThreadDispatcher");
        once_.Invoke(entry.key, entry.param, "BaseMainThreadDispatcher");
        Locked([&] { once_.ReleaseKey(entry.key); });
    }

    mutable std::mutex mutex_;
    std::deque<Entry> pending_;
    ListenerTable<Msg, const Param&> priority_;
    ListenerTable<Msg, const Param&> normal_;
    ListenerTable<Msg, const Param&> once_;
};

}  // namespace tovrane
