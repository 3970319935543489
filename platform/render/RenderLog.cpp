/*
 * Both functions copy the text behind its tag and hand it straight to engine::LogSink, repeats
 * included.
 */
#include "platform/render/RenderLog.h"

#include <string>

#include "platform/engine/Log.h"

namespace tovrane::render {

void LogError(std::string_view text) { engine::LogSink::Error("[Render]" + std::string(text)); }
void LogInfo(std::string_view text) { engine::LogSink::Info("[Render]" + std::string(text)); }

}  // namespace tovrane::render
