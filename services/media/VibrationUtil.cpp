#include "services/media/VibrationUtil.h"

#include "services/config/PrefsUtil.h"

namespace tovrane {

void VibrationUtil::SetOpenVibration(bool value) {
    isOpen_ = value;
    PrefsUtil::WriteBool(PrefsKey, value);
}

void VibrationUtil::LoadOpenVibration() { isOpen_ = PrefsUtil::ReadBool(PrefsKey, isOpen_); }

void VibrationUtil::Vibrate() {
    if (isOpen_) native::Haptics::Vibrate();
}

void VibrationUtil::VibrateMs(std::int64_t milliseconds, std::int32_t amplitude) {
    if (milliseconds == 0 || amplitude == 0 || !isOpen_) return;
    Port<ChannelVibrationPort>::Get().Vibrate(milliseconds, amplitude);
}

void VibrationUtil::Haptic(native::HapticKind kind) {
    if (isOpen_) native::Haptics::Haptic(kind, true);
}

}  // namespace tovrane
