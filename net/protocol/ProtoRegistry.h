#pragma once
// Message name -> record class, one table for client names and one for server names. The first
// registration of a name wins. Reading and writing go through the class the name was registered
// with, so every member of the concrete record is written and read.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/message/JsonProto.h"
#include "framework/util/JsonTree.h"

namespace tovrane {

class JsonUtil;

struct ProtoClass {
    std::string name;
    // False when the message is not of this class.
    bool (*write)(const BaseJsonProto& message, JsonValue& out) = nullptr;
    // None when the tree is not a record of this class, a member of it included (server classes only).
    std::shared_ptr<BaseS2CJsonProto> (*read)(const JsonValue& tree) = nullptr;
    // Whether `data`, when present and not null, must be a JSON object.
    bool objectData = true;
};

class ProtoRegistry {
public:
    static ProtoRegistry& Instance();

    // The caller includes framework/util/JsonUtil.h: naming the registry costs no JSON library.
    template <typename T, typename Json = JsonUtil>
    bool RegisterClient(std::string_view name) {
        return Register(client_, clientOrder_, MakeClass<T, Json>(name));
    }
    template <typename T, typename Json = JsonUtil>
    bool RegisterServer(std::string_view name) {
        return Register(server_, serverOrder_, MakeClass<T, Json>(name));
    }

    // Every client name, then every server name, each to its own record class (once; repeats are
    // ignored by first-wins).
    static void RegisterAll();

    const ProtoClass* FindClient(std::string_view name) const { return Find(client_, name); }
    const ProtoClass* FindServer(std::string_view name) const { return Find(server_, name); }
    const std::vector<std::string>& ClientNames() const { return clientOrder_; }
    const std::vector<std::string>& ServerNames() const { return serverOrder_; }

    void Clear();

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
    };
    using Table = std::unordered_map<std::string, ProtoClass, NameHash, std::equal_to<>>;

    template <typename T, typename Json>
    static ProtoClass MakeClass(std::string_view name) {
        ProtoClass c;
        c.name = std::string(name);
        c.write = [](const BaseJsonProto& message, JsonValue& out) {
            const auto* record = dynamic_cast<const T*>(&message);
            if (record == nullptr) return false;
            out = Json::ToJsonObject(*record);
            return true;
        };
        if constexpr (std::is_base_of_v<BaseS2CJsonProto, T>) {
            c.read = [](const JsonValue& tree) -> std::shared_ptr<BaseS2CJsonProto> {
                auto record = Json::template FromJsonObjectChecked<T>(tree);
                if (!record) return nullptr;
                return std::make_shared<T>(std::move(*record));
            };
        }
        if constexpr (requires { typename decltype(T::data)::value_type; }) {
            c.objectData = !std::is_same_v<typename decltype(T::data)::value_type, JsonTree>;
        }
        return c;
    }

    static bool Register(Table& table, std::vector<std::string>& order, ProtoClass c);
    static const ProtoClass* Find(const Table& table, std::string_view name);

    Table client_;
    Table server_;
    std::vector<std::string> clientOrder_;
    std::vector<std::string> serverOrder_;
};

}  // namespace tovrane
