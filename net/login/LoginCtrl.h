#pragma once
// Turns an open session into a logged-in one: connects, sends C2S_reg_login, reads the reply
// (a wait the server asks for, a forced or optional app update, success), stores it in the login
// model, hands the configuration to the cache and game-settings steps, and tells the app the login
// is done. It serves the first login of start-up and every re-login.
#include <cstdint>
#include <memory>

#include "framework/tools/ToolRecords.h"
#include "net/protocol/ProtoRecords.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class InfoModel;
class LoginModel;

class LoginCtrl : public BaseCtrl {
public:
    static constexpr const char* kName = "LoginCtrl";

    // The update offer of a reply is checked (an app setting, on in this build).
    static inline bool checkAppUpdate = true;

    static LoginCtrl* Instance() { return instance_; }
    // The app-wide session record: the uid of the last successful login, replaced on each one.
    static const LoginUser& CurrentUser() { return currentUser_; }

    void PrepareLocalCache();
    // True when a connection attempt started.
    bool ConnectLogin();
    void WeakNetworkLogin();

    void OnConnected();
    void OnLoginResp(const BaseS2CJsonProto& message);
    void OnDelayOver();

    LoginModel* loginModel = nullptr;
    InfoModel* infoModel = nullptr;
    bool isUpdatePending = false;
    bool isRelogin = false;
    std::int32_t loginSuccessCount = 0;
    bool isDelayLogin = false;

protected:
    void OnInit() override;
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    void SendLogin(bool fromCache);
    void HandleReply(std::shared_ptr<S2C_reg_login> reply);
    bool CheckApkUpdate(const std::shared_ptr<S2C_reg_login>& reply);
    void ProcessLogin(const std::shared_ptr<S2C_reg_login>& reply);
    void FillModels(const std::shared_ptr<S2C_reg_login>& reply);
    void CallChannel(const S2C_reg_login_data& data);
    void FinishLogin();

    // The reply of the login in flight, for the steps that finish it later.
    std::shared_ptr<S2C_reg_login> current_;
    bool fromCache_ = false;

    static inline LoginCtrl* instance_ = nullptr;
    static inline LoginUser currentUser_{std::string()};
};

}  // namespace tovrane
