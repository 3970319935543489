/*
 * Queues texts from any thread and hands them, in the order sent, to receivers looked up by object
 * and method name. The queue and the receiver table have a mutex each; no function holds both at
 * once, and Deliver() holds neither while a receiver runs, so a receiver may send, register or
 * unregister without deadlocking.
 */
#include "platform/native/NativeMessenger.h"

#include <exception>

#include "platform/engine/Log.h"

namespace tovrane::native {

namespace {
void Warn(const std::string& text) { engine::LogSink::Instance().Write(engine::LogLevel::Warning, text); }
void Error(const std::string& text) { engine::LogSink::Instance().Write(engine::LogLevel::Error, text); }
}  // namespace

NativeMessenger& NativeMessenger::Instance() {
    static NativeMessenger messenger;
    return messenger;
}

// No receiver is looked up here, so a message sent before its receiver is registered still arrives
// if Register() comes before the delivery.
void NativeMessenger::Send(std::string objectName, std::string methodName, std::string text) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back({std::move(objectName), std::move(methodName), std::move(text)});
}

std::size_t NativeMessenger::PendingCount() const {
    std::lock_guard lock(queueMutex_);
    return queue_.size();
}

void NativeMessenger::Register(const std::string& objectName, const std::string& methodName,
                               Receiver receiver, const void* owner) {
    std::lock_guard lock(receiversMutex_);
    // The owner is replaced along with the receiver, so UnregisterOwner() for the former owner
    // leaves this entry alone.
    receivers_[{objectName, methodName}] = Entry{std::move(receiver), owner};
}

void NativeMessenger::Unregister(const std::string& objectName, const std::string& methodName) {
    std::lock_guard lock(receiversMutex_);
    receivers_.erase({objectName, methodName});
}

void NativeMessenger::UnregisterObject(const std::string& objectName) {
    std::lock_guard lock(receiversMutex_);
    for (auto it = receivers_.begin(); it != receivers_.end();) {
        it = it->first.first == objectName ? receivers_.erase(it) : std::next(it);
    }
}

void NativeMessenger::UnregisterOwner(const void* owner) {
    std::lock_guard lock(receiversMutex_);
    for (auto it = receivers_.begin(); it != receivers_.end();) {
        // erase() returns the following entry; stepping on from an erased iterator would be
        // undefined. A null owner matches every entry registered without one.
        it = it->second.owner == owner ? receivers_.erase(it) : std::next(it);
    }
}

bool NativeMessenger::HasReceiver(const std::string& objectName, const std::string& methodName) const {
    std::lock_guard lock(receiversMutex_);
    return receivers_.contains({objectName, methodName});
}

std::size_t NativeMessenger::Deliver() {
    std::vector<NativeMessage> batch;
    {
        std::lock_guard lock(queueMutex_);
        batch.swap(queue_);
    }
    // What a receiver sends while this batch runs waits for the next frame, so one frame's
    // delivery always ends.
    std::size_t delivered = 0;
    for (const auto& message : batch) {
        // The copy keeps the callable alive if it unregisters itself while running. The lookup is
        // made per message: if the first of three receivers unregisters the second, the second
        // message is just logged and the result is 2.
        Receiver receiver;
        {
            std::lock_guard lock(receiversMutex_);
            auto it = receivers_.find({message.objectName, message.methodName});
            if (it != receivers_.end()) receiver = it->second.receiver;
        }
        // Also true for a registered but empty function, whose call would throw.
        if (!receiver) {
            Warn("[NativeMessenger]No receiver for " + message.objectName + "." + message.methodName);
            continue;
        }
        try {
            receiver(message.text);
            ++delivered;
        } catch (const std::exception& e) {
            Error("[NativeMessenger]" + message.objectName + "." + message.methodName + " threw: " + e.what());
        } catch (...) {
            Error("[NativeMessenger]" + message.objectName + "." + message.methodName + " threw");
        }
    }
    return delivered;
}

// Called from a receiver, this does not empty the batch Deliver() already took; the rest of it
// finds no receiver and is logged.
void NativeMessenger::Reset() {
    {
        std::lock_guard lock(queueMutex_);
        queue_.clear();
    }
    std::lock_guard lock(receiversMutex_);
    receivers_.clear();
}

}  // namespace tovrane::native
