#pragma once
// The toolkit's one way to report bad input: an error line in the engine's log sink.
#include <string_view>

namespace tovrane::ui {

void LogError(std::string_view tag, std::string_view text);
void LogWarning(std::string_view tag, std::string_view text);

}  // namespace tovrane::ui
