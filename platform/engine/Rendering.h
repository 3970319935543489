#pragma once
// Components whose meaning is drawing, sound or physics. Nothing is drawn or played here: each keeps
// the state the game sets on it, so the code above behaves and tests can read it back.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Animator.h"

namespace tovrane::engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
enum class LightProbeUsage { Off, BlendProbes, UseProxyVolume, CustomProvided };
enum class ReflectionProbeUsage { Off, BlendProbes, BlendProbesAndSkybox, Simple };
enum class MotionVectorGenerationMode { Camera, Object, ForceNoMotion };
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// What a renderer is drawn with; the render queue -1 means the shader's own.
struct Material {
    std::string name;
    std::string shader;
    int renderQueue = -1;
};

// Shader values by property id (Shader::PropertyToID), set per renderer.
class MaterialPropertyBlock {
public:
    void SetColor(int id, Color c) { colors_[id] = c; }
    void SetFloat(int id, float v) { floats_[id] = v; }
    // The default (white, 0) when unset.
    Color GetColor(int id) const;
    float GetFloat(int id) const;
    bool HasColor(int id) const { return colors_.count(id) != 0; }
    bool HasFloat(int id) const { return floats_.count(id) != 0; }
    bool isEmpty() const { return colors_.empty() && floats_.empty(); }
    void Clear() {
        colors_.clear();
        floats_.clear();
    }

private:
    std::map<int, Color> colors_;
    std::map<int, float> floats_;
};

class Renderer : public Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
    MotionVectorGenerationMode motionVectorGenerationMode = MotionVectorGenerationMode::Object;
    bool allowOcclusionWhenDynamic = true;
    std::shared_ptr<Material> material;
    int lightmapIndex = -1;  // -1: no lightmap

    // Per-renderer shader values drawn over the material's (a copy is kept).
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Renderer>(*this); }

private:
    MaterialPropertyBlock propertyBlock_;
};

// A named image; the asset loaders hand these out.
struct Sprite {
    std::string name;
    Vector2 size{1, 1};  // in world units
};

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }
};

class MeshRenderer : public Renderer {
protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }
};

class SortingGroup : public Component {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
};

struct Texture {
    std::string name;
    int requestedMipmapLevel = -1;  // -1: no request
    float mipMapBias = 0;
    void ClearRequestedMipmapLevel() { requestedMipmapLevel = -1; }
};

class StreamingController : public Component {};

struct AudioClip {
    std::string name;
    int frequency = 44100;
    int samples = 0;
};

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    int timeSamples = 0;
};

// A graphic of the engine's own UI: an axis-aligned rectangle of size world units centred on its
// object, hit by the graphic raycaster when it is a raycast target.
class Graphic : public Component {
public:
    Color color;
    Vector2 size{100, 100};
    bool raycastTarget = true;
};

class Shader {
public:
    static int PropertyToID(std::string_view name);
    std::string name;
};

// A new object of that primitive kind, with a mesh renderer and (but for the quad's shape) a box.
GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace tovrane::engine
