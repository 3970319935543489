#include "net/info/RawMessage.h"

#include "framework/log/LogUtil.h"
#include "framework/util/JsonUtil.h"
#include "net/protocol/ProtoRegistry.h"

namespace tovrane {

std::optional<JsonValue> RawMessage::Tree(const BaseS2CJsonProto& message, std::string_view tag) {
    if (!message.GetRawJson().empty()) {
        auto tree = JsonUtil::ParseObject(message.GetRawJson());
        if (tree) return tree;
    } else if (const ProtoClass* c = ProtoRegistry::Instance().FindServer(message.type); c != nullptr) {
        JsonValue out;
        if (c->write(message, out) && out.is_object()) return out;
    }
    LogUtil::LogErrorFormat("{0}{1} Unreadable Message Text", tag, message.type);
    return std::nullopt;
}

const JsonValue* RawMessage::Find(const JsonValue& tree, std::initializer_list<std::string_view> path) {
    const JsonValue* at = &tree;
    for (std::string_view key : path) {
        if (!at->is_object()) return nullptr;
        auto it = at->find(key);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

}  // namespace tovrane
