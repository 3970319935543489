#pragma once
// The whole boot to the main screen with the login and the preferences answered in place, as the
// login does without a server document: the packaged client tables.
#include "app/Boot.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/MainLauncher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "platform/engine/EntryRegistry.h"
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
    }
    void TearDown() override {
        AppSetting::RemoteConfigName.clear();
        EngineFixture::TearDown();
    }

    void Boot() {
        road_.connectLogin = [this] {
            AppSetting::RemoteConfigName = AppSetting::BuildStamp;
            return loginDue_ = true;
        };
        road_.takeDataFromLogin = [] { CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreferencesReady); };
        road_.Install();
        app::Boot(SourceAssetsDir().string(), dataDir().string());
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
    // The login and the preferences answer in place; every other step is the app's own.
    ScriptedMainScene road_;
};

}  // namespace tovrane::test
