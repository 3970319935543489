/*
 * Keeps one table of message classes for client names and one for server names, each beside a list
 * of names in registration order. RegisterAll runs the protocol name lists through the header's
 * templates, which build a ProtoClass for Register to store. Clear is also the callback given to
 * engine::RegisterReset, and after it lookups return null until names are registered again.
 */
#include "net/protocol/ProtoRegistry.h"

#include "framework/util/JsonUtil.h"
#include "net/protocol/ProtoRecords.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane {

ProtoRegistry& ProtoRegistry::Instance() {
    static ProtoRegistry registry;
    static const engine::RegisterReset reset("ProtoRegistry", [] { registry.Clear(); });
    return registry;
}

bool ProtoRegistry::Register(Table& table, std::vector<std::string>& order, ProtoClass c) {
    if (table.contains(c.name)) return false;
    order.push_back(c.name);
    // Copied into its own string so the key does not depend on c.name, which the next line moves
    // away.
    std::string key = c.name;
    table.emplace(std::move(key), std::move(c));
    return true;
}

const ProtoClass* ProtoRegistry::Find(const Table& table, std::string_view name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

void ProtoRegistry::RegisterAll() {
    ProtoRegistry& registry = Instance();
#define TOVRANE_PROTO_CLIENT(Name, Kind, Base) registry.RegisterClient<Name>(#Name);
#define TOVRANE_PROTO_SERVER(Name, Kind, Base) registry.RegisterServer<Name>(#Name);
    TOVRANE_C2S_PROTOS(TOVRANE_PROTO_CLIENT)
    TOVRANE_S2C_PROTOS(TOVRANE_PROTO_SERVER)
#undef TOVRANE_PROTO_CLIENT
#undef TOVRANE_PROTO_SERVER
}

void ProtoRegistry::Clear() {
    client_.clear();
    server_.clear();
    clientOrder_.clear();
    serverOrder_.clear();
}

}  // namespace tovrane
