#pragma once
// Small helpers over engine components: change-only setters, ids, layer-mask arithmetic, textures,
// graphics and collider bounds.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

class SceneObjectUtil {
public:
    static void SetEnabledIfChanged(engine::Component* c, bool enabled);
    // Only when its own active state differs, so no activation notices run for nothing.
    static void SetActiveIfChanged(engine::GameObject* obj, bool active);
    static bool SameObject(const engine::Object* a, const engine::Object* b) { return a == b; }
    static bool HasTag(const engine::GameObject* obj, std::string_view tag);
    static int InstanceId(const engine::Object* obj);
    static std::size_t HashOf(const engine::Object* obj);
    static int ShaderPropertyId(std::string_view name) { return engine::Shader::PropertyToID(name); }
    static int AnimatorStateHash(std::string_view name) { return engine::Animator::StringToHash(name); }
    static void PlayState(engine::Animator* animator, int stateHash);
    static void SetupPlainMeshRenderer(engine::MeshRenderer* renderer);
};

class LayerMaskUtil {
public:
    // The bit of a layer name; a name that is no layer (-1) lands on bit 31.
    static std::uint32_t MaskOf(std::string_view layerName);
    static std::uint32_t MaskWithout(std::string_view layerName) { return ~MaskOf(layerName); }
    static std::uint32_t AddToMask(std::uint32_t mask, std::string_view n) { return mask | MaskOf(n); }
    static std::uint32_t RemoveFromMask(std::uint32_t mask, std::string_view n) { return mask & ~MaskOf(n); }
    static std::uint32_t ToggleInMask(std::uint32_t mask, std::string_view n) { return mask ^ MaskOf(n); }
    static engine::SortingGroup* AddSortingGroup(engine::GameObject* obj);
};

class MipmapStreamingUtil {
public:
    static void RequestMipLevel(engine::Texture* texture, int level);
    static void ClearMipRequest(engine::Texture* texture);
    static void AddMipBias(engine::Texture* texture, float delta);
    static engine::StreamingController* AddStreamingController(engine::GameObject* obj);
};

class UIGraphicUtil {
public:
    static void SetAlpha(engine::Graphic* graphic, float alpha);
};

class ColliderBoundsUtil {
public:
    // The box's local centre placed by the transform's world position, rotation and lossy scale.
    static engine::Vector3 BoxCenterWorld(const engine::Transform& transform, const engine::BoxCollider& box);
};

}  // namespace tovrane
