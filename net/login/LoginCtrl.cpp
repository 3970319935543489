/*
 * Takes the player from a connection to a finished login. ConnectLogin opens the session, whose
 * callback sends the request; the server's answer and the cached reply of a weak network start
 * both go through HandleReply. ProcessLogin then fills the caches and models, and FinishLogin
 * announces the result, at once for a cached login and otherwise as the callback of the game
 * settings step. The steps share state: fromCache_ and isRelogin choose the final message, and
 * current_ holds the reply between ProcessLogin and FinishLogin. An ordered delay leads back to
 * ConnectLogin through a timer.
 */
#include "net/login/LoginCtrl.h"

#include <any>
#include <cmath>
#include <limits>

#include "framework/clock/TimeSource.h"
#include "framework/launch/AppConfig.h"
#include "framework/launch/LaunchPorts.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/TimerUtil.h"
#include "framework/util/JsonUtil.h"
#include "net/info/InfoCtrl.h"
#include "net/info/InfoModel.h"
#include "net/login/AppUpdateNotice.h"
#include "net/login/LoginLocalCache.h"
#include "net/login/LoginRequestBuilder.h"
#include "net/login/LoginServices.h"
#include "net/login/LoginWssConfig.h"
#include "net/login/ReconnectCtrl.h"
#include "net/login/SecretText.h"
#include "net/login/WeakNetworkPort.h"
#include "net/model/LoginModel.h"
#include "net/session/WSNetMgr.h"
#include "platform/engine/ResetRegistry.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

