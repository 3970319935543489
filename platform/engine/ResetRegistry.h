#pragma once
// One registry of how every process-wide object is reset: dispatchers, singleton bases, the
// toolkit root, factories, settings, the channel. Each registers itself (once, by name) when it
// first comes into being; one call resets all of them, which is what a restart and the test
// fixtures use instead of lists kept by hand.
#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tovrane::engine {

class ResetRegistry {
public:
    using Reset = void (*)();

    // A name already registered keeps its first reset: registering again is harmless.
    static void Add(std::string_view name, Reset reset);
    // Latest registration first, so what was made on top of something is reset before it.
    // Registrations made during the pass run in the next one.
    static void ResetAll();

    // Under the type's full name ("tovrane::ValueChangeDispatcher<int>").
    template <typename T>
    static void AddFor(Reset reset) {
        Add(TypeName(typeid(T)), reset);
    }
    static std::string TypeName(const std::type_info& type);

    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

// Registers at most once per call site: `static const RegisterReset r("Name", &Reset);`
struct RegisterReset {
    RegisterReset(std::string_view name, ResetRegistry::Reset reset) { ResetRegistry::Add(name, reset); }
};

}  // namespace tovrane::engine
