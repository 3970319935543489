/*
 * Keeps callables in one sorted table keyed by type name and method name, and runs them on
 * request. Each lookup goes through the same helper, and the table can be emptied through the
 * reset registry as well as directly.
 */
#include "platform/engine/EntryRegistry.h"

#include <map>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane::engine {

namespace {
using Key = std::pair<std::string, std::string>;

std::map<Key, EntryRegistry::Entry, std::less<>>& Table() {
    static std::map<Key, EntryRegistry::Entry, std::less<>> table;
    // Built once, on the first call of this function, so the clear is announced only when the
    // table has come into use.
    static const RegisterReset reset("EntryRegistry", &EntryRegistry::Clear);
    return table;
}

auto Lookup(std::string_view type, std::string_view method) {
    return Table().find(Key{std::string(type), std::string(method)});
}
}  // namespace

void EntryRegistry::Register(std::string typeName, std::string methodName, Entry entry) {
    // An empty callable is stored too: Has then answers true for the names, while Invoke logs an
    // error and answers false.
    Table()[Key{std::move(typeName), std::move(methodName)}] = std::move(entry);
}

bool EntryRegistry::Unregister(std::string_view typeName, std::string_view methodName) {
    auto it = Lookup(typeName, methodName);
    if (it == Table().end()) return false;
    Table().erase(it);
    return true;
}

bool EntryRegistry::Has(std::string_view typeName, std::string_view methodName) {
    return Lookup(typeName, methodName) != Table().end();
}

EntryRegistry::Entry EntryRegistry::Find(std::string_view typeName, std::string_view methodName) {
    auto it = Lookup(typeName, methodName);
    return it == Table().end() ? Entry{} : it->second;
}

bool EntryRegistry::Invoke(std::string_view typeName, std::string_view methodName) {
    // A copy: the entry may register or remove entries while it runs.
    Entry entry = Find(typeName, methodName);
    if (!entry) {
        LogSink::Error("[EntryRegistry]no entry " + std::string(typeName) + "." + std::string(methodName));
        return false;
    }
    entry();
    return true;
}

void EntryRegistry::Clear() { Table().clear(); }

}  // namespace tovrane::engine
