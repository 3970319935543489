#include "framework/time/TimeScaleUtil.h"

#include <gtest/gtest.h>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "tests/framework/time/ClockDriver.h"

namespace tovrane {
namespace {

struct ScaleListener {
    std::vector<float> seen;
    void On(const std::any& param) {
        if (const float* scale = std::any_cast<float>(&param)) seen.push_back(*scale);
    }
};

TEST(TimeScaleUtilTest, SettingTheScaleAnnouncesIt) {
    test::ClockDriver clocks;
    ScaleListener listener;
    auto listen = Delegate<void(const std::any&)>::Bind<&ScaleListener::On>(&listener);
    AppDispatcher::Instance().AddListener(AppMsg::TimeScaleChanged, listen);
    TimeScaleUtil::SetTimeScale(0.0f);
    TimeScaleUtil::SetTimeScale(2.0f);
    AppDispatcher::Instance().RemoveListener(AppMsg::TimeScaleChanged, listen);
    EXPECT_EQ(listener.seen, (std::vector<float>{0.0f, 2.0f}));
    EXPECT_EQ(TimeScaleUtil::GetTimeScale(), 2.0f);
    clocks.Step(0.1f);
    EXPECT_FLOAT_EQ(TimeScaleUtil::GetDeltaTime(false), 0.2f);
    EXPECT_FLOAT_EQ(TimeScaleUtil::GetDeltaTime(true), 0.1f);
    EXPECT_EQ(TimeScaleUtil::NormalTimeScale, 1.0f);
}

}  // namespace
}  // namespace tovrane
