#include "debug/tools/DebugOverlay.h"

#include "debug/console/DebuggerConsoleMB.h"
#include "debug/console/ImGuiGui.h"
#include "debug/tools/AssistAppProfilerMB.h"
#include "debug/tools/DebugMgrs.h"
#include "framework/launch/AppSetting.h"

namespace tovrane {

std::shared_ptr<render::WindowOverlay> MakeDebugOverlay() {
    return std::make_shared<debug::ImGuiGui>([](debug::Gui& gui) {
        // Whether the build is a release one is known only once the boot read the version.
        if (AppSetting::IsRelease) return;
        if (auto* console = debug::DebuggerConsoleMB::Debugger()) console->OnGUI(gui);
        if (!AssistDebugMgr::HasInstance()) return;
        if (auto* profiler = AssistDebugMgr::Instance()->Profiler()) profiler->OnGUI(gui);
    });
}

}  // namespace tovrane
