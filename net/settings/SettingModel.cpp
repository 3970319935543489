#include "net/settings/SettingModel.h"

#include "framework/message/ids/CtrlMsg.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/audio/AudioMgr.h"
#include "services/media/VibrationUtil.h"

namespace tovrane {

namespace {
using CtrlListener = CtrlDispatcher::Listener;
// The main screen shows in three steps; the switches are applied at the second, once its windows
// exist.
constexpr CtrlMsgId kApplyOn = CtrlMsg::ShowSceneStep2;
}  // namespace

void SettingModel::SetSoundOn(bool on) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->SetIsOpenEffect(on);
    engine::PlayerPrefs::SetInt(SoundKey, on ? 1 : 0);
}

void SettingModel::SetVibrationOn(bool on) {
    VibrationUtil::SetOpenVibration(on);
    engine::PlayerPrefs::SetInt(VibrationKey, on ? 1 : 0);
}

void SettingModel::ApplySaved(const std::any& /*param*/) {
    if (engine::PlayerPrefs::HasKey(SoundKey)) {
        if (AudioMgr* audio = AudioMgr::Instance()) audio->SetIsOpenEffect(engine::PlayerPrefs::GetInt(SoundKey, 1) == 1);
    }
    if (engine::PlayerPrefs::HasKey(VibrationKey))
        VibrationUtil::SetOpenVibration(engine::PlayerPrefs::GetInt(VibrationKey, 1) == 1);
}

bool SettingModel::IsSoundOn() const {
    const AudioMgr* audio = AudioMgr::Instance();
    return audio != nullptr && audio->IsOpenEffect();
}

bool SettingModel::IsVibrationOn() const { return VibrationUtil::IsOpenVibration(); }

void SettingModel::AddListener() {
    ctrlDispatcher->AddListener(kApplyOn, CtrlListener::Bind<&SettingModel::ApplySaved>(this));
}

void SettingModel::RemoveListener() {
    ctrlDispatcher->RemoveListener(kApplyOn, CtrlListener::Bind<&SettingModel::ApplySaved>(this));
}

}  // namespace tovrane
