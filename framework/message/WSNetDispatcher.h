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
#include "framework/message/ListenerTables.h"

namespace tovrane {

class BaseS2CJsonProto;

class WSNetDispatcher : public ProcessSingleton<WSNetDispatcher>,
                        public ListenerTables<std::string, const BaseS2CJsonProto&, false> {
public:
    using Listener = Delegate<void(const BaseS2CJsonProto&)>;

    WSNetDispatcher() : ListenerTables("WSNetDispatcher", "WSNetDispatcher") {}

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
        ClearTables();
    }

private:
    mutable std::mutex queueMutex_;
    std::deque<std::shared_ptr<const BaseS2CJsonProto>> queue_;
};

}  // namespace tovrane
