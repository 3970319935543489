#pragma once
// Components whose meaning is drawing, sound or physics. Nothing is drawn or played here: each keeps
// the state the game sets on it, so the code above behaves and tests can read it back.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"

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

// A set of shader variants to prepare ahead of drawing.
struct ShaderVariantCollection {
    int variantCount = 0;
    bool isWarmedUp = false;
    void WarmUp() { isWarmedUp = true; }
};

// Per-renderer overrides of material values, by property id.
struct MaterialPropertyBlock {
    std::unordered_map<int, float> floats;
    std::unordered_map<int, Color> colors;
    void SetFloat(int id, float value) { floats[id] = value; }
    void SetColor(int id, Color value) { colors[id] = value; }
    void Clear() {
        floats.clear();
        colors.clear();
    }
    bool isEmpty() const { return floats.empty() && colors.empty(); }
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

    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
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

// A line of text in the world, centred on its object; `characterSize` is the height of a line in
// world units.
class TextMesh : public Renderer {
public:
    std::string text;
    Color color;
    float characterSize = 0.3f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TextMesh>(*this); }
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

// How a texture's pixels are stored; the PVRTC kinds are the block-compressed ones of phones.
enum class TextureFormat {
    RGBA32, RGB24, Alpha8, PVRTC_RGB2, PVRTC_RGBA2, PVRTC_RGB4, PVRTC_RGBA4, ETC_RGB4, ETC2_RGBA8,
    DXT1, DXT5, ETC2_RGB, ASTC_RGB_4x4, ASTC_RGBA_4x4
};

struct Texture {
    std::string name;
    int requestedMipmapLevel = -1;  // -1: no request
    float mipMapBias = 0;
    void ClearRequestedMipmapLevel() { requestedMipmapLevel = -1; }

    TextureFormat format = TextureFormat::RGBA32;
    int width = 0;
    int height = 0;
    bool mipChain = true;
    // False once the pixels were handed to the graphics side and the CPU copy dropped.
    bool isReadable = true;
    std::vector<std::uint8_t> rawData{};
};

class StreamingController : public Component {};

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
    // The shaders the renderer knows, by name; none for an unknown name. Registering a name again
    // replaces the shader.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static void Register(std::shared_ptr<Shader> shader);
    static void ClearRegistry();
    // Nothing is compiled here; the count lets callers see that a warm-up was asked for.
    static void WarmupAllShaders();
    static int warmupAllCount();

    std::string name;
    bool isSupported = true;
};


// A new object of that primitive kind, with a mesh renderer and (but for the quad's shape) a box.
GameObject* CreatePrimitive(PrimitiveType type);

}  // namespace tovrane::engine
