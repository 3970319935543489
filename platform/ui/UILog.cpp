#include "platform/ui/UILog.h"

#include <string>

#include "platform/engine/Log.h"

namespace tovrane::ui {

namespace {
void Write(engine::LogLevel level, std::string_view tag, std::string_view text) {
    std::string line;
    line.reserve(tag.size() + text.size());
    line.append(tag).append(text);
    engine::LogSink::Instance().Write(level, line);
}
}  // namespace

void LogError(std::string_view tag, std::string_view text) { Write(engine::LogLevel::Error, tag, text); }
void LogWarning(std::string_view tag, std::string_view text) { Write(engine::LogLevel::Warning, tag, text); }

}  // namespace tovrane::ui
