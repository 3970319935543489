#pragma once
// How the device reaches the internet, as the phone reports it. The desktop build is on a local
// network unless someone (a test, the console) says otherwise.
#include <atomic>

namespace tovrane::native {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Reachability {
public:
    // Any thread.
    static NetworkReachability Internet() { return current_.load(std::memory_order_relaxed); }
    static void SetInternet(NetworkReachability value) { current_.store(value, std::memory_order_relaxed); }

private:
    static inline std::atomic<NetworkReachability> current_{NetworkReachability::ReachableViaLocalAreaNetwork};
};

}  // namespace tovrane::native
