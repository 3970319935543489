#pragma once
// How the native side talks to the game: a method name and one text for a named root object.
// The phone may call from any thread; messages wait in a locked queue and reach their receivers
// on the main thread when the frame loop calls Deliver().
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tovrane::native {

struct NativeMessage {
    std::string objectName;
    std::string methodName;
    std::string text;
};

class NativeMessenger {
public:
    using Receiver = std::function<void(const std::string& text)>;

    static NativeMessenger& Instance();

    // Any thread.
    void Send(std::string objectName, std::string methodName, std::string text);
    std::size_t PendingCount() const;

    // Main thread. Registering a method again replaces its receiver. `owner` marks who registered,
    // so an owner going away removes only what is still its own.
    void Register(const std::string& objectName, const std::string& methodName, Receiver receiver,
                  const void* owner = nullptr);
    void Unregister(const std::string& objectName, const std::string& methodName);
    void UnregisterObject(const std::string& objectName);
    void UnregisterOwner(const void* owner);
    bool HasReceiver(const std::string& objectName, const std::string& methodName) const;

    // Main thread, once a frame. Returns how many messages reached a receiver.
    std::size_t Deliver();

    // Drops queued messages and receivers (a restart, or a test's fresh start).
    void Reset();

private:
    using Key = std::pair<std::string, std::string>;

    mutable std::mutex queueMutex_;
    std::vector<NativeMessage> queue_;
    // Touched on the main thread only, but a lock keeps a stray worker from corrupting it.
    mutable std::mutex receiversMutex_;
    struct Entry {
        Receiver receiver;
        const void* owner;
    };
    std::map<Key, Entry> receivers_;
};

}  // namespace tovrane::native
