/*
 * Wires the start-up features into the module factory and connects the new-day port to the shared
 * start-up flags.
 */
#include "net/startup/StartupModules.h"

#include "net/offline/OfflineTimeCtrl.h"
#include "net/prefs/PreferencesDataReadyCtrl.h"
#include "net/startup/CommonInitCtrl.h"
#include "net/startup/StartupState.h"
#include "net/timer/NetTimerCtrl.h"
#include "net/timer/NetTimerModel.h"
#include "net/usersession/UserSessionCtrl.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

namespace {
// Only raises the flag; it stays up until StartupState's setter or Reset lowers it.
struct StartupNewDay final : NewDayPort {
    void MarkNewDay() override { StartupState::SetNewDay(true); }
};
}  // namespace

void StartupModules::Register() {
    // NetTimerCtrl::OnInit looks the model up by this exact string, so the two must change
    // together.
    ModuleFactory::RegisterModel<NetTimerModel>("NetTimerModel");
    ModuleFactory::RegisterCtrl<CommonInitCtrl>("CommonInitCtrl");
    ModuleFactory::RegisterCtrl<NetTimerCtrl>("NetTimerCtrl");
    ModuleFactory::RegisterCtrl<OfflineTimeCtrl>("OfflineTimeCtrl");
    ModuleFactory::RegisterCtrl<UserSessionCtrl>("UserSessionCtrl");
    Port<NewDayPort>::Install<StartupNewDay>();
}

}  // namespace tovrane
