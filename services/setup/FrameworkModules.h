#pragma once
// Registers the framework services' own modules under their table names (the tips window and its
// controller, the language controllers); the start-up runs it before the module registration.
namespace tovrane {

struct FrameworkModules {
    static void Register();
};

}  // namespace tovrane
