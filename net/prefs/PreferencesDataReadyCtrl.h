#pragma once
// The day counters of the preferences, decided once the preferences are ready after a login:
// a new calendar day of the device's zone (from the server's `now`) resets the launches of the
// day and queues CtrlMsg NewDay (190001); a new login-day count of the server raises
// LoginDaysChanged (190021) at once and queues NewLoginDay (190022). Each ready also counts a
// game start. The queued messages go out, in the order queued, when the main screen shows
// (ShowSceneStep2), after its windows exist.
#include <any>
#include <string_view>
#include <vector>

#include "framework/message/ids/CtrlMsg.h"
#include "framework/port/Port.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

// Tells the start-up pop-up flow, beside this library, that this launch is the first of a new day
// (the flow's own registration fills it).
struct NewDayPort {
    TOVRANE_PORT(NewDayPort, required);
    virtual void MarkNewDay() {}
};

class PreferencesDataReadyCtrl : public BaseCtrl {
public:

    void OnPreferencesReady(const std::any& param);
    void FlushPendingMsgs(const std::any& param);
    void UpdateDayCounters();

    const std::vector<CtrlMsgId>& PendingMsgs() const { return pendingMsgs; }

protected:
    void OnInit() override {}
    void OnDispose() override { pendingMsgs.clear(); }
    void Listen(Subscriptions& on) override;

private:
    std::vector<CtrlMsgId> pendingMsgs;
};

}  // namespace tovrane
