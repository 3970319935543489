#include "framework/log/LogUtil.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace tovrane {

using engine::LogLevel;
using engine::LogSink;

void LogUtil::EnableLog(bool isEnableLog, SerializeFunc serializeFunc) {
    isEnableLog_ = isEnableLog;
    serializeFunc_ = std::move(serializeFunc);
}

void LogUtil::Log(std::string_view message) {
    if (!isEnableLog_) return;
    LogSink::Instance().Write(LogLevel::Info, message);
}

void LogUtil::LogWarning(std::string_view message) { LogSink::Instance().Write(LogLevel::Warning, message); }

void LogUtil::LogError(std::string_view message) { LogSink::Instance().Write(LogLevel::Error, message); }

void LogUtil::LogObjectJson(std::string_view prefix, const nlohmann::json& obj) {
    if (!isEnableLog_) return;
    // Before any serialiser is handed in, the JSON library's own compact text stands in.
    std::string text = serializeFunc_ ? serializeFunc_(obj) : obj.dump();
    LogFormat("{0}\n{1}", prefix, text);
}

}  // namespace tovrane
