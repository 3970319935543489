#pragma once
// Runs every package's binder once at start-up, so the toolkit makes the generated bindings for
// their components, and names the common packages to the window manager. A restart runs it again
// and registers the same classes again.
#include <array>
#include <string_view>

namespace tovrane {

class UIBinderRegistry {
public:
    struct PackageBinder {
        std::string_view package;
        void (*bindAll)();
    };

    // Every package binder in registration order. Packages whose windows are not built yet bind
    // nothing: their bindings come with their windows.
    static const std::array<PackageBinder, 43>& Binders();
    static constexpr std::array<std::string_view, 2> CommonPackageNames{"A000_common", "A001_common_newMakeup"};

    static void BindAllPackages();
    static void RegisterCommonPackageNames();
};

}  // namespace tovrane
