#pragma once
// Server messages by message name. The session queues each parsed message (from any thread); once
// a frame, on the main thread, a bounded batch is taken out and told to the priority, normal and
// once listeners of its name, so a burst of replies cannot take over a frame.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ProcessSingleton.h"
#include "framework/message/JsonProto.h"
#include "framework/message/ListenerTables.h"

namespace tovrane {

class WSNetDispatcher : public ProcessSingleton<WSNetDispatcher>,
                        public ListenerTables<std::string, const BaseS2CJsonProto&, false> {
public:
    using Listener = Delegate<void(const BaseS2CJsonProto&)>;
    using Message = std::shared_ptr<const BaseS2CJsonProto>;

    static constexpr int kDefaultMaxDispatchCount = 10;

    WSNetDispatcher() : ListenerTables("WSNetDispatcher", "WSNetDispatcher", nullptr, "InvokeMethods") {
        batch_.resize(kDefaultMaxDispatchCount);
    }

    // quietNames: names whose successful arrival is not logged; the list stays the caller's, so
    // names it adds later are quiet too. Null for none.
    void Init(int maxDispatchCount, const std::vector<std::string>* quietNames);

    // Whether arrivals are logged at all (the session's logging switch).
    void SetLogEnabled(bool enabled) { logEnabled_ = enabled; }
    bool IsLogEnabled() const { return logEnabled_; }

    // Any thread.
    void Dispatch(Message message) {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(message));
    }

    std::size_t PendingCount() const {
        std::lock_guard lock(queueMutex_);
        return queue_.size();
    }

    int MaxDispatchCount() const { return maxDispatchCount_; }

    // The frame's delivery (the dispatcher's pump calls it once a frame).
    void OnUpdate();

    void ClearProtoMsg();

    void Clear() {
        {
            std::lock_guard lock(queueMutex_);
            queue_.clear();
        }
        ClearTables();
    }

private:
    void DispatchOne(const BaseS2CJsonProto& message);
    bool IsQuiet(std::string_view name) const;
    bool TakeOldest(Message& out);

    mutable std::mutex queueMutex_;
    std::deque<Message> queue_;
    int maxDispatchCount_ = kDefaultMaxDispatchCount;
    std::vector<Message> batch_;
    const std::vector<std::string>* quietNames_ = nullptr;
    bool logEnabled_ = true;
};

}  // namespace tovrane
