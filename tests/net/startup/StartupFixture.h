#pragma once
// Shared by the tests of the start-up pop-ups, the timers, the offline time and the user session:
// the real modules in the registry (the info model, the preferences' day counters and the five
// controllers of the main screen's start), the preferences store fed by a login reply held here,
// and every client message captured as its text, per sender.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/util/JsonUtil.h"
#include "net/info/InfoModel.h"
#include "net/model/LoginModel.h"
#include "net/offline/OfflineTimeCtrl.h"
#include "net/prefs/PreferencesDataReadyCtrl.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"
#include "net/startup/CommonInitCtrl.h"
#include "net/startup/StartupPopupSwitches.h"
#include "net/startup/StartupState.h"
#include "net/timer/NetTimerCtrl.h"
#include "net/timer/NetTimerModel.h"
#include "net/usersession/PlayerInviteInfo.h"
#include "net/usersession/UserSessionCtrl.h"
#include "tests/services/module/ModuleTestSupport.h"
#include "tests/support/ScriptedNetPorts.h"

namespace tovrane::test {

class StartupFixture : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        disposed = false;
        login.reset();
        prefsSent.clear();
        timerSent.clear();
        sessionSent.clear();
        timerSendOk = true;
        online = true;
        ProtoRegistry::RegisterAll();
        CommonInitCtrl::ResetProcessState();
        StartupState::Reset();
        StartupPopupSwitches::Reset();
        PreferencesMgr::SetLoginDataSource([this] { return login; });
        PreferencesMgr::SetSender([this](const BaseC2SJsonProto& m) { return Capture(prefsSent, m, true); });
        NetTimerCtrl::SetSender([this](const BaseC2SJsonProto& m) { return Capture(timerSent, m, timerSendOk); });
        test::UserSession().isOnline = [this] { return online; };
        test::UserSession().send = [this](const BaseC2SJsonProto& m) { return Capture(sessionSent, m, online); };
        // The flow on its own: no common helper behind it, so no VIP and the invite holder's switch.
        test::Startup().initCommonHelper = [] {};
        test::Startup().isVip = [] { return false; };
        test::Startup().isGiftsOpen = [] { return PlayerInviteInfo::Instance()->IsGiftsEnabled(); };
        Port<NewDayPort>::StandIn(newDay_);

        Mgr().RegisterModel("InfoModel", std::make_shared<InfoModel>());
        Mgr().RegisterModel("LoginModel", std::make_shared<LoginModel>());
        Mgr().RegisterModel("NetTimerModel", std::make_shared<NetTimerModel>());
        Mgr().RegisterCtrl("CommonInitCtrl", std::make_shared<CommonInitCtrl>());
        Mgr().RegisterCtrl("PreferencesDataReadyCtrl", std::make_shared<PreferencesDataReadyCtrl>());
        Mgr().RegisterCtrl("NetTimerCtrl", std::make_shared<NetTimerCtrl>());
        Mgr().RegisterCtrl("OfflineTimeCtrl", std::make_shared<OfflineTimeCtrl>());
        Mgr().RegisterCtrl("UserSessionCtrl", std::make_shared<UserSessionCtrl>());
        Mgr().InitModule();
        Mgr().StartUpAllModule();
        PreferencesMgr::Instance()->Init();
    }

    void TearDown() override {
        if (!disposed) Mgr().DisposeAllModule();
        PreferencesMgr::SetLoginDataSource({});
        PreferencesMgr::SetSender({});
        NetTimerCtrl::SetSender({});
        StartupPopupSwitches::Reset();
        StartupState::Reset();
        UserSessionCtrl::useCoreSdk = true;
        ModuleFixture::TearDown();
    }

    bool Capture(std::vector<std::string>& into, const BaseC2SJsonProto& message, bool ok) {
        if (!ok) return false;
        auto text = ProtoCodec::ToJsonText(message);
        into.push_back(text ? *text : std::string("<unregistered>"));
        return true;
    }

    // A login reply whose stored record is `preferences` (JSON object text); raises PreferencesReady.
    void LogIn(const std::string& preferences, std::int64_t now = 1704067200, std::int32_t loginDays = 1) {
        login = PreferencesLoginData{};
        login->now = now;
        login->login_days = loginDays;
        login->preferences = JsonUtil::Parse(preferences);
        PreferencesMgr::Instance()->LoadFromLogin();
    }

    // A server text through the session's reader and the dispatcher's frame delivery.
    void Feed(std::string_view text) {
        auto message = ProtoCodec::ReadServerText(text);
        ASSERT_NE(message, nullptr) << text;
        WSNetDispatcher::Instance().Dispatch(message);
        WSNetDispatcher::Instance().OnUpdate();
    }

    void Dispose() {
        Mgr().DisposeAllModule();
        disposed = true;
    }

    static PreferencesMgr& Prefs() { return *PreferencesMgr::Instance(); }
    static void SetServerTime(std::int64_t t) { ServerTimeMgr::Instance()->SetServerTime(t); }
    static CtrlDispatcher& Ctrl() { return CtrlDispatcher::Instance(); }

    std::optional<PreferencesLoginData> login;
    std::vector<std::string> prefsSent;
    std::vector<std::string> timerSent;
    std::vector<std::string> sessionSent;
    bool timerSendOk = true;
    bool online = true;
    bool disposed = false;
    // The flow's own answer to a new day.
    struct NewDay final : NewDayPort {
        void MarkNewDay() override { StartupState::SetNewDay(true); }
    } newDay_;
};

}  // namespace tovrane::test