namespace {

// Both texts are compared whole with the reply's error; another non-empty error ends the login
// with a message box.
constexpr std::string_view kMustDelay = "RELOGIN MUST DELAY";
constexpr std::string_view kMustUpdate = "MUST UPDATE";
constexpr std::int64_t kLoginTimingMaxMs = 120000;

// Whole seconds, rounded up; a wait the server cannot mean (negative, not a number, beyond the
// integer range) is read as none or the longest.
std::int32_t DelaySeconds(double mustDelay) {
    // Written as a negation so that NaN, which fails the comparison, also gives 0.
    if (!(mustDelay > 0.0)) return 0;
    double up = std::ceil(mustDelay);
    // Tested before the cast, because converting a double outside the integer range is undefined.
    // A wait of 2.1 becomes 3, and 3e9 becomes 2147483647.
    if (up >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(up);
}

std::string JsonText(const JsonValue& value) { return JsonUtil::Dump(value); }

}  // namespace

void LoginCtrl::OnInit() {
    // The local static registers the reset once, however many controllers are made. It covers
    // state that outlives a controller: the current user and the helpers' caches.
    static const engine::RegisterReset reset("LoginCtrl", [] {
        currentUser_ = LoginUser(std::string());
        LoginLocalCache::Reset();
        LoginRequestBuilder::ResetResolution();
    });
    instance_ = this;
    loginModel = moduleMgr ? moduleMgr->GetModel<LoginModel>(LoginModel::kName) : nullptr;
    infoModel = moduleMgr ? moduleMgr->GetModel<InfoModel>("InfoModel") : nullptr;
    // The request and the reply carry the uid and the device ids: the session does not log them
    // whole; this controller logs what it needs with the secrets hidden.
    WSNetMgr::Instance()->AddNoLogC2S("C2S_reg_login");
    WSNetMgr::Instance()->AddNoLogS2C("S2C_reg_login");
}

void LoginCtrl::OnDispose() {
    // A delay still running would otherwise call OnDelayOver on a controller that is gone.
    TimerUtil::ScaledSimpleTimer()->RemoveTimer(SimpleTimer::Action::Bind<&LoginCtrl::OnDelayOver>(this));
    if (instance_ == this) instance_ = nullptr;
    loginModel = nullptr;
    infoModel = nullptr;
    current_.reset();
}

void LoginCtrl::AddServerListener() {
    WSNetDispatcher::Instance().AddPriorityListener("S2C_reg_login",
                                                    WSNetDispatcher::Listener::Bind<&LoginCtrl::OnLoginResp>(this));
}

void LoginCtrl::RemoveServerListener() {
    // Must bind the same method and object as AddServerListener, or the removal finds no match.
    WSNetDispatcher::Instance().RemovePriorityListener("S2C_reg_login",
                                                       WSNetDispatcher::Listener::Bind<&LoginCtrl::OnLoginResp>(this));
}

void LoginCtrl::PrepareLocalCache() { LoginLocalCache::PrepareCache(); }

bool LoginCtrl::ConnectLogin() {
    // While an ordered delay runs, attempts from other callers are refused too; OnDelayOver lifts
    // the flag.
    if (isDelayLogin) {
        LogUtil::Log("[LoginCtrl]ConnectLogin Fail: Need DelayLogin");
        return false;
    }
    LogUtil::Log("[LoginCtrl]ConnectLogin");
    OnlineState::isLoggedIn = false;
    auto* session = WSNetMgr::Instance();
    bool started = session->Connect([this] { OnConnected(); });
    // A start that returns false is not treated as a failure while the network is up or the
    // session is connected. Only when neither holds is LoginConnectFailed sent, and weak network
    // support suppresses even that.
    if (started || LoginServices::NetAvailable() || session->IsConnected()) {
        LoginServices::BeginTimed("networkavailable_connect_delay");
        return started;
    }
    if (!AppConfig::IsWeakNetworkEnabled) AppDispatcher::Instance().Dispatch(AppMsg::LoginConnectFailed);
    return false;
}

void LoginCtrl::OnConnected() { SendLogin(false); }

void LoginCtrl::WeakNetworkLogin() { SendLogin(true); }

void LoginCtrl::SendLogin(bool fromCache) {
    auto* session = WSNetMgr::Instance();
    LoginServices::ReportEventParam("ws_best_url", session->CurrentUrl());
    LoginServices::EndTimed("networkavailable_connect_delay", std::numeric_limits<std::int64_t>::max(), true);
    fromCache_ = fromCache;
    auto* weak = WeakNetworkPort::Current();
    // Set on both paths, so a server login also switches the mode off after an offline start.
    if (weak) weak->SetWeakNetworkMode(fromCache);

    C2S_reg_login request;
    auto& data = request.data.emplace();
    LoginRequestBuilder::FillLoginRequest(data);
    LoginLocalCache::FillConfHash(data);

    // Nothing is sent on this path: the stored reply takes the place of the server's answer, and
    // isRelogin keeps its earlier value.
    if (fromCache) {
        auto cached = weak ? weak->GetCachedLoginReply() : nullptr;
        if (!cached) {
            LogUtil::LogError("[LoginCtrl]WeakNetworkLogin: no cached login reply");
            return;
        }
        HandleReply(std::move(cached));
        return;
    }
    if (auto* reconnect = ReconnectCtrl::Instance()) reconnect->ResetBackoff();
    // Counts successes, not attempts: two failed tries followed by a third are still a first
    // login. A cached login counts as well, so the first server login after an offline start goes
    // out as a relogin.
    isRelogin = loginSuccessCount > 0;
    data.relogin = isRelogin;
    session->SetState(LoginState::Logining);
    LogUtil::LogFormat("[LoginCtrl]SendLogin relogin:{0} uid:{1} conf_hash:{2}", data.relogin,
                       SecretText(data.crypt_info && data.crypt_info->uid ? *data.crypt_info->uid : std::string()),
                       data.conf_hash.value_or(std::string()));
    LoginServices::Send(request);
}

void LoginCtrl::OnLoginResp(const BaseS2CJsonProto& message) {
    const auto* typed = dynamic_cast<const S2C_reg_login*>(&message);
    if (!typed) {
        LogUtil::LogError("[LoginCtrl]Login Resp Error: the reply is no S2C_reg_login record");
        return;
    }
    // A server answer that arrives after an offline start from the caches is still the server's.
    fromCache_ = false;
    // Copied because the message is only borrowed for this call, while the reply must live on
    // through an update prompt or the settings step.
    HandleReply(std::make_shared<S2C_reg_login>(*typed));
}

void LoginCtrl::HandleReply(std::shared_ptr<S2C_reg_login> reply) {
    auto* session = WSNetMgr::Instance();
    const std::string& err = reply->Err();
    if (!err.empty()) {
        if (err == kMustDelay) {
            double mustDelay = reply->data ? reply->data->must_delay : 0.0;
            LogUtil::LogFormat("[LoginCtrl]Login Must Delay: {0}", mustDelay);
            // Set before the messages go out, so a listener that tries to connect at once is
            // refused.
            isDelayLogin = true;
            session->SetState(LoginState::LoginFailed_MustDelay);
            std::int32_t seconds = DelaySeconds(mustDelay);
            // Listeners get the same rounded value the timer uses: a must_delay of 4.2 is
            // announced as 5 and the retry comes after 5 seconds.
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginMustDelay, std::any(seconds));
            TimerUtil::ScaledSimpleTimer()->AddTimer(static_cast<float>(seconds),
                                                     SimpleTimer::Action::Bind<&LoginCtrl::OnDelayOver>(this));
            return;
        }
        if (err == kMustUpdate) {
            // With update checks off this error does not stop the login; a reply that has data
            // goes on below as a success.
            if (checkAppUpdate) {
                CheckApkUpdate(reply);
                return;
            }
        } else {
            LogUtil::LogError("[LoginCtrl]Login Resp Error: " + err);
            LoginServices::Channel().ShowMessageBox("Login server error!");
            return;
        }
    }
    if (!reply->data) {
        LogUtil::LogError("[LoginCtrl]Login Resp Error: the reply has no data");
        return;
    }

