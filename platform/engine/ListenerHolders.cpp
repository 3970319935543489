#include "platform/engine/ListenerHolders.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane::engine {

namespace {

// Holders come and go on worker threads too (process-wide dispatchers made from any thread).
// Never destroyed: process-wide holders unregister during static destruction, in any order.
std::recursive_mutex& Mutex() {
    static auto* mutex = new std::recursive_mutex;
    return *mutex;
}

std::vector<ListenerHolder*>& Holders() {
    static auto* holders = new std::vector<ListenerHolder*>;
    return *holders;
}

// Read without the lock, so a receiver released where nothing holds anything costs one load.
std::atomic<std::size_t> holderCount{0};

}  // namespace

void ListenerHolders::Register(ListenerHolder* holder) {
    std::lock_guard lock(Mutex());
    Holders().push_back(holder);
    holderCount.store(Holders().size(), std::memory_order_release);
}

void ListenerHolders::Unregister(ListenerHolder* holder) {
    std::lock_guard lock(Mutex());
    auto& holders = Holders();
    holders.erase(std::remove(holders.begin(), holders.end(), holder), holders.end());
    holderCount.store(holders.size(), std::memory_order_release);
}

std::size_t ListenerHolders::Release(ReceiverId receiver, std::string_view what) {
    if (!receiver || holderCount.load(std::memory_order_acquire) == 0) return 0;
    std::lock_guard lock(Mutex());
    std::size_t dropped = 0;
    // By index: a removal may make or retire holders.
    auto& holders = Holders();
    for (std::size_t i = 0; i < holders.size(); ++i) {
        ListenerHolder* holder = holders[i];
        if (!holder->HoldsReceiver(receiver)) continue;
        if constexpr (kReportLeftovers) {
            std::string line = "[Teardown]";
            line += holder->HolderName();
            line += " still holds a listener of disposed ";
            line += what;
            LogSink::Error(line);
        }
        dropped += holder->RemoveReceiver(receiver);
    }
    return dropped;
}

bool ListenerHolders::AnyHolds(ReceiverId receiver) {
    std::lock_guard lock(Mutex());
    for (const ListenerHolder* holder : Holders()) {
        if (holder->HoldsReceiver(receiver)) return true;
    }
    return false;
}

std::string ListenerHolders::ShortTypeName(const std::type_info& type) {
    std::string name = ResetRegistry::TypeName(type);
    if (auto angle = name.find('<'); angle != std::string::npos) name.resize(angle);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace tovrane::engine
