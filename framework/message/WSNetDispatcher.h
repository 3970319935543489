#pragma once
// Server messages by message name. This holds what a restart must clear (the received-message
// queue and the three listener tables); the per-frame delivery arrives with the server protocol.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "framework/core/ProcessSingleton.h"
#include "framework/message/ListenerTable.h"

namespace tovrane {

class BaseS2CJsonProto;

class WSNetDispatcher : public ProcessSingleton<WSNetDispatcher> {
public:
    using Listener = Delegate<void(const BaseS2CJsonProto&)>;

    void AddPriorityListener(std::string_view name, const Listener& listener) {
        priority_.Add(name, listener);
    }
    void AddListener(std::string_view name, const Listener& listener) { normal_.Add(name, listener); }
    void AddOnceListener(std::string_view name, const Listener& listener) { once_.Add(name, listener); }

    void RemovePriorityListener(std::string_view name, const Listener& listener) {
        priority_.Remove(name, listener);
    }
    void RemoveListener(std::string_view name, const Listener& listener) { normal_.Remove(name, listener); }
    void RemoveOnceListener(std::string_view name, const Listener& listener) { once_.Remove(name, listener); }

    bool HasPriorityListener(std::string_view name, const Listener& listener) const {
        return priority_.Has(name, listener);
    }
    bool HasListener(std::string_view name, const Listener& listener) const {
        return normal_.Has(name, listener);
    }
    bool HasOnceListener(std::string_view name, const Listener& listener) const {
        return once_.Has(name, listener);
    }

    // Any thread.
    void Dispatch(std::shared_ptr<const BaseS2CJsonProto> message) {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(message));
    }

    std::size_t PendingCount() const {
        std::lock_guard lock(queueMutex_);
        return queue_.size();
    }

    void Clear() {
        {
            std::lock_guard lock(queueMutex_);
            queue_.clear();
        }
        priority_.Clear();
        normal_.Clear();
        once_.Clear();
    }

private:
    mutable std::mutex queueMutex_;
    std::deque<std::shared_ptr<const BaseS2CJsonProto>> queue_;
    ListenerTable<std::string, const BaseS2CJsonProto&> priority_;
    ListenerTable<std::string, const BaseS2CJsonProto&> normal_;
    ListenerTable<std::string, const BaseS2CJsonProto&> once_;
};

}  // namespace tovrane
