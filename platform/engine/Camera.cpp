/*
 * Maps points between world, viewport and screen, picks the main camera and tests boxes against a
 * view volume. Cameras join a shared list when enabled and leave it when disabled; the lookups
 * purge dead handles before walking it. Conversions chain through camera space and the viewport,
 * with z kept as the distance along the camera's forward axis. Frustum planes face inwards, which
 * is what the box test relies on.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"

namespace tovrane::engine {

namespace {
constexpr float kDegToRad = 0.017453292f;

// Enabled cameras in order of enabling; dead entries are dropped on the next read.
std::vector<Handle<Camera>>& Enabled() {
    static std::vector<Handle<Camera>> list;
    return list;
}

// One scale shared by all cameras, kept as fractions from 0 to 1.
struct BufferScale {
    float width = 1, height = 1;
};
BufferScale& Buffers() {
    static BufferScale scale;
    return scale;
}

Vector3 Normalized(Vector3 v) {
    const float m = v.magnitude();
    // A zero vector comes back unchanged, which avoids dividing by zero.
    return m > 0 ? v / m : v;
}
}  // namespace

// The boxes must overlap on all three axes; touching faces count as an overlap.
bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// Uses the sprite's size, or a unit cube for a renderer without one, and ignores rotation. A 2 by
// 1 sprite scaled by (-3, 2, 1) gets extents (3, 1, 0).
Bounds Bounds::Of(const Renderer& renderer) {
    Vector3 size = Vector3::one();
    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer); sprite && sprite->sprite)
        size = {sprite->sprite->size.x, sprite->sprite->size.y, 0};
    const Vector3 scale = renderer.transform().lossyScale();
    // A mirrored object has a negative scale; the absolute values below keep min from ending up
    // above max.
    const Vector3 scaled = Vector3::Scale(size, scale);
    return {renderer.transform().position(),
            Vector3(std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)) * 0.5f};
}

// Asked for every drawn frame: the live list is walked in place, no list is made.
static std::vector<Handle<Camera>>& LiveEnabled() {
    auto& list = Enabled();
    // Callers dereference the handles unchecked, so dead ones must go first.
    std::erase_if(list, [](const Handle<Camera>& h) { return !h.Alive(); });
    return list;
}

Camera* Camera::main() {
    // The lowest depth, the first enabled among equals: the first of allCameras() with the tag.
    Camera* best = nullptr;
    for (const auto& h : LiveEnabled()) {
        Camera* c = h.Get();
        if (!c->isActiveAndEnabled() || !c->CompareTag("MainCamera")) continue;
        // Strictly less, so among equal depths the camera enabled first stays.
        if (best == nullptr || c->depth < best->depth) best = c;
    }
    return best;
}

int Camera::allCamerasCount() {
    int count = 0;
    for (const auto& h : LiveEnabled()) count += h->isActiveAndEnabled() ? 1 : 0;
    return count;
}

std::vector<Camera*> Camera::allCameras() {
    auto& list = LiveEnabled();
    std::vector<Camera*> out;
    for (const auto& h : list)
        if (h->isActiveAndEnabled()) out.push_back(h.Get());
    // The stable sort keeps the order of enabling among equal depths, in agreement with main().
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::OnEnable() {
    auto& list = Enabled();
    Handle<Camera> self(this);
    // Enabling a camera that is already listed neither adds it twice nor moves it back in the
    // order.
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    Handle<Camera> self(this);
    std::erase_if(list, [&](const Handle<Camera>& h) { return h == self; });
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The viewport is clipped to the screen, as a renderer would clip it.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    // Edges are clamped, not the width: x = -0.25 with width 1 spans 0 to 0.75, or 810 pixels of a
    // 1080 screen.
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::pixelWidth() const { return pixelRect().width; }
float Camera::pixelHeight() const { return pixelRect().height; }

// A positive aspect_ overrides the viewport's shape. A viewport of zero height gives 1, so there
// is no division by zero.
float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// Undoes the position, then the rotation. Scale plays no part, so z stays in world units.
Vector3 Camera::ToCameraSpace(Vector3 world) const {
    return Quaternion::Inverse(transform().rotation()) * (world - transform().position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const { return transform().rotation() * local + transform().position(); }

// The visible area maps to 0..1 with the centre at 0.5. In perspective, a point behind the camera
// has negative z and comes out mirrored, so check z before using x and y.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 c = ToCameraSpace(world);
    const float a = aspect();
    if (orthographic) {
        // The tiny floor keeps a zero or negative size from dividing by zero or flipping the
        // picture.
        const float h = orthographicSize > 0 ? orthographicSize : 1e-6f;
        return {0.5f + c.x / (2 * h * a), 0.5f + c.y / (2 * h), c.z};
    }
    const float t = std::tan(fieldOfView * 0.5f * kDegToRad);
    // A point in the camera's own plane has no projection; it is put at the centre rather than at infinity.
    if (c.z == 0 || t == 0) return {0.5f, 0.5f, c.z};
    // With a 90 degree field of view and aspect 1, t is 1, so the camera-space point (1, 0, 2)
    // lands at x = 0.5 + 1 / 4 = 0.75.
    return {0.5f + c.x / (2 * c.z * t * a), 0.5f + c.y / (2 * c.z * t), c.z};
}

// Takes v.z as the distance in front of the camera. Reversing the example above, x = 0.75 at z = 2
// gives halfH = 2 and 0.25 * 2 * 2 = 1. In perspective, z = 0 collapses to the camera's position.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const float a = aspect();
    const float halfH = orthographic ? orthographicSize : v.z * std::tan(fieldOfView * 0.5f * kDegToRad);
    return FromCameraSpace({(v.x - 0.5f) * 2 * halfH * a, (v.y - 0.5f) * 2 * halfH, v.z});
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = pixelRect();
    // A viewport with no width or height yields 0 on that axis.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// The ray starts on the near plane, not at the camera. Orthographic rays are parallel to the
// forward axis; perspective ones take their direction from a second point one unit deeper.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return {nearPoint, Normalized(transform().rotation() * Vector3(0, 0, 1))};
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
    return {nearPoint, Normalized(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::ResizeBuffers(float widthScale, float heightScale) {
    Buffers().width = std::clamp(widthScale, 0.0f, 1.0f);
    Buffers().height = std::clamp(heightScale, 0.0f, 1.0f);
}
float Camera::bufferWidthScale() { return Buffers().width; }
float Camera::bufferHeightScale() { return Buffers().height; }

// The order is left, right, bottom, top, near, far, with normals pointing into the volume.
std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) {
    const Quaternion rot = camera.transform().rotation();
    const Vector3 pos = camera.transform().position();
    const Vector3 fwd = Normalized(rot * Vector3(0, 0, 1));
    const float a = camera.aspect();
    auto through = [&](Vector3 localNormal, Vector3 point) {
        const Vector3 n = Normalized(rot * localNormal);
        // The offset makes Dot(n, p) plus it zero for points on the plane and positive on the
        // inner side.
        return Plane{n, -Vector3::Dot(n, point)};
    };
    std::array<Plane, 6> planes;
    if (camera.orthographic) {
        const float h = camera.orthographicSize, w = h * a;
        const Vector3 right = rot * Vector3(1, 0, 0), up = rot * Vector3(0, 1, 0);
        // Orthographic sides are parallel, so each is pushed out from the camera by half the
        // view's width or height.
        planes[0] = through({1, 0, 0}, pos - right * w);
        planes[1] = through({-1, 0, 0}, pos + right * w);
        planes[2] = through({0, 1, 0}, pos - up * h);
        planes[3] = through({0, -1, 0}, pos + up * h);
    } else {
        const float t = std::tan(camera.fieldOfView * 0.5f * kDegToRad);
        // Perspective sides meet at the camera. The left edge runs along (-t * a, 0, 1), and its
        // dot product with (1, 0, t * a) is zero, so the normal is perpendicular to it.
        planes[0] = through({1, 0, t * a}, pos);
        planes[1] = through({-1, 0, t * a}, pos);
        planes[2] = through({0, 1, t}, pos);
        planes[3] = through({0, -1, t}, pos);
    }
    planes[4] = through({0, 0, 1}, pos + fwd * camera.nearClipPlane);
    planes[5] = through({0, 0, -1}, pos + fwd * camera.farClipPlane);
    return planes;
}

// False is certain, true is not: a box near a corner of the volume can lie outside it without
// being wholly behind one plane. A box that just touches a plane passes.
bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        // The corner furthest along the normal; if even it is outside, the whole box is.
        const Vector3 far{b.center.x + (p.normal.x >= 0 ? b.extents.x : -b.extents.x),
                          b.center.y + (p.normal.y >= 0 ? b.extents.y : -b.extents.y),
                          b.center.z + (p.normal.z >= 0 ? b.extents.z : -b.extents.z)};
        if (p.GetDistanceToPoint(far) < 0) return false;
    }
    return true;
}

}  // namespace tovrane::engine
