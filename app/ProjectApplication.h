#pragma once
// The app's application object: the start-up order of this game on top of VXApplication.
#include "platform/engine/Routine.h"
#include "services/app/VXApplication.h"

namespace tovrane::app {

class ProjectApplication : public VXApplication {
public:
    // Made under "[Application]" on the first request; none once the application is quitting.
    static ProjectApplication* Instance();

    bool IsNewInstall = false;

    void Init() override;
    void Enable() override;
    void OnDestroy() override;

    bool IsHDMode() const { return isHDMode_; }
    void SetHDMode(bool value);
    // Its getter always answers false; only the stored value and the setter act.
    bool IsHFRMode() const { return false; }
    void SetHFRMode(bool value);

private:
    void ApplyEngineSettings();
    void ApplyHDMode(bool value);
    void ApplyHFRMode(bool value);
    engine::Routine ApplyResolution();

    bool isHDMode_ = true;
    engine::Vector2 startScreen_{};
    bool startScreenKept_ = false;
};

// The app's own start-up scripts, run by ProjectApplication::Enable.
struct AppInit {
    static void RegisterManagers();
    static void RegisterModules();
};

struct Preloads {
    // The shared atlas, the shared shaders, materials and fonts, and the skeletal runtime's library.
    static constexpr const char* kResidentBundles[] = {"atlas/common.bytes", "shared/staticshared.bytes",
                                                       "shared/skeletonshared.bytes"};

    static void RegisterManagers();
    static void Run();
};

}  // namespace tovrane::app
