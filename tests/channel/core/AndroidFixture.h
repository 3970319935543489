#pragma once
// A phone for the native channels: the platform query answers Android, the app's plug-in stands
// behind the engine's player class, and the app configuration carries this app's names.
#include <memory>
#include <optional>
#include <string>

#include "channel/core/AndroidChannel.h"
#include "framework/launch/AppConfig.h"
#include "framework/launch/AppSetting.h"
#include "platform/engine/Log.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/RuntimePlatform.h"
#include "platform/native/SimulatedAndroidApp.h"
#include "tests/channel/core/ChannelFixture.h"

namespace tovrane::channel::test {

class AndroidFixture : public ChannelFixture {
protected:
    bool StartChannel() const override { return false; }

    void SetUp() override {
        ChannelFixture::SetUp();
        savedTag_ = AppConfig::NativeTag;
        savedPackage_ = AppConfig::PackageId;
        savedReadBuildType_ = AppConfig::ReadNativeBuildType;
        savedClass_ = AppSetting::AndroidPlayerClass;
        AppConfig::NativeTag = "tovrane";
        AppConfig::PackageId = "com.ostravane.tovrane";
        AppConfig::ReadNativeBuildType = true;
        AppSetting::AndroidPlayerClass = AndroidChannel::kEnginePlayerClass;
        native::NativeBridge::Instance().Reset();
    }

    void TearDown() override {
        app_.reset();
        native::NativeBridge::Instance().Reset();
        native::RuntimePlatform::Reset();
        AppConfig::NativeTag = savedTag_;
        AppConfig::PackageId = savedPackage_;
        AppConfig::ReadNativeBuildType = savedReadBuildType_;
        AppSetting::AndroidPlayerClass = savedClass_;
        ChannelFixture::TearDown();
    }

    // Installs the plug-in under the configured class and starts an Android channel on it.
    AndroidChannel& StartOnPhone(bool playerClass = true) {
        native::RuntimePlatform::Set(native::Platform::Android);
        if (!playerClass) AppSetting::AndroidPlayerClass = "com.ostravane.tovrane.Plugin";
        app_ = std::make_unique<native::SimulatedAndroidApp>(AppSetting::AndroidPlayerClass, "tovrane", playerClass);
        return Start();
    }

    AndroidChannel& Start() {
        Channel::Init(std::make_shared<AndroidChannel>());
        native::NativeBridge::Instance().ClearCalls();
        return static_cast<AndroidChannel&>(*Channel::Current());
    }

    std::size_t LinesStartingWith(std::string_view head) const {
        std::size_t n = 0;
        for (const auto& line : engine::LogSink::Instance().Lines()) n += line.text.rfind(head, 0) == 0;
        return n;
    }

    std::unique_ptr<native::SimulatedAndroidApp> app_;

private:
    std::string savedTag_, savedPackage_, savedClass_;
    bool savedReadBuildType_ = false;
};

}  // namespace tovrane::channel::test