    LogUtil::Log("[LoginCtrl]LoginSucceed");
    OnlineState::isLoggedIn = true;
    session->SetState(LoginState::LoginSuccess);
    // Counted before any update prompt, so a login still waiting for the player's answer already
    // makes the next request a relogin.
    loginSuccessCount += 1;
    // isRelogin was fixed before the count went up, so the first success still reads false here.
    if (!isRelogin) {
        LoginServices::EndTimed("login_succeed", kLoginTimingMaxMs, true);
        if (Port<AppPort>::Get().IsNewInstall())
            LoginServices::EndTimed("new_user_login_succeed", kLoginTimingMaxMs, true);
    }
    // True means a prompt now holds the login: ProcessLogin runs later from the optional prompt's
    // continuation, and not at all from a forced one.
    if (checkAppUpdate && CheckApkUpdate(reply)) return;
    ProcessLogin(reply);
}

bool LoginCtrl::CheckApkUpdate(const std::shared_ptr<S2C_reg_login>& reply) {
    if (!reply->data || !reply->data->update) return false;
    const Update& update = *reply->data->update;
    if (update.must) {
        LogUtil::Log("[LoginCtrl]Must Need Update Apk");
        isUpdatePending = true;
        AppUpdateNotice::ShowForcedUpdate(update);
        return true;
    }
    // An optional offer is dropped once the main scene is shown or on a relogin; a forced one,
    // handled above, is shown even then.
    if (OnlineState::isMainSceneShown || isRelogin) return false;
    LogUtil::Log("[LoginCtrl]Need Update Apk");
    isUpdatePending = true;
    // The continuation may run after this controller is gone (a restart): it checks first.
    AppUpdateNotice::ShowOptionalUpdate(update, [reply] {
        if (auto* ctrl = LoginCtrl::Instance()) ctrl->ProcessLogin(reply);
    });
    return true;
}

void LoginCtrl::ProcessLogin(const std::shared_ptr<S2C_reg_login>& reply) {
    // Reached when no prompt was needed or when the optional one let the login go on, so no answer
    // is awaited any more.
    isUpdatePending = false;
    auto& data = *reply->data;
    const std::string uid = data.uid.value_or(std::string());
    currentUser_ = LoginUser(uid);
    if (auto* weak = WeakNetworkPort::Current()) {
        weak->CacheLoginReply(*reply);
        weak->ReconcilePreferences(*reply);
    }
    LoginLocalCache::SetLocalUid(uid);
    LoginLocalCache::ApplyOperationConfig(*reply);
    // Models and channel are served before LoginDataReceived, so its listeners already find the
    // new data.
    FillModels(reply);
    CallChannel(data);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginDataReceived);

    // Stored before the settings step starts, because its callback ends in FinishLogin, which
    // takes the reply from here.
    current_ = reply;
    if (fromCache_) {
        FinishLogin();
    } else if (WSNetMgr::Instance()->IsAllSecure()) {
        LoginWssConfig::OnLoginGameSettings(*reply, [this] { FinishLogin(); });
    } else {
        Port<LoginGameSettingsPort>::Get().Fetch(*reply, [] {
            if (auto* ctrl = LoginCtrl::Instance()) ctrl->FinishLogin();
        });
    }
}

