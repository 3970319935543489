#pragma once
// The debug console: a small draggable frame-rate icon, or the full window of pages chosen through
// nested toolbars. It updates each frame and draws on each GUI pass a back end hands it.
#include <memory>

#include "debug/console/ConsoleWindow.h"
#include "debug/console/DebuggerWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tovrane::debug {

class DebuggerConsoleMB : public engine::Component {
public:
    static constexpr GuiRect kDefaultIconRect{10, 10, 40, 30};
    static constexpr GuiRect kDefaultWindowRect{10, 10, 450, 650};
    static constexpr float kDefaultWindowScale = 2;
    static constexpr const char* kWidthKey = "Key_DebuggerConsoleMB_Width";
    static constexpr const char* kHeightKey = "Key_DebuggerConsoleMB_Height";
    static constexpr const char* kScaleKey = "Key_DebuggerConsoleMB_WindowScale";

    // The live console, for pages and the permanent buttons.
    static DebuggerConsoleMB* Debugger() { return debugger_.Get(); }

    DebuggerConsoleMB();

    bool ActiveWindow() const { return manager_.IsActive(); }
    void SetActiveWindow(bool active) { manager_.SetActive(active); }
    bool ShowFullWindow() const { return showFullWindow_; }
    void SetShowFullWindow(bool show) { showFullWindow_ = show; }
    void SetIsShowFullWindow(bool show) { showFullWindow_ = show; }
    GuiRect IconRect() const { return iconRect_; }
    void SetIconRect(GuiRect rect) { iconRect_ = rect; }
    GuiRect WindowRect() const { return windowRect_; }
    void SetWindowRect(GuiRect rect) { windowRect_ = rect; }
    float WindowScale() const { return windowScale_; }
    void SetWindowScale(float scale);

    void RegisterDebuggerWindow(std::string_view path, std::shared_ptr<DebuggerWindow> window,
                                const std::vector<std::any>& args = {});
    bool UnregisterDebuggerWindow(std::string_view path) { return manager_.UnregisterDebuggerWindow(path); }
    DebuggerWindow* GetDebuggerWindow(std::string_view path) const { return manager_.GetDebuggerWindow(path); }
    bool SelectDebuggerWindow(std::string_view path) { return manager_.SelectDebuggerWindow(path); }
    void ResetLayout();
    void GetRecentLogs(LogNodeList* results) const { consoleWindow_->GetRecentLogs(results); }
    void GetRecentLogs(LogNodeList* results, int count) const { consoleWindow_->GetRecentLogs(results, count); }

    DebuggerWindowManager& WindowManager() { return manager_; }
    ConsoleWindow& Console() { return *consoleWindow_; }
    const FrameRateCounter& FrameRate() const { return fpsCounter_; }

    // One GUI pass; nothing is drawn while the component is off or the manager is not active.
    void OnGUI(Gui& gui);
    // The frame's work, also run by Update: the selected pages, then the frame-rate counter.
    void Tick(float elapseSeconds, float realElapseSeconds);
    // The four buttons at the foot of the GM and settings pages.
    static void DrawPermanentButtons(Gui& gui);
    // The icon's button text, in the colour of the worst message held.
    std::string IconText();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DrawWindowGroup(Gui& gui, DebuggerWindowGroup& group, bool root);

    static inline engine::Handle<DebuggerConsoleMB> debugger_;

    // Before the pages, so it outlives the console page that takes nodes from it.
    LogNodePool logNodePool_;
    DebuggerWindowManager manager_;
    std::shared_ptr<ConsoleWindow> consoleWindow_;
    FrameRateCounter fpsCounter_{0.5f};
    GuiRect iconRect_ = kDefaultIconRect;
    GuiRect windowRect_ = kDefaultWindowRect;
    float windowScale_ = kDefaultWindowScale;
    bool showFullWindow_ = false;
    bool registered_ = false;
};

}  // namespace tovrane::debug
