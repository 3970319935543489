#pragma once
// Named entry points (type name + method name -> callable), standing in for by-name lookups at run
// time. Process-wide; registered at start-up by whoever owns the entry.
#include <functional>
#include <string>
#include <string_view>

namespace tovrane::engine {

class EntryRegistry {
public:
    using Entry = std::function<void()>;

    // A second registration of the same names replaces the first.
    static void Register(std::string typeName, std::string methodName, Entry entry);
    static bool Unregister(std::string_view typeName, std::string_view methodName);
    static bool Has(std::string_view typeName, std::string_view methodName);
    // A copy of the entry, empty when none is registered.
    static Entry Find(std::string_view typeName, std::string_view methodName);
    // Calls the entry; logs an error and answers false when none is registered.
    static bool Invoke(std::string_view typeName, std::string_view methodName);
    static void Clear();
};

}  // namespace tovrane::engine