void LoginCtrl::FillModels(const std::shared_ptr<S2C_reg_login>& reply) {
    const auto& data = *reply->data;
    if (loginModel) {
        loginModel->loginReply = reply;
        loginModel->loginData = data;
        loginModel->sessionStartTime = TimeSource::UtcNowMillis() / 1000;
        loginModel->loginDays = data.login_days;
        loginModel->loginCount = data.login_cnt;
        // True for the very first login only: a second one on the same day has login_days 1 and
        // login_cnt 2 and gives false.
        loginModel->isFirstLoginDay = data.login_days == 1 && data.login_cnt == 1;
    }
    if (infoModel && data.personal && data.personal->get().is_object()) {
        // A record that does not parse leaves the model's earlier `personal` in place.
        if (auto personal = JsonUtil::FromJsonObject<Personal>(data.personal->get()))
            infoModel->Info().personal = std::make_shared<Personal>(std::move(*personal));
    }
    if (auto* info = InfoCtrl::Instance()) info->MergeLoginInfo(*reply);
}

void LoginCtrl::CallChannel(const S2C_reg_login_data& data) {
    LoginServices::Call("sendUID", data.uid.value_or(std::string()));
    LoginServices::Call("onProfileSignIn", data.invite_code.value_or(std::string()));
    // Sections the reply leaves out are not passed on, so the channel hears nothing about them.
    if (!data.conf) return;
    const Conf& conf = *data.conf;
    if (conf.client && conf.client->ad_limit)
        LoginServices::Call("setAdLimitConfig", JsonText(conf.client->ad_limit->get()));
    // Zero counts as no setting and is not handed over.
    if (conf.client && conf.client->interstitial_time_interval != 0)
        LoginServices::Channel().SetInterstitialAdInterval(conf.client->interstitial_time_interval);
    if (conf.ads) LoginServices::Call("setAdConfig", JsonText(conf.ads->get()));
    if (conf.adjust_event) LoginServices::Call("setTrackEventTokenMap", JsonText(conf.adjust_event->get()));
}

void LoginCtrl::FinishLogin() {
    // Taken out of the member so the controller does not hold on to it; when none is there, the
    // reports below use an empty uid and invite code.
    auto reply = std::move(current_);
    current_.reset();
    // The answer is only logged; it does not affect which message goes out.
    if (auto* weak = WeakNetworkPort::Current(); weak && weak->CheckOfflineMode())
        LogUtil::Log("[LoginCtrl]Can Offline Mode");
    // One of three success messages ends the login. A cached login skips the install referrer and
    // the channel's success report, which belong to a server login.
    if (fromCache_) {
        LogUtil::Log("[LoginCtrl]WeakNetworkLogin");
        CtrlDispatcher::Instance().Dispatch(CtrlMsg::WeakNetworkLoginSucceeded);
    } else {
        const auto* data = reply && reply->data ? &*reply->data : nullptr;
        LogUtil::Log("[LoginCtrl]InvitedCode: " + (data ? data->invite_code.value_or(std::string()) : std::string()));
        LoginServices::Channel().ReportInstallReferrer();
        LoginServices::Channel().OnLoginSuccess(data ? data->uid.value_or(std::string()) : std::string(),
                                                WSNetMgr::Instance()->CurrentUrl());
        if (isRelogin) {
            // Carries the number of successes so far, 2 for the first relogin after one success.
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReloginSucceeded, std::any(loginSuccessCount));
        } else {
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSucceeded);
        }
    }
    LoginServices::Channel().ReportFbEvent("fb_mobile_activate_app");
}

void LoginCtrl::OnDelayOver() {
    // The flag must fall first, or ConnectLogin would refuse. LoginDelayOver goes out after the
    // new attempt was made, whether or not it started.
    isDelayLogin = false;
    ConnectLogin();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginDelayOver);
}

}  // namespace tovrane
