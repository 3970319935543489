#pragma once
// The framework half of the launch: the frame root's component, the launcher and the input event
// system. Each keeps a static Instance while it lives.
#include <functional>

#include "platform/engine/EventSystem.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

struct LauncherSetting {
    static inline bool EnableLog = true;
    static inline bool UseLogViewer = true;
    static inline int LogViewerCircleCount = 10;
};

class VexlorFrame : public engine::Component {
public:
    static VexlorFrame* Instance() { return instance_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<VexlorFrame> instance_;
};

// The in-game log viewer: made inactive when logging is off; its circle gesture count is kept.
// The debug console finds it by its object's name and shows or hides its list.
class LogViewer : public engine::Component {
public:
    static constexpr const char* ObjectName = "Reporter";
    int circleCount = 0;
    bool shown = false;
    void Show() { shown = true; }
    void Hide() { shown = false; }
};

class EngineEventSystem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Preset/EngineEventSystem/EngineEventSystem";
    static EngineEventSystem* Instance() { return instance_.Get(); }

    engine::Handle<engine::GameObject> eventObj;
    // The pointer input of this engine goes straight into the event system, so it is also the
    // input module.
    engine::Handle<engine::EventSystem> eventSystem;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<EngineEventSystem> instance_;
};

class EngineLauncher : public engine::Component {
public:
    static EngineLauncher* Instance() { return instance_.Get(); }

    // Logging and viewer, the event system, the app information, then the callback, once.
    void Init(std::function<void()> callback);
    void InitAssistSetting();

    engine::Handle<LogViewer> logViewer;

protected:
    void OnDestroy() override;

private:
    void LaunchEventSystem();

    static inline engine::Handle<EngineLauncher> instance_;
    std::function<void()> callback_;
};

}  // namespace tovrane
