#pragma once
// Records to JSON text and received text to records, through the registered classes. Everything
// received is outside input: malformed text, an unknown name or a record of the wrong shape is
// logged and answers none, so the session drops it and goes on.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/message/JsonProto.h"
#include "framework/util/JsonCodec.h"

namespace tovrane {

class ProtoCodec {
public:
    // The compact text of a client message against the class registered for its `type`; none
    // (logged) when the name is not a registered client name.
    static std::optional<std::string> ToJsonText(const BaseJsonProto& message);

    // The record of a server text, its whole text and its tree kept as its raw JSON.
    static std::shared_ptr<BaseS2CJsonProto> ReadServerText(std::string_view text);
    // The same for a text already parsed (by the checked reader) into `tree`.
    static std::shared_ptr<BaseS2CJsonProto> ReadServerTree(std::shared_ptr<const JsonValue> tree, std::string_view text);

    // Whether the unregistered-name warning (which quotes the text) is written.
    static inline bool logEnabled = true;
};

}  // namespace tovrane
