// The vibration switch: stored as 1/2, and every kind of vibration silent while it is off.
#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "platform/native/Haptics.h"
#include "services/media/VibrationUtil.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

class VibrationUtilTest : public test::EngineFixture {
protected:
    // The switch and the recorded device calls are static and outlive a test, so both are reset on
    // each side of it, inside the base fixture's own set-up and tear-down.
    void SetUp() override {
        EngineFixture::SetUp();
        VibrationUtil::Reset();
        native::Haptics::Reset();
    }
    void TearDown() override {
        VibrationUtil::Reset();
        native::Haptics::Reset();
        EngineFixture::TearDown();
    }
    // Makes exactly one call of each kind, so the tests can expect counts of 1 or 0.
    static void VibrateEveryWay() {
        VibrationUtil::Vibrate();
        VibrationUtil::VibrateMs(50, 128);
        VibrationUtil::Haptic(native::HapticKind::HeavyImpact);
    }
};

TEST_F(VibrationUtilTest, OnByDefaultEveryKindReachesTheDevice) {
    EXPECT_TRUE(VibrationUtil::IsOpenVibration());
    VibrateEveryWay();
    EXPECT_EQ(native::Haptics::VibrateCount(), 1u);
    ASSERT_EQ(native::Haptics::TimedVibrations().size(), 1u);
    EXPECT_EQ(native::Haptics::TimedVibrations()[0].milliseconds, 50);
    EXPECT_EQ(native::Haptics::TimedVibrations()[0].amplitude, 128);
    ASSERT_EQ(native::Haptics::HapticCalls().size(), 1u);
    EXPECT_EQ(native::Haptics::HapticCalls()[0].kind, native::HapticKind::HeavyImpact);
    // The caller passes no fallback choice; VibrationUtil::Haptic supplies true.
    EXPECT_TRUE(native::Haptics::HapticCalls()[0].allowFallback);
}

TEST_F(VibrationUtilTest, SwitchedOffNothingVibratesAndTheSwitchIsStoredAsOneOrTwo) {
    VibrationUtil::SetOpenVibration(false);
    // The default of 0 is neither stored value, so a missing entry cannot pass for on (1) or off
    // (2).
    EXPECT_EQ(engine::PlayerPrefs::GetInt(VibrationUtil::PrefsKey, 0), 2);
    VibrateEveryWay();
    EXPECT_EQ(native::Haptics::VibrateCount(), 0u);
    EXPECT_TRUE(native::Haptics::TimedVibrations().empty());
    EXPECT_TRUE(native::Haptics::HapticCalls().empty());

    VibrationUtil::SetOpenVibration(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(VibrationUtil::PrefsKey, 0), 1);
    VibrationUtil::Reset();
    // Written straight to the preferences, past SetOpenVibration, so the off state below can only
    // come from LoadOpenVibration reading it.
    engine::PlayerPrefs::SetInt(VibrationUtil::PrefsKey, 2);
    VibrationUtil::LoadOpenVibration();
    EXPECT_FALSE(VibrationUtil::IsOpenVibration());
}

TEST_F(VibrationUtilTest, ATimedVibrationNeedsALengthAndAStrengthAndGoesToTheChannelWhenSet) {
    // The expectations inside Vibrate check the arguments of each call, so a call with a zero in
    // it would fail here too.
    struct Channel final : ChannelVibrationPort {
        int calls = 0;
        void Vibrate(std::int64_t ms, std::int32_t amplitude) override {
            ++calls;
            EXPECT_EQ(ms, 30);
            EXPECT_EQ(amplitude, 255);
        }
    };
    // Static, so the object outlives the test body in case the port still refers to it; the
    // counter is therefore zeroed by hand for repeated runs.
    static Channel channel;
    channel.calls = 0;
    Port<ChannelVibrationPort>::StandIn(channel);
    const int& channelCalls = channel.calls;
    // Zero length and zero strength are tried separately, because either one alone must stop the
    // call.
    VibrationUtil::VibrateMs(0, 128);
    VibrationUtil::VibrateMs(30, 0);
    EXPECT_EQ(channelCalls, 0);
    VibrationUtil::VibrateMs(30, 255);
    EXPECT_EQ(channelCalls, 1);
    // The channel takes the place of the device: the same vibration must not be made twice.
    EXPECT_TRUE(native::Haptics::TimedVibrations().empty());
}

}  // namespace
}  // namespace tovrane
