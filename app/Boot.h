#pragma once
#include <string>

namespace tovrane::app {

// Points the engine at its folders, registers the start hooks and entries, and loads the first
// scene. The executable and the start-up tests share it. On the desktop, sdkList picks the SDK
// list: "base" (the default channel) or "halvenor" (the publisher's channel over a simulated phone
// and publisher SDK); empty takes the setting CHANNEL, "base" unless set.
void Boot(const std::string& assetsDir, const std::string& dataDir, const std::string& sdkList = {});

}  // namespace tovrane::app
