#pragma once
// One short call for the engine's clip animator, on layer 0 from normalised time 0.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Animator.h"

namespace tovrane {

class ClipAnimUtil {
public:
    static constexpr int Layer = 0;
    static constexpr float StartTime = 0;
    static constexpr float FrameTime = 0.033333335f;

    static int NameToHash(std::string_view stateName) { return engine::Animator::StringToHash(stateName); }
    static void Play(engine::Animator* animator, int stateHash);
    static void Play(engine::Animator* animator, std::string_view stateName);
    static bool HasState(engine::Animator* animator, std::string_view stateName);
    // Applies the current state at once (an advance of 0 seconds).
    static void UpdateNow(engine::Animator* animator);
    static float GetNormalizedTime(engine::Animator* animator);
    static float FramesToSeconds(float frame, float frameRate) {
        return (1.0f / frameRate) * frame * 30.0f * FrameTime;
    }
    // 0 when the animator, the name or its controller is missing, or no clip has the name.
    static float GetClipLength(engine::Animator* animator, std::string_view clipName);
    // The clip driven straight from a graph on game time, through an output named "Animation".
    static void PlayClip(engine::Animator* animator, engine::ClipRef clip);
    // On the first current clip of that name; nothing when none matches.
    static void AddClipEvent(engine::Animator* animator, std::string_view clipName, float time,
                             const std::string& functionName, float number);
    static void OverrideClips(engine::Animator* source, engine::Animator* target, const std::vector<engine::ClipRef>& clips);
    // Each given clip stands in for the controller's clip of the same name.
    static std::shared_ptr<engine::AnimatorOverrideController> CreateOverride(
        std::shared_ptr<engine::RuntimeAnimatorController> controller, const std::vector<engine::ClipRef>& clips);
    static float EvaluateCurve(const engine::AnimationCurve& curve, float time) { return curve.Evaluate(time); }
};

}  // namespace tovrane
