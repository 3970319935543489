#pragma once
#include <string>

namespace tovrane::app {

// Points the engine at its folders, registers the start hooks and entries, and loads the first
// scene. The executable and the start-up tests share it.
void Boot(const std::string& assetsDir, const std::string& dataDir);

}  // namespace tovrane::app
