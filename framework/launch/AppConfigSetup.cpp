/*
 * Moves the build's constants and settings into the records that the rest of the program reads.
 * Values pass from AppConst to AppConfig, and some go on from there to AppSetting and AesUtil.
 */
#include "framework/launch/AppConfigSetup.h"

#include "framework/launch/AppConfig.h"
#include "framework/launch/AppSetting.h"
#include "framework/util/AesUtil.h"

namespace tovrane {

void AppConfigSetup::Apply() {
    AppConfig::GameName = AppConst::GameName;
    AppConfig::PackageId = AppConst::PackageId;
    AppConfig::AesKey = AppConst::AesKey();
    AppConfig::AesIv = AppConst::AesIv();
    AppConfig::WssUrls = AppConst::WssUrls();
    AppConfig::NativeTag = AppConst::NativeTag;
    AppConfig::CrashAppIdAndroid = AppConst::CrashAppIdAndroid();
    AppConfig::CrashAppIdIos = AppConst::CrashAppIdIos();
    AppConfig::IsWeakNetworkEnabled = AppConst::WeakNetwork();
    AppConfig::ReadNativeBuildType = AppConst::ReadNativeBuildType;
    // This copies the list, so a channel added to AppConst afterwards does not reach AppConfig.
    AppConfig::Channels = AppConst::Channels;
    AppConfig::BeforeEnableHook = AppConst::BeforeEnableHook;
    AppConfig::AfterRegisterHook = AppConst::AfterRegisterHook;
    AppConfig::SceneShownHook = AppConst::SceneShownHook;

    // These read the AppConfig copies, so the assignments above must come first.
    AppSetting::PackageId = AppConfig::PackageId;
    AppSetting::IsDebugChannel = AppConst::DebugChannel();

    AesUtil::Key = AppConfig::AesKey;
    AesUtil::Iv = AppConfig::AesIv;
}

}  // namespace tovrane
