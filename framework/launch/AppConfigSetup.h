#pragma once

namespace tovrane {

class AppConfigSetup {
public:
    // Copies every AppConst value into AppConfig, then the package id into AppSetting and the
    // cipher key and vector into AesUtil. Runs once per process, before anything reads AppConfig.
    static void Apply();
};

}  // namespace tovrane
