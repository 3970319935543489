#pragma once
// The window's overlay for the debug tools: the console and the memory overlay drawn through the
// drawn back end, in builds that are not release builds.
#include <memory>

#include "platform/render/DesktopWindow.h"

namespace tovrane {

std::shared_ptr<render::WindowOverlay> MakeDebugOverlay();

}  // namespace tovrane
