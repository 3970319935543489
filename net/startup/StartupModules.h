#pragma once
// Registers the start-up pop-up flow, the timer store, the offline-time tracker and the user
// session with the module factory, and tells the flow's flags about a new day.
namespace tovrane {

struct StartupModules {
    static void Register();
};

}  // namespace tovrane
