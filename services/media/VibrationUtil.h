#pragma once
// Short vibrations and haptic feedback behind the player's vibration switch. The switch is on until
// something sets it; setting it stores it under "Common_isOpenVibration" (1 on, 2 off).
#include <cstdint>
#include <string_view>

#include "framework/port/Port.h"
#include "platform/native/Haptics.h"

namespace tovrane {

// The channel's timed vibration (it lives above this library; the app fills it). Without it: the
// native vibrator's timed call.
struct ChannelVibrationPort {
    TOVRANE_PORT(ChannelVibrationPort, required);
    virtual void Vibrate(std::int64_t milliseconds, std::int32_t amplitude) {
        native::Haptics::VibrateFor(milliseconds, amplitude);
    }
};

class VibrationUtil {
public:
    static constexpr std::string_view PrefsKey = "Common_isOpenVibration";

    static bool IsOpenVibration() { return isOpen_; }
    static void SetOpenVibration(bool value);
    // The switch from the stored key, the current value when none is stored.
    static void LoadOpenVibration();

    static void Vibrate();
    // Nothing unless both are non-zero.
    static void VibrateMs(std::int64_t milliseconds, std::int32_t amplitude);
    static void Haptic(native::HapticKind kind);

    // Back to on (tests and restart).
    static void Reset() { isOpen_ = true; }

private:
    static inline bool isOpen_ = true;
};

}  // namespace tovrane
