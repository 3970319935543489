#pragma once
// The client's own counter record; the counter messages that carry its wire form are registered,
// and no feature of this client counts with them yet.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/util/JsonRecordDecl.h"

namespace tovrane {

enum class CounterType_Common : std::int32_t { Permanent = 0, Daily = 1, User = 2 };

struct CounterData_Common {
    std::string name;
    CounterType_Common type = CounterType_Common::Permanent;
    std::int32_t value = 0;

    // The wire text of the type; an unknown value reads as "user".
    std::string_view GetTypeName() const;
};
TOVRANE_JSON_DECLARE(CounterData_Common)

}  // namespace tovrane
