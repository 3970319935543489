#pragma once
// Presence of a key in a received message is read from the text the server sent: the typed record
// cannot tell a key left out from one that holds its default.
#include <initializer_list>
#include <memory>
#include <string_view>

#include "framework/message/JsonProto.h"
#include "framework/util/JsonRecordDecl.h"

namespace tovrane {

struct RawMessage {
    // The tree the session read the message's text into; a message given only its text (made or
    // stored on the client) is parsed, one made without either is written through its registered
    // class. None (logged under `tag`) when none of them gives an object.
    static std::shared_ptr<const JsonValue> Tree(const BaseS2CJsonProto& message, std::string_view tag);

    // The member at the path of object keys, or null when some step is missing or not an object.
    static const JsonValue* Find(const JsonValue& tree, std::initializer_list<std::string_view> path);
};

}  // namespace tovrane
