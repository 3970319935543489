#pragma once
// The weak-network tests' fixture: a secure loopback game server that answers the login with a
// scripted reply (its preferences chosen per test) and takes preference batches, the login,
// info, network-error and weak-network modules live, the balance check and the preference
// upload wired as start-up wires them, and the switch restored afterwards.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/launch/AppConfig.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/info/InfoCtrl.h"
#include "net/info/InfoModel.h"
#include "net/login/LoginCtrl.h"
#include "net/login/LoginLocalCache.h"
#include "net/login/LoginServices.h"
#include "net/model/LoginModel.h"
#include "net/neterror/NetworkErrorCtrl.h"
#include "net/neterror/NetworkErrorModel.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/weak/WeakNetworkCtrl.h"
#include "net/weak/WeakNetworkPorts.h"
#include "platform/engine/Clock.h"
#include "services/module/ModuleMgr.h"
#include "tests/support/SessionFixture.h"
#include "tests/support/TestAesKey.h"

namespace tovrane::test {

class WeakNetworkFixture : public SessionFixture {
protected:
    using Json = nlohmann::json;
    // The server's clock runs an hour ahead of the device's.
    static constexpr std::int64_t kServerAhead = 3600;

    void SetUp() override {
        SessionFixture::SetUp();
        savedSwitch_ = AppConfig::IsWeakNetworkEnabled;
        AppConfig::IsWeakNetworkEnabled = true;
        auto& s = AddServer(true);
        s.SetResponder([this](const LoopbackWsServer::Frame& f) -> std::vector<LoopbackWsServer::Reply> {
            Json request = Json::parse(f.data, nullptr, false);
            if (!request.is_object()) return {};
            const std::string type = request.value("type", "");
            if (type == "C2S_reg_login") {
                std::lock_guard lock(mutex_);
                Json data = {{"uid", "u-weak"},
                             {"now", engine::Clock::NowUnixMs() / 1000 + kServerAhead},
                             {"login_cnt", 1},
                             {"login_days", 1},
                             {"conf_hash", "c1"},
                             {"conf", Json::object()}};
                if (!serverPreferences.is_null()) data["preferences"] = serverPreferences;
                return {{true, Json{{"type", "S2C_reg_login"}, {"data", data}}.dump()}};
            }
            if (type == "C2S_preferences") {
                return {{true, Json{{"type", "S2C_preferences"}, {"data", Json::object()}}.dump()}};
            }
            return {};
        });
        UseServers({s.BaseUrl()});
        StartSession();
        for (CtrlMsgId id : {CtrlMsg::LoginSucceeded, CtrlMsg::ReloginSucceeded, CtrlMsg::WeakNetworkLoginSucceeded,
                             CtrlMsg::OpenNetworkErrorWindow, CtrlMsg::NetworkErrorChoice}) {
            CtrlDispatcher::Instance().AddListener(id, CtrlDispatcher::Listener::FromLambda([this, id](const std::any& p) {
                std::string entry = id == CtrlMsg::LoginSucceeded               ? "LoginSucceeded"
                                    : id == CtrlMsg::ReloginSucceeded           ? "ReloginSucceeded"
                                    : id == CtrlMsg::WeakNetworkLoginSucceeded ? "WeakNetworkLoginSucceeded"
                                    : id == CtrlMsg::OpenNetworkErrorWindow    ? "OpenNetworkErrorWindow"
                                                                                : "NetworkErrorChoice";
                if (const auto* b = std::any_cast<bool>(&p)) entry += *b ? " true" : " false";
                ctrlMsgs.push_back(entry);
            }));
        }
        UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenGameLoadingUI,
                                                 UICtrlDispatcher::Listener::FromLambda([this](const std::any&) {
                                                     ctrlMsgs.push_back("OpenGameLoadingUI");
                                                 }));
        WeakNetworkPorts::Install();
        PreferencesMgr::SetWeakNetworkSync([] {
            if (auto* weak = WeakNetworkCtrl::Instance()) weak->SavePreferencesAndSync();
        });
        StartModules();
    }

