#pragma once
// Logging an object as its JSON text: LogUtil::LogObject, apart from LogUtil.h so that only the
// files that log objects pay for the JSON library.
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/log/LogUtil.h"

namespace tovrane {

template <typename T>
void LogUtil::LogObject(std::string_view prefix, const T& obj) {
    // Tested first, so a switched-off line never builds the tree.
    if (!IsEnableLog()) return;
    LogObjectJson(prefix, nlohmann::json(obj));
}

}  // namespace tovrane
