#include "net/info/CounterData_Common.h"

namespace tovrane {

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
