#include "debug/console/DebuggerConsoleMB.h"

#include <cfloat>

#include "debug/console/Pages.h"
#include "framework/clock/TimeSource.h"
#include "framework/launch/LauncherComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"

namespace tovrane::debug {

namespace {
constexpr GuiRect kDragStrip{0, 0, FLT_MAX, 25};
constexpr const char* kReporterPath = "[VexlorFrame]/[Launcher]/Reporter";

LogViewer* FindReporter() {
    auto* obj = engine::GameObject::Find(kReporterPath);
    return obj ? obj->GetComponent<LogViewer>() : nullptr;
}
}  // namespace

DebuggerConsoleMB::DebuggerConsoleMB() : consoleWindow_(std::make_shared<ConsoleWindow>(logNodePool_)) {}

void DebuggerConsoleMB::Awake() {
    debugger_ = this;
    manager_.SetActive(true);
}

void DebuggerConsoleMB::OnDestroy() {
    if (debugger_.Get() == this) debugger_ = nullptr;
}

void DebuggerConsoleMB::Start() {
    if (registered_) return;
    registered_ = true;
    RegisterDebuggerWindow("Console", consoleWindow_);
    RegisterDebuggerWindow("GM/Frame", std::make_shared<GMCommandWindow>("ProjectApp.GM.GM_Frame"));
    RegisterDebuggerWindow("GM/Logic", std::make_shared<GMCommandWindow>("ProjectApp.GM.GM_Logic"));
    RegisterDebuggerWindow("GM/Game", std::make_shared<GMCommandWindow>("ProjectApp.GM.GM_Game"));
    RegisterDebuggerWindow("Information/System", std::make_shared<SystemInformationWindow>());
    RegisterDebuggerWindow("Information/Environment", std::make_shared<EnvironmentInformationWindow>());
    RegisterDebuggerWindow("Information/Screen", std::make_shared<ScreenInformationWindow>());
    RegisterDebuggerWindow("Information/Graphics", std::make_shared<GraphicsInformationWindow>());
    RegisterDebuggerWindow("Information/Other/Scene", std::make_shared<SceneInformationWindow>());
    RegisterDebuggerWindow("Information/Other/Path", std::make_shared<PathInformationWindow>());
    RegisterDebuggerWindow("Information/Other/Time", std::make_shared<TimeInformationWindow>());
    RegisterDebuggerWindow("Information/Other/Quality", std::make_shared<QualityInformationWindow>());
    RegisterDebuggerWindow("Information/Other/Web Player", std::make_shared<WebPlayerInformationWindow>());
    RegisterDebuggerWindow("Profiler/Summary", std::make_shared<ProfilerInformationWindow>());
    RegisterDebuggerWindow("Profiler/Memory/Summary", std::make_shared<RuntimeMemorySummaryWindow>());
    RegisterDebuggerWindow("Profiler/Memory/All", std::make_shared<RuntimeMemoryWindow>());
    for (const char* kind : {"Texture", "Mesh", "Material", "Shader", "AnimationClip", "AudioClip", "Font", "TextAsset",
                             "ScriptableObject"})
        RegisterDebuggerWindow(std::string("Profiler/Memory/") + kind, std::make_shared<RuntimeMemoryWindow>(kind));
    RegisterDebuggerWindow("Other/Settings", std::make_shared<SettingsWindow>());
}

void DebuggerConsoleMB::Update() { Tick(TimeSource::DeltaTime(), TimeSource::UnscaledDeltaTime()); }

void DebuggerConsoleMB::Tick(float elapseSeconds, float realElapseSeconds) {
    manager_.Tick(elapseSeconds, realElapseSeconds);
    fpsCounter_.Tick(realElapseSeconds);
}

void DebuggerConsoleMB::SetWindowScale(float scale) {
    windowScale_ = scale;
    engine::PlayerPrefs::SetFloat(kScaleKey, scale);
}

void DebuggerConsoleMB::RegisterDebuggerWindow(std::string_view path, std::shared_ptr<DebuggerWindow> window,
                                               const std::vector<std::any>& args) {
    manager_.RegisterDebuggerWindow(path, std::move(window), args);
}

void DebuggerConsoleMB::ResetLayout() {
    iconRect_ = kDefaultIconRect;
    windowRect_ = kDefaultWindowRect;
    SetWindowScale(kDefaultWindowScale);
}

std::string DebuggerConsoleMB::IconText() {
    auto& page = *consoleWindow_;
    page.RefreshCount();
    Color32 color = page.FatalCount() > 0     ? page.FatalColor()
                    : page.ErrorCount() > 0   ? page.ErrorColor()
                    : page.WarningCount() > 0 ? page.WarningColor()
                                              : page.InfoColor();
    auto args = ColorBytes(color);
    args.push_back(TextFormatter::Fixed2(fpsCounter_.CurrentFps()));
    return TextFormatter::Format("<color=#{0}{1}{2}{3}><b>FPS: {4}</b></color>", args);
}

void DebuggerConsoleMB::OnGUI(Gui& gui) {
    if (!isActiveAndEnabled() || !manager_.IsActive()) return;
    const float previousScale = gui.Scale();
    gui.SetScale(windowScale_);
    gui.Space(1);
    if (showFullWindow_) {
        windowRect_ = gui.Window(0, windowRect_, "<b>VexlorFrame Debugger</b>", [&] {
            gui.DragWindow(kDragStrip);
            DrawWindowGroup(gui, manager_.Root(), true);
        });
    } else {
        iconRect_ = gui.Window(0, iconRect_, "<b>Debugger</b>", [&] {
            gui.DragWindow(kDragStrip);
            gui.Space(5);
            if (gui.Button(IconText(), {.width = 80, .height = 30})) showFullWindow_ = true;
        });
    }
    gui.SetScale(previousScale);
}

void DebuggerConsoleMB::DrawWindowGroup(Gui& gui, DebuggerWindowGroup& group, bool root) {
    std::vector<std::string> entries;
    for (const auto& name : group.GetWindowNames()) entries.push_back(TextFormatter::Format("<b>{0}</b>", name));
    if (root) entries.emplace_back("<b>Close</b>");
    const int chosen = gui.Toolbar(group.SelectedIndex(), entries, {.height = 30, .maxWidth = gui.ScreenWidth()});
    if (chosen >= group.WindowCount()) {
        showFullWindow_ = false;
        return;
    }
    if (!group.SelectedWindow()) return;
    if (chosen != group.SelectedIndex()) {
        group.SelectedWindow()->OnLeave();
        group.SetSelectedIndex(chosen);
        group.SelectedWindow()->OnEnter();
    }
    DebuggerWindow* selected = group.SelectedWindow();
    if (auto* inner = dynamic_cast<DebuggerWindowGroup*>(selected)) DrawWindowGroup(gui, *inner, false);
    selected->OnDraw(gui);
}

void DebuggerConsoleMB::DrawPermanentButtons(Gui& gui) {
    gui.BeginHorizontal();
    gui.Label("【常驻命令按钮组】", {.width = 200});
    if (gui.Button("Open Reporter", {.height = 30}))
        if (auto* viewer = FindReporter()) viewer->Show();
    gui.Space(5);
    if (gui.Button("Hide Reporter", {.height = 30}))
        if (auto* viewer = FindReporter()) viewer->Hide();
    gui.Space(5);
    if (gui.Button("Minimize Debugger", {.height = 30}))
        if (auto* console = Debugger()) console->SetShowFullWindow(false);
    gui.Space(5);
    if (gui.Button("Exit Debugger", {.height = 30}))
        if (auto* console = Debugger()) console->SetEnabled(false);
    gui.Space(2);
    gui.EndHorizontal();
}

}  // namespace tovrane::debug