    void TearDown() override {
        ModuleMgr::Instance()->DisposeAllModule();
        PreferencesMgr::SetWeakNetworkSync({});
        AppConfig::IsWeakNetworkEnabled = savedSwitch_;
        SessionFixture::TearDown();
    }

    // New module objects, as a new start of the program makes them.
    void StartModules() {
        model = std::make_shared<LoginModel>();
        login = std::make_shared<LoginCtrl>();
        errorModel = std::make_shared<NetworkErrorModel>();
        weak = std::make_shared<WeakNetworkCtrl>();
        auto* mgr = ModuleMgr::Instance();
        mgr->RegisterModel("InfoModel", std::make_shared<InfoModel>());
        mgr->RegisterModel(LoginModel::kName, model);
        mgr->RegisterModel(NetworkErrorModel::kName, errorModel);
        mgr->RegisterCtrl("InfoCtrl", std::make_shared<InfoCtrl>());
        mgr->RegisterCtrl(LoginCtrl::kName, login);
        mgr->RegisterCtrl(NetworkErrorCtrl::kName, std::make_shared<NetworkErrorCtrl>());
        mgr->RegisterCtrl(WeakNetworkCtrl::kName, weak);
        mgr->InitModule();
    }
    // The program ends (modules gone, the session closed, the flags of the process cleared) and the
    // next one gets a session of its own, which reads the server addresses afresh at its first
    // connect; a kept session would dial the old addresses.
    void StopProgram() {
        ModuleMgr::Instance()->DisposeAllModule();
        session()->Close();
        PumpUntil([] { return engine::WebSocket::LiveCount() == 0; }, [this] { Step(0.05f); });
        session()->Dispose();
        race()->Dispose();
        StartSession();
        OnlineState::isLoggedIn = false;
        ctrlMsgs.clear();
    }

    void SetServerPreferences(Json preferences) {
        std::lock_guard lock(mutex_);
        serverPreferences = std::move(preferences);
    }

    // Connects and logs in against the loopback server.
    bool LogInOnline() {
        const std::size_t before = ctrlMsgs.size();
        if (!login->ConnectLogin()) return false;
        return Pump([&] {
            for (std::size_t i = before; i < ctrlMsgs.size(); ++i)
                if (ctrlMsgs[i] == "LoginSucceeded" || ctrlMsgs[i] == "ReloginSucceeded") return true;
            return false;
        });
    }

    // The preference batches the server received, their data objects in order.
    std::vector<Json> PreferenceBatches() {
        std::vector<Json> out;
        for (const auto& f : server().Received()) {
            Json j = Json::parse(f.data, nullptr, false);
            if (j.is_object() && j.value("type", "") == "C2S_preferences") out.push_back(j.value("data", Json()));
        }
        return out;
    }

    // A stored cache file as plain JSON (the tests' own reading of the enciphered store).
    static Json Cached(std::optional<JsonValue> value) {
        return value ? Json::parse(JsonUtil::Dump(*value)) : Json();
    }

    // A record as the controller compares it: every key, defaults included.
    static Json Full(const Json& record) {
        return record.is_null() ? record : Cached(WeakNetworkCtrl::FullJson(JsonValue::parse(record.dump())));
    }

    int Count(std::string_view entry) const {
        int n = 0;
        for (const auto& m : ctrlMsgs) n += m == entry ? 1 : 0;
        return n;
    }

    ScopedTestAesKey key;
    std::shared_ptr<LoginModel> model;
    std::shared_ptr<LoginCtrl> login;
    std::shared_ptr<NetworkErrorModel> errorModel;
    std::shared_ptr<WeakNetworkCtrl> weak;
    std::vector<std::string> ctrlMsgs;
    Json serverPreferences;

private:
    std::mutex mutex_;
    bool savedSwitch_ = false;
};

}  // namespace tovrane::test
