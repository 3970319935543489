/*
 * Forwards to the one shared tween::DelayedInvoke runner, or to a sequence, and wraps each action
 * in a lambda that owns a copy and skips the call when the action is empty. The jobs started here
 * all take their settings from Options. A sequence is first filled through AddMethod and AddDelay
 * and starts once it is passed to Run.
 */
#include "framework/time/DelayInvokeUtil.h"

namespace tovrane {

namespace {
tween::InvokeOptions Options(const std::string& tags) {
    // Persistent: a restart clears the runner's other jobs, never these.
    return tween::InvokeOptions{}.WithTags(tags).WithPersistent();
}
}  // namespace

void DelayInvokeUtil::Init() { tween::DelayedInvoke::Instance().Init(true); }

std::string DelayInvokeUtil::CreateTag() { return tween::DelayedInvoke::Instance().CreateTag(); }

tween::DelayedJob DelayInvokeUtil::Run(float delay, const Action& action, const std::string& tags) {
    return tween::DelayedInvoke::Instance().Run(delay, [action] { if (action) action(); }, Options(tags));
}

// The argument is moved into the job, which keeps it until it fires and then lends it to the
// action by const reference.
tween::DelayedJob DelayInvokeUtil::Run(float delay, const ArgAction& action, std::any arg, const std::string& tags) {
    return tween::DelayedInvoke::Instance().Run(
        delay, [action, arg = std::move(arg)] { if (action) action(arg); }, Options(tags));
}

tween::DelayedJob DelayInvokeUtil::Run(int frameCount, const Action& action) {
    return tween::DelayedInvoke::Instance().RunAfterFrames(frameCount, [action] { if (action) action(); },
                                                          Options(""));
}

void DelayInvokeUtil::Pause(const std::vector<std::string>& tags) { tween::DelayedInvoke::Instance().Pause(tags); }

tween::DelayedSequence& DelayInvokeUtil::AddMethod(tween::DelayedSequence& sequence, const Action& action) {
    return sequence.AddMethod([action] { if (action) action(); });
}

tween::DelayedSequence& DelayInvokeUtil::AddDelay(tween::DelayedSequence& sequence, float delay) {
    return sequence.AddDelay(delay);
}

tween::DelayedJob DelayInvokeUtil::Run(const tween::DelayedSequence& sequence, float delay) {
    return tween::DelayedInvoke::Instance().Run(sequence, delay, Options(""));
}

}  // namespace tovrane
