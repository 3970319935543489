#pragma once
// The whole boot to the main screen with the login and the preferences answered in place, as the
// login does without a server document: the packaged client tables.
#include "app/Boot.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/MainLauncher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/scene/MainSceneHooks.h"
#include "platform/engine/EntryRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestPaths.h"

namespace tovrane::test {

class BootFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MainLauncher::isLaunched = false;
        MainLauncher::isAutoLaunch = true;
        engine::EntryRegistry::Clear();
        MainSceneHooks::Clear();
    }
    void TearDown() override {
        MainSceneHooks::Clear();
        AppSetting::RemoteConfigName.clear();
        EngineFixture::TearDown();
    }

    void Boot() {
        MainSceneHooks::ConnectLogin = [this] {
            AppSetting::RemoteConfigName = AppSetting::BuildStamp;
            return loginDue_ = true;
        };
        MainSceneHooks::TakeDataFromLogin = [] { CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreferencesReady); };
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
};

}  // namespace tovrane::test
