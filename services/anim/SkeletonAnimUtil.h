#pragma once
// One short call for the common operations of the first skeletal runtime; every play or queue is on
// track 0, and "Idle" is the default animation.
#include <functional>
#include <string>
#include <string_view>

#include "platform/anim/Skeleton.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

class SkeletonAnimUtil {
public:
    using Skeleton = anim::SkeletonAnimation;
    using TrackEntry = anim::TrackEntry;
    static constexpr const char* DefaultAnimation = "Idle";
    static constexpr float FrameTime = 0.033333335f;

    // Plays "Idle" looping when the object has a skeleton; nothing otherwise.
    static void PlayIdle(engine::GameObject* obj);
    static TrackEntry* PlayIdle(Skeleton* skeleton);
    static void SetSortingOrderInChildren(engine::GameObject* obj, int order);
    // The skeleton on the first child; none without children.
    static Skeleton* GetChildSkeleton(engine::GameObject* obj);
    static Skeleton* GetChildSkeleton(engine::Transform* transform);
    static anim::SkeletonGraphic* GetUISkeleton(engine::GameObject* obj);
    static const anim::SkeletonAnimationData* FindAnimation(Skeleton* skeleton, std::string_view name);

    static TrackEntry* PlayLoop(Skeleton* skeleton, std::string_view name) { return Play(skeleton, name, true); }
    static TrackEntry* Play(Skeleton* skeleton, std::string_view name, bool loop);
    static TrackEntry* Play(Skeleton* skeleton, std::string_view name) { return Play(skeleton, name, false); }
    static TrackEntry* Queue(Skeleton* skeleton, std::string_view name, bool loop, float delay);
    static void SetTimeScale(Skeleton* skeleton, float scale);
    static float GetTimeScale(Skeleton* skeleton);
    // The whole state's time scale back to 1; the track index is not used.
    static void Resume(Skeleton* skeleton, int trackIndex);
    static void ResetPose(Skeleton* skeleton);
    static void ClearTracks(Skeleton* skeleton);
    static void ClearTrack(Skeleton* skeleton);
    static TrackEntry* Restart(Skeleton* skeleton, std::string_view name);
    // The empty text when nothing plays.
    static std::string GetAnimationName(Skeleton* skeleton);
    static bool IsPlaying(Skeleton* skeleton, std::string_view name);
    static bool IsFlipped(Skeleton* skeleton);
    static void SetFlipped(Skeleton* skeleton, bool flipped);
    static engine::Renderer* GetRenderer(Skeleton* skeleton);
    static int GetSortingOrder(Skeleton* skeleton);
    // The track's current entry at time, with time scale 0 when pause; none for an empty track.
    static TrackEntry* Seek(Skeleton* skeleton, int trackIndex, float time, bool pause);
    static TrackEntry* Seek(TrackEntry* entry, float time, bool pause);
    static float FramesToSeconds(int frames) { return static_cast<float>(frames) * FrameTime; }
    static void AddStartListener(Skeleton* skeleton, anim::AnimationStateMachine::EntryListener callback);
    static void AddEventListener(Skeleton* skeleton, anim::AnimationStateMachine::EventListener callback);
    static void SetColor(Skeleton* skeleton, engine::Color color);
    static const anim::BoneData* FindBone(Skeleton* skeleton, std::string_view name);
    static const anim::Skin* FindSkin(Skeleton* skeleton, std::string_view name);
    // Bones mirrored as scene objects (follow mode, position, rotation and scale); the root's transform.
    static engine::Transform* SpawnBoneHierarchy(Skeleton* skeleton);
    static anim::SkeletonUtility* AddSkeletonUtility(Skeleton* skeleton);
    static anim::SkeletonUtilityBone* AddUtilityBone(Skeleton* skeleton);
    static anim::SkeletonUtilityConstraint* AddUtilityConstraint(Skeleton* skeleton);
    static bool SetAttachment(Skeleton* skeleton, std::string_view slot, std::string_view attachment);
};

}  // namespace tovrane
