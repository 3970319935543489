/*
 * Picks one source for a message's JSON tree and walks it by key. Tree does not fall back: a kept
 * tree that is no object, or a text that fails to parse, ends in the logged null, and the next
 * source is not tried.
 */
#include "net/info/RawMessage.h"

#include "framework/log/LogUtil.h"
#include "framework/util/JsonUtil.h"
#include "net/protocol/ProtoRegistry.h"

namespace tovrane {

std::shared_ptr<const JsonValue> RawMessage::Tree(const BaseS2CJsonProto& message, std::string_view tag) {
    if (const auto& kept = message.GetRawTree()) {
        if (kept->is_object()) return kept;
    } else if (!message.GetRawJson().empty()) {
        if (auto tree = JsonUtil::ParseObject(message.GetRawJson())) return std::make_shared<const JsonValue>(std::move(*tree));
    } else if (const ProtoClass* c = ProtoRegistry::Instance().FindServer(message.type); c != nullptr) {
        JsonValue out;
        if (c->write(message, out) && out.is_object()) return std::make_shared<const JsonValue>(std::move(out));
    }
    LogUtil::LogErrorFormat("{0}{1} Unreadable Message Text", tag, message.type);
    return nullptr;
}

const JsonValue* RawMessage::Find(const JsonValue& tree, std::initializer_list<std::string_view> path) {
    const JsonValue* at = &tree;
    for (std::string_view key : path) {
        if (!at->is_object()) return nullptr;
        auto it = at->find(key);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    // An empty path gives the tree itself. The pointer leads into `tree`, so the caller must keep
    // that tree alive while using it.
    return at;
}

}  // namespace tovrane
