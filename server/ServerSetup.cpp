/*
 * Loads the data folder's settings first, then copies the cipher key, vector and package id from
 * AppConst into the statics AesUtil and AppSetting hold.
 */
#include "server/ServerSetup.h"

#include "framework/launch/AppConst.h"
#include "framework/launch/AppSetting.h"
#include "framework/launch/Settings.h"
#include "framework/util/AesUtil.h"

namespace tovrane::server {

void ApplySettings(const std::filesystem::path& dataDir) {
    Settings::Load(dataDir);
    AesUtil::Key = AppConst::AesKey();
    AesUtil::Iv = AppConst::AesIv();
    AppSetting::PackageId = std::string(AppConst::PackageId);
}

}  // namespace tovrane::server
