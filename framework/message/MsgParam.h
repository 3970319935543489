#pragma once
// Reading an untyped payload: a listener that expects another type gets nothing, never a crash.
#include <any>

namespace tovrane {

template <typename T>
const T* ParamAs(const std::any& param) {
    return std::any_cast<T>(&param);
}

}  // namespace tovrane
