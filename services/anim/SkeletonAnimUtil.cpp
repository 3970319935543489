/*
 * Wraps a skeleton component so that callers need no null checks: commands on a null skeleton do
 * nothing, and queries give null, false, 0 or an empty text. Calls reach one of three places: the
 * animation state for tracks, time and listeners, the live skeleton for pose, flip, colour and
 * attachments, or the skeleton data for lookups by name. Playing returns the track entry, which
 * Seek can then move or pause. The utility calls add components to the skeleton's own object.
 */
#include "services/anim/SkeletonAnimUtil.h"

#include "platform/engine/GameObject.h"

namespace tovrane {

using anim::TrackEntry;

void SkeletonAnimUtil::PlayIdle(engine::GameObject* obj) {
    if (obj)
        if (auto* s = obj->GetComponent<Skeleton>()) PlayIdle(s);
}

TrackEntry* SkeletonAnimUtil::PlayIdle(Skeleton* skeleton) { return Play(skeleton, DefaultAnimation, true); }

// All the renderers found get the same order, so any differences between them are lost.
void SkeletonAnimUtil::SetSortingOrderInChildren(engine::GameObject* obj, int order) {
    if (!obj) return;
    for (auto* r : obj->GetComponentsInChildren<engine::Renderer>(true)) r->sortingOrder = order;
}

SkeletonAnimUtil::Skeleton* SkeletonAnimUtil::GetChildSkeleton(engine::GameObject* obj) {
    // Only the child at index 0 is looked at; a skeleton on a later child is not found.
    engine::GameObject* child = obj ? obj->GetChild(0) : nullptr;
    return child ? child->GetComponent<Skeleton>() : nullptr;
}

SkeletonAnimUtil::Skeleton* SkeletonAnimUtil::GetChildSkeleton(engine::Transform* transform) {
    return transform ? GetChildSkeleton(transform->gameObject()) : nullptr;
}

anim::SkeletonGraphic* SkeletonAnimUtil::GetUISkeleton(engine::GameObject* obj) {
    return obj ? obj->GetComponent<anim::SkeletonGraphic>() : nullptr;
}

const anim::SkeletonAnimationData* SkeletonAnimUtil::FindAnimation(Skeleton* skeleton, std::string_view name) {
    const anim::SkeletonData* data = skeleton ? skeleton->skeletonData() : nullptr;
    return data ? data->FindAnimation(name) : nullptr;
}

// A null result means there is no entry to adjust, so callers that change the returned entry must
// check it first.
TrackEntry* SkeletonAnimUtil::Play(Skeleton* skeleton, std::string_view name, bool loop) {
    return skeleton ? skeleton->AnimationState().SetAnimation(0, name, loop) : nullptr;
}

TrackEntry* SkeletonAnimUtil::Queue(Skeleton* skeleton, std::string_view name, bool loop, float delay) {
    return skeleton ? skeleton->AnimationState().AddAnimation(0, name, loop, delay) : nullptr;
}

void SkeletonAnimUtil::SetTimeScale(Skeleton* skeleton, float scale) {
    // This scale belongs to the whole animation state and is separate from the scale of a single
    // entry, which Seek sets when pausing.
    if (skeleton) skeleton->AnimationState().timeScale = scale;
}

// A result of 0 can mean a stopped state or no skeleton.
float SkeletonAnimUtil::GetTimeScale(Skeleton* skeleton) { return skeleton ? skeleton->AnimationState().timeScale : 0.0f; }

void SkeletonAnimUtil::Resume(Skeleton* skeleton, int /*trackIndex*/) { SetTimeScale(skeleton, 1); }

void SkeletonAnimUtil::ResetPose(Skeleton* skeleton) {
    if (skeleton) skeleton->skeleton().SetToSetupPose();
}

void SkeletonAnimUtil::ClearTracks(Skeleton* skeleton) {
    if (skeleton) skeleton->AnimationState().ClearTracks();
}

void SkeletonAnimUtil::ClearTrack(Skeleton* skeleton) {
    if (skeleton) skeleton->AnimationState().ClearTrack(0);
}

TrackEntry* SkeletonAnimUtil::Restart(Skeleton* skeleton, std::string_view name) {
    if (!skeleton) return nullptr;
    // Clearing comes first, so the new entry has no earlier one on track 0 to blend from, even
    // when the same animation was already current.
    skeleton->AnimationState().ClearTrack(0);
    TrackEntry* entry = skeleton->AnimationState().SetAnimation(0, name, false);
    if (entry) entry->trackTime = 0;
    return entry;
}

std::string SkeletonAnimUtil::GetAnimationName(Skeleton* skeleton) {
    TrackEntry* e = skeleton ? skeleton->AnimationState().GetCurrent(0) : nullptr;
    return e ? e->animationName() : std::string();
}

// Compares the name of track 0's current entry only; an entry paused by Seek still counts as
// playing.
bool SkeletonAnimUtil::IsPlaying(Skeleton* skeleton, std::string_view name) {
    TrackEntry* e = skeleton ? skeleton->AnimationState().GetCurrent(0) : nullptr;
    return e && e->animationName() == name;
}

// The test is for exactly -1, the value SetFlipped writes; a scaleX of -0.5 reads as not flipped.
bool SkeletonAnimUtil::IsFlipped(Skeleton* skeleton) { return skeleton && skeleton->skeleton().scaleX == -1; }

void SkeletonAnimUtil::SetFlipped(Skeleton* skeleton, bool flipped) {
    // The old scaleX is overwritten, not negated, so repeating a call changes nothing and a scale
    // of 0.5 becomes 1 or -1.
    if (skeleton) skeleton->skeleton().scaleX = flipped ? -1.0f : 1.0f;
}

engine::Renderer* SkeletonAnimUtil::GetRenderer(Skeleton* skeleton) {
    return skeleton ? skeleton->GetComponent<engine::Renderer>() : nullptr;
}

// 0 is returned without a skeleton or renderer, and is also a valid order.
int SkeletonAnimUtil::GetSortingOrder(Skeleton* skeleton) {
    engine::Renderer* r = GetRenderer(skeleton);
    return r ? r->sortingOrder : 0;
}

TrackEntry* SkeletonAnimUtil::Seek(Skeleton* skeleton, int trackIndex, float time, bool pause) {
    // A null skeleton becomes a null entry here, so the other overload handles both that and an
    // empty track.
    return Seek(skeleton ? skeleton->AnimationState().GetCurrent(trackIndex) : nullptr, time, pause);
}

TrackEntry* SkeletonAnimUtil::Seek(TrackEntry* entry, float time, bool pause) {
    if (!entry) return nullptr;
    entry->trackTime = time;
    // Without pause the entry's scale is left alone, so seeking with pause false does not restart
    // an entry that was paused before.
    if (pause) entry->timeScale = 0;
    return entry;
}

void SkeletonAnimUtil::AddStartListener(Skeleton* skeleton, anim::AnimationStateMachine::EntryListener callback) {
    // Listeners are appended and earlier ones stay; adding the same callback twice stores it
    // twice. An empty callback is not stored.
    if (skeleton && callback) skeleton->AnimationState().Start.push_back(std::move(callback));
}

void SkeletonAnimUtil::AddEventListener(Skeleton* skeleton, anim::AnimationStateMachine::EventListener callback) {
    if (skeleton && callback) skeleton->AnimationState().Event.push_back(std::move(callback));
}

void SkeletonAnimUtil::SetColor(Skeleton* skeleton, engine::Color color) {
    if (skeleton) skeleton->skeleton().color = color;
}

const anim::BoneData* SkeletonAnimUtil::FindBone(Skeleton* skeleton, std::string_view name) {
    // The lookup reads the skeleton's data, not the live skeleton, so the result describes the
    // bone and carries no current pose.
    const anim::SkeletonData* data = skeleton ? skeleton->skeletonData() : nullptr;
    return data ? data->FindBone(name) : nullptr;
}

const anim::Skin* SkeletonAnimUtil::FindSkin(Skeleton* skeleton, std::string_view name) {
    const anim::SkeletonData* data = skeleton ? skeleton->skeletonData() : nullptr;
    return data ? data->FindSkin(name) : nullptr;
}

engine::Transform* SkeletonAnimUtil::SpawnBoneHierarchy(Skeleton* skeleton) {
    // The utility component has to be on the object first, since it is what spawns the hierarchy.
    // Each call goes through AddComponent again, with no search for an existing utility.
    anim::SkeletonUtility* utility = AddSkeletonUtility(skeleton);
    if (!utility) return nullptr;
    engine::GameObject* root = utility->SpawnHierarchy(anim::SkeletonUtilityMode::Follow, true, true, true);
    return root ? &root->transform() : nullptr;
}

anim::SkeletonUtility* SkeletonAnimUtil::AddSkeletonUtility(Skeleton* skeleton) {
    return skeleton ? skeleton->gameObject()->AddComponent<anim::SkeletonUtility>() : nullptr;
}

anim::SkeletonUtilityBone* SkeletonAnimUtil::AddUtilityBone(Skeleton* skeleton) {
    return skeleton ? skeleton->gameObject()->AddComponent<anim::SkeletonUtilityBone>() : nullptr;
}

anim::SkeletonUtilityConstraint* SkeletonAnimUtil::AddUtilityConstraint(Skeleton* skeleton) {
    return skeleton ? skeleton->gameObject()->AddComponent<anim::SkeletonUtilityConstraint>() : nullptr;
}

bool SkeletonAnimUtil::SetAttachment(Skeleton* skeleton, std::string_view slot, std::string_view attachment) {
    // False covers both a missing skeleton and a refusal by the skeleton itself.
    return skeleton && skeleton->skeleton().SetAttachment(slot, attachment);
}

}  // namespace tovrane
