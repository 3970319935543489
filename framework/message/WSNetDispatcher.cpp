/*
 * Moves queued messages to their listeners in arrival order, a bounded number per update. Init
 * sizes batch_, and that size is the limit OnUpdate works to. queueMutex_ guards only the queue
 * and is free again before a listener runs, so a listener may call Dispatch.
 */
#include "framework/message/WSNetDispatcher.h"

#include <algorithm>
#include <exception>

#include "framework/log/LogUtil.h"
#include "framework/text/Format.h"

namespace tovrane {

void WSNetDispatcher::Init(int maxDispatchCount, const std::vector<std::string>* quietNames) {
    // A limit of 0 or less becomes 1; with an empty batch_ nothing would ever leave the queue.
    maxDispatchCount_ = std::max(1, maxDispatchCount);
    // Not to be called from a listener: OnUpdate is then indexing batch_ by a count it took
    // earlier.
    batch_.assign(static_cast<std::size_t>(maxDispatchCount_), nullptr);
    quietNames_ = quietNames;
}

bool WSNetDispatcher::TakeOldest(Message& out) {
    std::lock_guard lock(queueMutex_);
    if (queue_.empty()) return false;
    out = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void WSNetDispatcher::OnUpdate() {
    if (PendingCount() == 0) return;
    // The batch is taken before anything is told, so messages that listeners queue meanwhile
    // wait for a later frame.
    std::size_t count = 0;
    while (count < batch_.size() && TakeOldest(batch_[count])) ++count;
    // With a limit of 10, 25 waiting messages go out as 10, 10 and 5 over three updates.
    for (std::size_t i = 0; i < count; ++i) {
        Message message = std::move(batch_[i]);
        batch_[i].reset();
        // A null message still uses up one place of the batch.
        if (!message) continue;
        // Caught per message, because the rest of the batch has already left the queue and would
        // otherwise not be told this frame.
        try {
            DispatchOne(*message);
        } catch (const std::exception& e) {
            LogUtil::LogError(std::string("[WSNetDispatcher]AutoDispatch Exception: ") + e.what());
        } catch (...) {
            LogUtil::LogError("[WSNetDispatcher]AutoDispatch Exception: unknown exception");
        }
    }
}

bool WSNetDispatcher::IsQuiet(std::string_view name) const {
    return quietNames_ != nullptr && std::find(quietNames_->begin(), quietNames_->end(), name) != quietNames_->end();
}

void WSNetDispatcher::DispatchOne(const BaseS2CJsonProto& message) {
    const std::string& name = message.type;
    if (logEnabled_) {
        // Tested before the quiet list, so a quiet name still logs its errors.
        if (!message.Err().empty()) {
            LogUtil::LogErrorFormat("{0}\n{1}", Format("[WSNetDispatcher]Response: {0} Error: {1}", name, message.Err()),
                                    message.GetRawJson());
        } else if (!IsQuiet(name)) {
            LogUtil::LogFormat("{0}\n{1}", Format("[WSNetDispatcher]Response: {0}", name), message.GetRawJson());
        }
    }
    // A lone listener's failure ends this message here (the once list stays) and is logged above.
    DispatchTables(name, message);
}

// Listeners stay registered, and messages already taken into batch_ are still told.
void WSNetDispatcher::ClearProtoMsg() {
    {
        std::lock_guard lock(queueMutex_);
        queue_.clear();
    }
    LogUtil::Log("[WSNetDispatcher]ClearProtoMsg");
}

}  // namespace tovrane
