#pragma once
// A deep copy through the JSON rules: what the rules leave out (members at their default, loops)
// comes back at a new object's start value. Meant for small records.
#include "framework/util/JsonUtil.h"

namespace tovrane {

class ObjectCloner {
public:
    template <typename T>
    static T Clone(const T& value) {
        return JsonUtil::FromJsonObject<T>(JsonUtil::ToJsonObject(value)).value_or(T{});
    }
};

}  // namespace tovrane
