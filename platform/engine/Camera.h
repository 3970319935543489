#pragma once
// Cameras with real projection maths: viewport and screen mapping, rays, view frustum tests.
// Camera space looks down +z with +y up; the camera's scale does not change the view.
#include <array>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Rendering.h"

namespace tovrane::engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class RenderingPath { UsePlayerSettings = -1, VertexLit = 0, Forward = 1, DeferredLighting = 2, DeferredShading = 3 };

// A rectangle; as a viewport, in fractions of the screen from the bottom left.
struct Rect {
    float x = 0, y = 0, width = 1, height = 1;
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box in world space.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Intersects(const Bounds& o) const;
    // The world box of a renderer: a unit box (a sprite: its size) scaled by the object's world scale.
    static Bounds Of(const Renderer& renderer);
};

// Points p with Dot(normal, p) + distance >= 0 are on the inner side.
struct Plane {
    Vector3 normal;
    float distance = 0;
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
};

class Camera : public Component {
public:
    // The first enabled camera, on an active object, tagged "MainCamera"; none otherwise.
    static Camera* main();
    // Enabled cameras on active objects, lowest depth first (ties in order of enabling).
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    bool orthographic = false;
    float orthographicSize = 5;
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect;
    float depth = 0;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;
    bool useOcclusionCulling = true;
    bool allowHDR = true;
    bool allowMSAA = true;
    bool forceIntoRenderTexture = false;

    // Width over height of the viewport in pixels, unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    float pixelWidth() const;
    float pixelHeight() const;
    Rect pixelRect() const;

    // Viewport: (0,0) bottom left to (1,1) top right; z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // Screen: pixels from the bottom left of the screen; z as above.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // Scale factors of the dynamic-resolution buffers, as last asked.
    static void ResizeBuffers(float widthScale, float heightScale);
    static float bufferWidthScale();
    static float bufferHeightScale();

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }

private:
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;
    float aspect_ = 0;
};

class GeometryUtility {
public:
    // Left, right, bottom, top, near, far; normals point into the view.
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // False only when the box lies wholly outside one plane (a box near a corner may pass).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
};

}  // namespace tovrane::engine
