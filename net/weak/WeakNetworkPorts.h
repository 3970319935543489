#pragma once
// Fills what the weak-network controller answers for the code beside it: the balance requests'
// offline check. Start-up calls it once.
namespace tovrane {

struct WeakNetworkPorts {
    static void Install();
};

}  // namespace tovrane
