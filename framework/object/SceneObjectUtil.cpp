/*
 * Thin wrappers over engine components that accept null pointers and then do nothing or return an
 * empty result. Tag, id and hash queries are passed to ObjectUtil, so both classes give the same
 * answers.
 */
#include "framework/object/SceneObjectUtil.h"

#include "framework/object/ObjectUtil.h"
#include "platform/engine/LayerMask.h"

namespace tovrane {

void SceneObjectUtil::SetEnabledIfChanged(engine::Component* c, bool enabled) {
    if (c && c->enabled() != enabled) c->SetEnabled(enabled);
}

// Compares the object's own flag, so an object that is hidden only through its parent still counts
// as active here.
void SceneObjectUtil::SetActiveIfChanged(engine::GameObject* obj, bool active) {
    if (obj && obj->activeSelf() != active) obj->SetActive(active);
}

bool SceneObjectUtil::HasTag(const engine::GameObject* obj, std::string_view tag) { return ObjectUtil::HasTag(obj, tag); }
int SceneObjectUtil::InstanceId(const engine::Object* obj) { return ObjectUtil::InstanceId(obj); }
std::size_t SceneObjectUtil::HashOf(const engine::Object* obj) { return ObjectUtil::HashOf(obj); }

void SceneObjectUtil::PlayState(engine::Animator* animator, int stateHash) {
    if (animator) animator->Play(stateHash);
}

void SceneObjectUtil::SetupPlainMeshRenderer(engine::MeshRenderer* r) {
    if (!r) return;
    r->shadowCastingMode = engine::ShadowCastingMode::Off;
    r->receiveShadows = false;
    r->lightProbeUsage = engine::LightProbeUsage::Off;
    r->reflectionProbeUsage = engine::ReflectionProbeUsage::Off;
    r->motionVectorGenerationMode = engine::MotionVectorGenerationMode::ForceNoMotion;
    r->allowOcclusionWhenDynamic = true;
}

std::uint32_t LayerMaskUtil::MaskOf(std::string_view layerName) {
    // The & 31 keeps the shift within the 32 bits of the mask, as a larger shift would be
    // undefined. Layer 5 gives 1 << 5, which is 32.
    return 1u << (static_cast<unsigned>(engine::LayerMask::NameToLayer(layerName)) & 31u);
}

// Requests a new component on each call, without first looking for one as
// ObjectUtil::GetOrAddComponent does.
engine::SortingGroup* LayerMaskUtil::AddSortingGroup(engine::GameObject* obj) {
    return obj ? obj->AddComponent<engine::SortingGroup>() : nullptr;
}

void MipmapStreamingUtil::RequestMipLevel(engine::Texture* t, int level) {
    if (t) t->requestedMipmapLevel = level;
}
void MipmapStreamingUtil::ClearMipRequest(engine::Texture* t) {
    if (t) t->ClearRequestedMipmapLevel();
}
// Adds to the current bias, so repeated calls accumulate: -0.5 twice lowers it by 1.
void MipmapStreamingUtil::AddMipBias(engine::Texture* t, float delta) {
    if (t) t->mipMapBias += delta;
}
engine::StreamingController* MipmapStreamingUtil::AddStreamingController(engine::GameObject* obj) {
    return obj ? obj->AddComponent<engine::StreamingController>() : nullptr;
}

// Changes alpha alone and leaves the other colour channels as they are; the value is not clamped.
void UIGraphicUtil::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

// With centre (1, 0, 0), scale 2, no rotation and position (10, 0, 0) the result is (12, 0, 0).
// Scaling has to come before the rotation because the scale applies along the box's local axes.
engine::Vector3 ColliderBoundsUtil::BoxCenterWorld(const engine::Transform& t, const engine::BoxCollider& box) {
    // Scale, then rotate, then translate: the matrix built from position, rotation and lossy scale.
    engine::Vector3 scaled = engine::Vector3::Scale(box.center, t.lossyScale());
    return t.position() + t.rotation() * scaled;
}

}  // namespace tovrane
