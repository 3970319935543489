#pragma once
// The component that owns the process's life: it starts the framework and the app, turns the
// engine's focus, pause and quit notices into messages, and can restart everything in place.
// Going away (focus lost, pause) is told at once; coming back is queued for the next frame.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace tovrane {

class VXApplication : public engine::Component {
public:
    static inline bool IsAppQuit = false;

    bool IsRestart = false;
    int RestartCount = 0;
    bool IsAppFocus = false;
    bool IsAppPause = false;
    std::int64_t LastFocusFlaseTime = 0;

    virtual void Init();
    virtual void Enable();
    virtual void Restart();
    virtual void Quit();
    virtual void OnClickAppHome();
    virtual void OnClickAppEscape();

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Whether Restart keeps this object: the frame root itself, or anything at or under one of
    // the kept roots.
    static bool IsSpared(const engine::GameObject* obj);

protected:
    // Every module, then every manager, then the manager list itself.
    static void TearDown();

private:
    engine::Routine RestartRoutine();
};

}  // namespace tovrane
