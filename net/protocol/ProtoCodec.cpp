/*
 * Turns outgoing records into compact JSON and received text into typed records, in both
 * directions by looking the message's `type` up in ProtoRegistry and calling the functions of the
 * class it finds. Receiving is one path: ReadServerText parses once and hands the tree to
 * ReadServerTree, which checks the object, the name, the class and the shape of `data`, in that
 * order, before the class reads anything.
 */
#include "net/protocol/ProtoCodec.h"

#include "framework/log/LogUtil.h"
#include "framework/util/JsonUtil.h"
#include "net/protocol/ProtoRegistry.h"

namespace tovrane {

std::optional<std::string> ProtoCodec::ToJsonText(const BaseJsonProto& message) {
    const ProtoClass* cls = ProtoRegistry::Instance().FindClient(message.type);
    JsonValue tree;
    // A write that returns false ends in the same "No Registered Message" line, so that line alone
    // does not prove the name is absent from the registry.
    if (cls == nullptr || !cls->write(message, tree)) {
        LogUtil::LogErrorFormat("[WSNetMgr]Send: {0} No Registered Message", message.type);
        return std::nullopt;
    }
    return JsonUtil::Dump(tree);
}

std::shared_ptr<BaseS2CJsonProto> ProtoCodec::ReadServerText(std::string_view text) {
    // One checked parse: the envelope, the record and every later reader use the same tree.
    auto tree = JsonUtil::Parse(text, "BaseS2CJsonProto");
    if (!tree) return nullptr;
    return ReadServerTree(std::make_shared<const JsonValue>(std::move(*tree)), text);
}

std::shared_ptr<BaseS2CJsonProto> ProtoCodec::ReadServerTree(std::shared_ptr<const JsonValue> tree, std::string_view text) {
    if (!tree) return nullptr;
    if (!tree->is_object()) {
        LogUtil::LogError("[WSNetMgr]ReceiveProtoMsg: not a JSON object");
        return nullptr;
    }
    auto typeIt = tree->find("type");
    // Only a string gets past this, so get_ref below binds to a value of the type it asks for.
    if (typeIt == tree->end() || !typeIt->is_string()) {
        LogUtil::LogError("[WSNetMgr]ReceiveProtoMsg: no message name");
        return nullptr;
    }
    const std::string& name = typeIt->get_ref<const std::string&>();
    const ProtoClass* cls = ProtoRegistry::Instance().FindServer(name);
    if (cls == nullptr || cls->read == nullptr) {
        if (logEnabled) LogUtil::LogWarningFormat("[WSNetMgr]ReceiveProtoMsg: {0} No Registered Message, Json:\n{1}", name, text);
        return nullptr;
    }
    if (cls->objectData) {
        auto dataIt = tree->find("data");
        // A missing or null `data` passes and is left to the class's reader; an array, number or
        // string stops here, and only for classes that set objectData.
        if (dataIt != tree->end() && !dataIt->is_null() && !dataIt->is_object()) {
            LogUtil::LogErrorFormat("[WSNetMgr]ReceiveProtoMsg: {0} data is {1}, not an object", name,
                                    dataIt->type_name());
            return nullptr;
        }
    }
    auto record = cls->read(*tree);
    if (!record) return nullptr;
    // Reading comes first because the tree is given away here; `name` points into that tree, and
    // the record now shares its ownership. The text is copied, since the view belongs to the
    // caller.
    record->SetReceived(std::string(text), std::move(tree));
    return record;
}

}  // namespace tovrane
