#include "net/info/CounterData_Common.h"

#include "framework/util/JsonRecord.h"

namespace tovrane {

TOVRANE_JSON_DEFINE(CounterData_Common, name, type, value)

std::string_view CounterData_Common::GetTypeName() const {
    switch (type) {
        case CounterType_Common::Permanent:
            return "permanent";
        case CounterType_Common::Daily:
            return "daily";
        default:
            return "user";
    }
}

}  // namespace tovrane
