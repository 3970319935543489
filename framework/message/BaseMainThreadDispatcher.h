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
#include <typeinfo>
#include <utility>

#include "framework/core/ProcessSingleton.h"
#include "framework/message/ListenerTables.h"

namespace tovrane {

template <typename Self, typename Msg, typename Param = std::any>
class BaseMainThreadDispatcher : public ProcessSingleton<Self>, public ListenerTables<Msg, const Param&, false> {
    using Tables = ListenerTables<Msg, const Param&, false>;

public:
    using Listener = typename Tables::Listener;
    using KeyView = typename Tables::KeyView;

    BaseMainThreadDispatcher()
        : Tables(engine::ListenerHolders::ShortTypeName(typeid(Self)), "BaseMainThreadDispatcher", &mutex_) {}
    BaseMainThreadDispatcher(const BaseMainThreadDispatcher&) = delete;
    BaseMainThreadDispatcher& operator=(const BaseMainThreadDispatcher&) = delete;
    ~BaseMainThreadDispatcher() { Clear(); }

    // Any thread.
    void Dispatch(KeyView key, Param param = Param{}) {
        std::lock_guard lock(mutex_);
        if (!this->HeardAt(key)) return;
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
            this->DispatchTables(entry.key, entry.param);
        }
    }

    void Clear() {
        {
            std::lock_guard lock(mutex_);
            pending_.clear();
        }
        this->ClearTables();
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

    // Declared before the tables' use of it; the base holds only its address.
    mutable std::mutex mutex_;
    std::deque<Entry> pending_;
};

}  // namespace tovrane
