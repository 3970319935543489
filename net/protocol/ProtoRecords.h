#pragma once
// One record class per message name, over its payload. A name's class sets `type` to its own name
// and leaves `data` unset: the sender makes the payload. The payload records start empty here;
// the code that sends or handles a message declares its members in place of the empty record
// (the whole text stays readable through `GetRawJson` meanwhile).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/message/JsonProto.h"
#include "framework/util/JsonRecord.h"
#include "net/protocol/LoginRecords.h"
#include "net/protocol/ProtoNames.h"

namespace tovrane {

// The heartbeat reply: the server's time in whole seconds since 1970, on the login reply's clock.
struct S2C_heartbeat_data {
    std::int64_t time = 0;
};
TOVRANE_JSON_RECORD(S2C_heartbeat_data, time)

#define TOVRANE_PROTO_DATA_Typed(Name) \
    struct Name##_data {};             \
    TOVRANE_JSON_RECORD(Name##_data)
#define TOVRANE_PROTO_DATA_Map(Name) using Name##_data = std::map<std::string, JsonValue>;
#define TOVRANE_PROTO_DATA_Any(Name) using Name##_data = JsonValue;
#define TOVRANE_PROTO_DATA_Own(Name)

#define TOVRANE_PROTO_RECORD(Name, Kind, Base)               \
    TOVRANE_PROTO_DATA_##Kind(Name) struct Name : Base<Name##_data> { \
        Name() { type = #Name; }                             \
    };                                                       \
    TOVRANE_JSON_RECORD_DERIVED(Name, Base<Name##_data>)

TOVRANE_C2S_PROTOS(TOVRANE_PROTO_RECORD)
TOVRANE_S2C_PROTOS(TOVRANE_PROTO_RECORD)

#undef TOVRANE_PROTO_RECORD
#undef TOVRANE_PROTO_DATA_Typed
#undef TOVRANE_PROTO_DATA_Map
#undef TOVRANE_PROTO_DATA_Any
#undef TOVRANE_PROTO_DATA_Own

// The names as constants, for reading; senders and listeners may write them as literals.
namespace ProtoName {
#define TOVRANE_PROTO_NAME(Name, Kind, Base) inline constexpr std::string_view Name = #Name;
TOVRANE_C2S_PROTOS(TOVRANE_PROTO_NAME)
TOVRANE_S2C_PROTOS(TOVRANE_PROTO_NAME)
#undef TOVRANE_PROTO_NAME
}  // namespace ProtoName

}  // namespace tovrane
