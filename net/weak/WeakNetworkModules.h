#pragma once
// Puts the weak-network controller and the four network-error modules into the module factory
// under their table names; start-up calls it before the registration table is walked.
namespace tovrane {

struct WeakNetworkModules {
    static void Register();
};

}  // namespace tovrane
