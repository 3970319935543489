#pragma once
// A static front over the delayed-invoke runner: timed jobs with text tags, paused by tag, and job
// sequences. The jobs belong to the runner and outlive a restart.
#include <any>
#include <string>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/tween/DelayedInvoke.h"

namespace tovrane {

class DelayInvokeUtil {
public:
    using Action = Delegate<void()>;
    using ArgAction = Delegate<void(const std::any&)>;

    static void Init();
    static std::string CreateTag();
    static tween::DelayedJob Run(float delay, const Action& action, const std::string& tags);
    static tween::DelayedJob Run(float delay, const ArgAction& action, std::any arg, const std::string& tags);
    static tween::DelayedJob Run(int frameCount, const Action& action);
    static void Pause(const std::vector<std::string>& tags);

    static tween::DelayedSequence CreateSequence() { return {}; }
    static tween::DelayedSequence& AddMethod(tween::DelayedSequence& sequence, const Action& action);
    static tween::DelayedSequence& AddDelay(tween::DelayedSequence& sequence, float delay);
    static tween::DelayedJob Run(const tween::DelayedSequence& sequence, float delay);
};

}  // namespace tovrane
