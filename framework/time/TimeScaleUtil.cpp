#include "framework/time/TimeScaleUtil.h"

#include <any>
#include <utility>

#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/time/ParticaleUnscaledTime.h"
#include "framework/time/WaitCache.h"

namespace tovrane {

namespace {

// While a routine steps a clip by hand the player must not advance it as well (at a time scale above
// 1 it would end the clip early); the speed comes back however the routine ends, stopped ones too.
class HeldSpeed {
public:
    HeldSpeed(engine::Handle<anim::Animation> animation, std::string clip)
        : animation_(std::move(animation)), clip_(std::move(clip)) {
        if (anim::AnimationState* state = State()) {
            speed_ = state->speed;
            state->speed = 0;
        }
    }
    ~HeldSpeed() {
        if (anim::AnimationState* state = State()) state->speed = speed_;
    }
    HeldSpeed(const HeldSpeed&) = delete;
    HeldSpeed& operator=(const HeldSpeed&) = delete;

private:
    anim::AnimationState* State() const {
        anim::Animation* animation = animation_.Get();
        return animation ? animation->GetState(clip_) : nullptr;
    }

    engine::Handle<anim::Animation> animation_;
    std::string clip_;
    float speed_ = 1;
};

}  // namespace

void TimeScaleUtil::SetTimeScale(float scale) {
    TimeSource::SetTimeScale(scale);
    AppDispatcher::Instance().Dispatch(AppMsg::TimeScaleChanged, std::any(scale));
}

float TimeScaleUtil::GetTimeScale() { return TimeSource::TimeScale(); }

float TimeScaleUtil::GetDeltaTime(bool ignoreScale) {
    return ignoreScale ? TimeSource::UnscaledDeltaTime() : TimeSource::DeltaTime();
}

tween::Tween& TimeScaleUtil::SetUnscaled(tween::Tween& tween) { return tween.SetUpdate(true); }

engine::Animator& TimeScaleUtil::SetUnscaled(engine::Animator& animator) {
    animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    return animator;
}

void TimeScaleUtil::AddUnscaledParticles(engine::GameObject* gameObject) {
    if (!gameObject) {
        LogUtil::LogError("[TimeScaleUtil]AddUnscaledParticles: no scene object");
        return;
    }
    // A second stepper would run the particles at twice the real speed.
    if (gameObject->GetComponent<ParticaleUnscaledTime>()) return;
    gameObject->AddComponent<ParticaleUnscaledTime>();
}

engine::Routine TimeScaleUtil::PlayAnimation(anim::Animation* animation, std::string clipName, Action onComplete,
                                             bool isUnscaleTime) {
    const engine::Handle<anim::Animation> player(animation);
    if (!player) {
        LogUtil::LogErrorFormat("[TimeScaleUtil]PlayAnimation {0}: no animation component", clipName);
        co_return;
    }
    if (!player->GetState(clipName)) {
        LogUtil::LogErrorFormat("[TimeScaleUtil]PlayAnimation: no clip {0} on {1}", clipName,
                                player->gameObject()->name());
        co_return;
    }

    if (!isUnscaleTime) {
        player->Play(clipName);
        // The player stops a once clip in the frame's update; this looks after it in the same frame.
        // A named wait: GCC 12 frees a capturing lambda inside a co_await expression twice.
        const engine::WaitWhile playing([player, clipName] { return player && player->IsPlaying(clipName); });
        co_await playing;
        if (!player) co_return;
        if (onComplete) onComplete();
        co_return;
    }

    player->Play(clipName);
    {
        const HeldSpeed held(player, clipName);
        float progress = 0;
        float lastTime = TimeSource::Realtime();
        while (true) {
            anim::AnimationState* state = player ? player->GetState(clipName) : nullptr;
            if (!state) co_return;
            const float now = TimeSource::Realtime();
            progress += now - lastTime;
            lastTime = now;
            const float length = state->length();
            state->SetNormalizedTime(length > 0 ? progress / length : 0.0f);
            player->Sample();
            if (progress >= length) {
                if (state->wrapMode != anim::WrapMode::Loop) break;
                progress = 0;
            }
            co_await WaitCache::EndOfFrame;
        }
    }
    // The clip rests on its end; with its speed back the player ends it in the next update.
    co_await engine::NextFrame{};
    if (onComplete) onComplete();
}

}  // namespace tovrane
