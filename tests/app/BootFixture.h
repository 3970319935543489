#pragma once
// The whole boot to the main screen with the login and the preferences answered in place, as the
// login does without a server document: the packaged client tables.
#include <functional>
#include <string>
#include <utility>

#include "app/Boot.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/MainLauncher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/util/JsonCodec.h"
#include "net/model/LoginModel.h"
#include "platform/engine/EntryRegistry.h"
#include "platform/engine/ResetRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedMainScene.h"
#include "tests/support/TestPaths.h"

namespace tovrane::test {

class BootFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MainLauncher::isLaunched = false;
        MainLauncher::isAutoLaunch = true;
        engine::EntryRegistry::Clear();
        road_.connectLogin = [this] {
            if (saveServerTables_) saveServerTables_();
            AppSetting::RemoteConfigName = serverTables_.empty() ? AppSetting::BuildStamp : serverTables_;
            if (!serverTables_.empty()) AppSetting::LocalConfigName = serverTables_;
            return loginDue_ = true;
        };
        road_.takeDataFromLogin = [] { CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreferencesReady); };
    }
    void TearDown() override {
        AppSetting::RemoteConfigName.clear();
        AppSetting::LocalConfigName = savedLocalConfigName_;
        EngineFixture::TearDown();
    }

    void Boot() {
        road_.Install();
        app::Boot(SourceAssetsDir().string(), dataDir().string());
    }

    // The login's reply carries the player's stored preference record and day count: the login
    // model holds it as the login does, and the store takes it the app's own way.
    void LogIn(JsonValue preferences, std::int32_t loginDays) {
        road_.takeDataFromLogin = [this, preferences = std::move(preferences), loginDays] {
            LoginModel* model = LoginModel::Registered();
            if (model == nullptr) return;
            S2C_reg_login_data data;
            data.login_days = loginDays;
            data.login_cnt = 1;
            data.preferences = preferences;
            model->loginData = data;
            model->loginDays = data.login_days;
            model->loginCount = data.login_cnt;
            road_.MainScenePort::TakeDataFromLogin();
        };
    }

    // A second start on the same data folder, as after quitting.
    void Restart() {
        engine::ResetRegistry::ResetAll();
        RestartEngine();
        MainLauncher::isLaunched = false;
        engine::EntryRegistry::Clear();
        Boot();
    }

    // The login names the client tables the server sent, which `save` writes under `name` in the
    // data folder (once the app has read its keys), instead of the packaged ones.
    void UseServerTables(std::string name, std::function<void()> save) {
        serverTables_ = std::move(name);
        saveServerTables_ = std::move(save);
    }

    // Frames at 60 a second; a login the boot asked for succeeds before the next one.
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (loginDue_) {
                loginDue_ = false;
                CtrlDispatcher::Instance().Dispatch(CtrlMsg::LoginSuccess);
            }
            Step(1.0f / 60.0f);
        }
    }

private:
    bool loginDue_ = false;
    std::string serverTables_;
    std::function<void()> saveServerTables_;
    std::string savedLocalConfigName_ = AppSetting::LocalConfigName;
    // The login and the preferences answer in place; every other step is the app's own.
    ScriptedMainScene road_;
};

}  // namespace tovrane::test
