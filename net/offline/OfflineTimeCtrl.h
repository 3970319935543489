#pragma once
// How long the player was away. A pause or quit stamps the server time into `offline_timestamp`
// and sends it at once; a resume, or the main screen after a fresh start, reports the time since
// as CtrlMsg OfflineDuration (seconds, std::int64_t) and clears the stamp. While the main screen
// is up, `lastOnline_timestamp` is stamped every 10 s of game time.
#include <any>

#include "framework/time/Timer.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class OfflineTimeCtrl : public BaseCtrl {
public:
    static OfflineTimeCtrl* Instance() { return instance_; }

    void OnAppPaused(const std::any& param);
    void OnAppResumed(const std::any& param);
    void OnMainSceneShown(const std::any& param);
    void OnOnlineTick(TimerTask& task);

protected:
    void OnInit() override { instance_ = this; }
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    static inline OfflineTimeCtrl* instance_ = nullptr;
    // The 10-second stamp loop on its own timer ("OfflineTimeCtrl"); the task knows its timer.
    TimerTaskPtr onlineTask;
};

}  // namespace tovrane
