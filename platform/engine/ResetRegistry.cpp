/*
 * Keeps one ordered list of names and reset functions behind a mutex. Add appends to it, Has and
 * Names read it, and ResetAll runs a copy of it from back to front.
 */
#include "platform/engine/ResetRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <exception>
#include <mutex>

#include "platform/engine/Log.h"

namespace tovrane::engine {

namespace {

struct Entry {
    std::string name;
    ResetRegistry::Reset reset;
};

// Never destroyed: registrations may come from static objects torn down in any order.
std::recursive_mutex& Mutex() {
    static auto* mutex = new std::recursive_mutex;
    return *mutex;
}

std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>;
    return *entries;
}

}  // namespace

void ResetRegistry::Add(std::string_view name, Reset reset) {
    // Entries therefore never hold a null function, and ResetAll can call each one unchecked.
    if (reset == nullptr) return;
    std::lock_guard lock(Mutex());
    auto& entries = Entries();
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; })) return;
    entries.push_back(Entry{std::string(name), reset});
}

void ResetRegistry::ResetAll() {
    std::vector<Entry> pass;
    {
        std::lock_guard lock(Mutex());
        // The copy lets the lock go before any reset runs. A reset may then call Add, whose
        // push_back could otherwise reallocate the vector being walked.
        pass = Entries();
    }
    // Registered as A, B, C, they run as C, B, A.
    for (auto it = pass.rbegin(); it != pass.rend(); ++it) {
        // One failing reset must not keep the others from running.
        try {
            it->reset();
        } catch (const std::exception& e) {
            LogSink::Error("[ResetRegistry]" + it->name + " reset failed: " + e.what());
        } catch (...) {
            LogSink::Error("[ResetRegistry]" + it->name + " reset failed");
        }
    }
}

std::string ResetRegistry::TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. When it
    // fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

bool ResetRegistry::Has(std::string_view name) {
    std::lock_guard lock(Mutex());
    const auto& entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
}

// Names come in order of registration, the reverse of the order in which ResetAll runs them.
std::vector<std::string> ResetRegistry::Names() {
    std::lock_guard lock(Mutex());
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.push_back(e.name);
    return names;
}

}  // namespace tovrane::engine
