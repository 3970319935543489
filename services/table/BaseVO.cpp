#include "services/table/BaseVO.h"

#include "framework/util/JsonUtil.h"

namespace tovrane {

std::string BaseVO::StaticValueText() const {
    if (staticValue.is_string()) return staticValue.get<std::string>();
    if (staticValue.is_null()) return {};
    return JsonUtil::Dump(staticValue);
}

}  // namespace tovrane
