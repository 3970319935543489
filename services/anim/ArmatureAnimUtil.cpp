/*
 * Wraps armature calls so that callers may pass a null pointer. The overloads taking a GameObject
 * look up its Armature component and forward to the armature overloads, so a missing object and a
 * missing component end the same way. With no armature, actions and setters do nothing, and
 * getters return nullptr, false or 0. Callers that must tell "no armature" from a real 0 or false
 * have to check the pointer themselves.
 */
#include "services/anim/ArmatureAnimUtil.h"

#include "platform/engine/GameObject.h"

namespace tovrane {

void ArmatureAnimUtil::PlayIdle(engine::GameObject* obj) {
    if (obj) PlayIdle(obj->GetComponent<Armature>());
}

void ArmatureAnimUtil::PlayIdle(Armature* armature) {
    if (armature) armature->Play(DefaultAnimation, 0);
}

void ArmatureAnimUtil::SetSortingOrder(engine::GameObject* obj, int order) {
    if (obj) SetSortingOrder(obj->GetComponent<Armature>(), order);
}

void ArmatureAnimUtil::SetSortingOrder(Armature* armature, int order) {
    if (armature) armature->sortingOrder = order;
}

// The pointer is passed by value, so the caller's copy is not cleared and must not be used as a
// live armature afterwards.
void ArmatureAnimUtil::Dispose(Armature* armature) {
    if (armature) armature->Dispose();
}

// Looks only at the child with index 0, not at later children, deeper levels or the object itself.
ArmatureAnimUtil::Armature* ArmatureAnimUtil::GetChildArmature(engine::GameObject* obj) {
    engine::GameObject* child = obj ? obj->GetChild(0) : nullptr;
    return child ? child->GetComponent<Armature>() : nullptr;
}

ArmatureAnimUtil::Armature* ArmatureAnimUtil::GetChildArmature(engine::Transform* transform) {
    return transform ? GetChildArmature(transform->gameObject()) : nullptr;
}

anim::ArmatureAnimationState* ArmatureAnimUtil::Play(Armature* armature, std::string_view name, int playCount) {
    return armature ? armature->Play(name, playCount) : nullptr;
}

// The fade time and fade-out mode are fixed here, so callers choose just the animation and its
// play count.
anim::ArmatureAnimationState* ArmatureAnimUtil::FadeIn(Armature* armature, std::string_view name, int playCount) {
    return armature ? armature->FadeIn(name, FadeInTime, playCount, 0, "", anim::AnimationFadeOutMode::SameLayerAndGroup)
                    : nullptr;
}

anim::ArmatureAnimationState* ArmatureAnimUtil::GetState(Armature* armature, std::string_view name) {
    return armature ? armature->GetState(name) : nullptr;
}

// Asks about one named animation; false also covers a name for which the armature has no state.
bool ArmatureAnimUtil::IsPlaying(Armature* armature, std::string_view name) {
    const anim::ArmatureAnimationState* s = GetState(armature, name);
    return s && s->isPlaying();
}

float ArmatureAnimUtil::GetTimeScale(Armature* armature) { return armature ? armature->timeScale : 0.0f; }

void ArmatureAnimUtil::SetTimeScale(Armature* armature, float scale) {
    if (armature) armature->timeScale = scale;
}

bool ArmatureAnimUtil::IsFlipped(Armature* armature) { return armature && armature->flipX; }

void ArmatureAnimUtil::SetFlipped(Armature* armature, bool flipped) {
    if (armature) armature->flipX = flipped;
}

int ArmatureAnimUtil::GetSortingOrder(Armature* armature) { return armature ? armature->sortingOrder : 0; }

// With a null armature the listener is dropped without notice and will never be called.
void ArmatureAnimUtil::AddStartListener(Armature* armature, Armature::EventListener listener) {
    if (armature) armature->AddDBEventListener(Armature::StartEvent, std::move(listener));
}

anim::ArmatureSlot* ArmatureAnimUtil::GetSlot(Armature* armature, std::string_view name) {
    return armature ? armature->GetSlot(name) : nullptr;
}

anim::ArmatureBone* ArmatureAnimUtil::GetBone(Armature* armature, std::string_view name) {
    return armature ? armature->GetBone(name) : nullptr;
}

// Null can mean no armature, no such slot, or a slot that shows nothing at the moment.
engine::GameObject* ArmatureAnimUtil::GetSlotDisplayObject(Armature* armature, std::string_view slotName) {
    anim::ArmatureSlot* slot = GetSlot(armature, slotName);
    return slot ? slot->display.Get() : nullptr;
}

void ArmatureAnimUtil::ReplaceSlotDisplay(Armature* armature, const std::string& slotName,
                                          const std::string& displayName, int displayIndex) {
    anim::ArmatureSlot* slot = GetSlot(armature, slotName);
    // An unknown slot name leaves the armature unchanged, and the caller is not told.
    if (!slot) return;
    // The armature's own name goes to the factory with the display name, so callers cannot name
    // another armature as the source.
    anim::ArmatureFactory::ReplaceSlotDisplay(*armature, armature->armatureName(), slotName, displayName, *slot,
                                              displayIndex);
}

}  // namespace tovrane
