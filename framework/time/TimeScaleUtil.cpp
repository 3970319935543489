#include "framework/time/TimeScaleUtil.h"

#include <any>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/time/TimeSource.h"

namespace tovrane {

void TimeScaleUtil::SetTimeScale(float scale) {
    TimeSource::SetTimeScale(scale);
    AppDispatcher::Instance().Dispatch(AppMsg::TimeScaleChanged, std::any(scale));
}

float TimeScaleUtil::GetTimeScale() { return TimeSource::TimeScale(); }

float TimeScaleUtil::GetDeltaTime(bool ignoreScale) {
    return ignoreScale ? TimeSource::UnscaledDeltaTime() : TimeSource::DeltaTime();
}

tween::Tween& TimeScaleUtil::SetUnscaled(tween::Tween& tween) { return tween.SetUpdate(true); }

}  // namespace tovrane
