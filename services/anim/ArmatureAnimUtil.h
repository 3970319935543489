#pragma once
// One short call for the common operations of the second skeletal runtime; "Idle" is the default
// animation and a play count of 0 repeats without end.
#include <string>
#include <string_view>

#include "platform/anim/Armature.h"

namespace tovrane {

class ArmatureAnimUtil {
public:
    using Armature = anim::ArmatureComponent;
    static constexpr const char* DefaultAnimation = "Idle";
    static constexpr float FrameTime = 0.033333335f;
    static constexpr float FadeInTime = 0.1f;

    static void PlayIdle(engine::GameObject* obj);
    static void PlayIdle(Armature* armature);
    static void SetSortingOrder(engine::GameObject* obj, int order);
    static void SetSortingOrder(Armature* armature, int order);
    static void Dispose(Armature* armature);
    static Armature* GetChildArmature(engine::GameObject* obj);
    static Armature* GetChildArmature(engine::Transform* transform);
    static anim::ArmatureAnimationState* Play(Armature* armature, std::string_view name, int playCount = 0);
    // Over 0.1 s on layer 0 without a group, making the animations of that layer and group stop.
    static anim::ArmatureAnimationState* FadeIn(Armature* armature, std::string_view name, int playCount);
    static anim::ArmatureAnimationState* GetState(Armature* armature, std::string_view name);
    static bool IsPlaying(Armature* armature, std::string_view name);
    static float GetTimeScale(Armature* armature);
    static void SetTimeScale(Armature* armature, float scale);
    static bool IsFlipped(Armature* armature);
    static void SetFlipped(Armature* armature, bool flipped);
    static int GetSortingOrder(Armature* armature);
    static float FramesToSeconds(int frames) { return static_cast<float>(frames) * FrameTime; }
    static void AddStartListener(Armature* armature, Armature::EventListener listener);
    static anim::ArmatureSlot* GetSlot(Armature* armature, std::string_view name);
    static anim::ArmatureBone* GetBone(Armature* armature, std::string_view name);
    // The slot's display when it is a scene object; none when the slot is missing or shows another thing.
    static engine::GameObject* GetSlotDisplayObject(Armature* armature, std::string_view slotName);
    static void ReplaceSlotDisplay(Armature* armature, const std::string& slotName, const std::string& displayName,
                                   int displayIndex);
};

}  // namespace tovrane
