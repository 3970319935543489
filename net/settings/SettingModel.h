#pragma once
// The player's sound-effect and vibration switches, kept on the device under their own keys (1 on,
// 0 off, absent: never set) and applied again every time the main screen is shown. The live
// switches are the audio manager's effects switch and the vibration switch.
#include <any>
#include <string_view>

#include "services/module/BaseModel.h"

namespace tovrane {

class SettingModel : public BaseModel {
public:
    static constexpr std::string_view SoundKey = "SettingSoundKey";
    static constexpr std::string_view VibrationKey = "SettingVibrationKey";

    void SetSoundOn(bool on);
    void SetVibrationOn(bool on);
    // The stored switches onto the live ones; a key never stored leaves its switch as it is.
    void ApplySaved(const std::any& param = {});

    bool IsSoundOn() const;
    bool IsVibrationOn() const;

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;
};

}  // namespace tovrane
