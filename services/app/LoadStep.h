#pragma once
// The main scene's start-up steps; a step's value is also its loading progress in percent, and its
// member name is the step name sent to the loading window.
#include <string_view>

namespace tovrane {

enum class LoadStep : int {
    Unstart = -10,
    VersionUpdate = 0,
    AssetsInit = 20,
    PermanentAssetsInit = 25,
    ConnectLogin = 30,
    PreferencesInit = 60,
    ConfigInit = 70,
    PreloadStart = 80,
    ShowScene = 100,
};

constexpr std::string_view LoadStepName(LoadStep step) {
    switch (step) {
        case LoadStep::Unstart: return "Unstart";
        case LoadStep::VersionUpdate: return "VersionUpdate";
        case LoadStep::AssetsInit: return "AssetsInit";
        case LoadStep::PermanentAssetsInit: return "PermanentAssetsInit";
        case LoadStep::ConnectLogin: return "ConnectLogin";
        case LoadStep::PreferencesInit: return "PreferencesInit";
        case LoadStep::ConfigInit: return "ConfigInit";
        case LoadStep::PreloadStart: return "PreloadStart";
        case LoadStep::ShowScene: return "ShowScene";
    }
    return "";
}

}  // namespace tovrane
