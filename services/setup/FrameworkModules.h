#pragma once
// Registers the framework services' own modules under their table names (the tips and loading windows
// and their controllers, the language controllers); the start-up runs it before the module registration.
namespace tovrane {

struct FrameworkModules {
    static void Register();
};

}  // namespace tovrane
