/*
 * Each call taking an animator accepts a null one: a command then does nothing and a query answers
 * false or 0. Playback and state queries work on state names or hashes, while length, events and
 * overrides match clip names. OverrideClips builds its controller through CreateOverride.
 */
#include "services/anim/ClipAnimUtil.h"

namespace tovrane {

// Layer and start time are left to the animator here, whereas the name overload passes both.
void ClipAnimUtil::Play(engine::Animator* animator, int stateHash) {
    if (animator) animator->Play(stateHash);
}

void ClipAnimUtil::Play(engine::Animator* animator, std::string_view stateName) {
    if (animator) animator->Play(stateName, Layer, StartTime);
}

bool ClipAnimUtil::HasState(engine::Animator* animator, std::string_view stateName) {
    return animator && animator->HasState(Layer, NameToHash(stateName));
}

void ClipAnimUtil::UpdateNow(engine::Animator* animator) {
    if (animator) animator->Update(0.0f);
}

float ClipAnimUtil::GetNormalizedTime(engine::Animator* animator) {
    return animator ? animator->GetCurrentAnimatorStateInfo(Layer).normalizedTime : 0.0f;
}

// Searches the controller's whole clip list, so the clip need not be playing; the first match
// decides.
float ClipAnimUtil::GetClipLength(engine::Animator* animator, std::string_view clipName) {
    if (!animator || clipName.empty() || !animator->runtimeAnimatorController) return 0;
    for (const auto& clip : animator->runtimeAnimatorController->animationClips())
        if (clip && clip->name == clipName) return clip->length;
    return 0;
}

void ClipAnimUtil::PlayClip(engine::Animator* animator, engine::ClipRef clip) {
    if (animator && clip) animator->PlayGraph(std::move(clip), "Animation");
}

void ClipAnimUtil::AddClipEvent(engine::Animator* animator, std::string_view clipName, float time,
                                const std::string& functionName, float number) {
    if (!animator) return;
    for (const auto& info : animator->GetCurrentAnimatorClipInfo(Layer))
        if (info.clip && info.clip->name == clipName) {
            // Only clips current on the layer are searched, unlike GetClipLength, and each call
            // adds one more event to the clip itself.
            info.clip->AddEvent({time, functionName, number});
            return;
        }
}

void ClipAnimUtil::OverrideClips(engine::Animator* source, engine::Animator* target,
                                 const std::vector<engine::ClipRef>& clips) {
    if (!source || !target) return;
    // The target's former controller is replaced, not merged.
    target->runtimeAnimatorController = CreateOverride(source->runtimeAnimatorController, clips);
}

std::shared_ptr<engine::AnimatorOverrideController> ClipAnimUtil::CreateOverride(
    std::shared_ptr<engine::RuntimeAnimatorController> controller, const std::vector<engine::ClipRef>& clips) {
    auto over = std::make_shared<engine::AnimatorOverrideController>(controller);
    // The clip's own name is the key, so null entries are skipped before it is read.
    for (const auto& clip : clips)
        if (clip) over->Set(clip->name, clip);
    return over;
}

}  // namespace tovrane
