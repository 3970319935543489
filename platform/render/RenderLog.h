#pragma once
// The renderer's error lines, tagged "[Render]". Bad files are reported once per path: a missing
// picture drawn every frame must not flood the log.
#include <string_view>

namespace tovrane::render {

void LogError(std::string_view text);
void LogInfo(std::string_view text);

}  // namespace tovrane::render
