#pragma once
// Colliders and the physics queries over them. There is no simulation: colliders are shapes placed by
// their object's transform, and the queries answer what a ray, a sphere or a moving circle touches.
// 3-D colliders (box, sphere) and 2-D colliders (box, circle, lying in their object's x-y plane) are
// separate worlds, as the 3-D and 2-D raycasters expect.
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tovrane::engine {

// A 3-D shape. Only enabled colliders on active objects take part in queries.
class Collider : public Component {
public:
    bool isTrigger = false;

    // The point of the shape, placed at position and rotation (with its object's scale), nearest to
    // point; point itself when it is inside.
    virtual Vector3 ClosestPoint(Vector3 point, Vector3 position, Quaternion rotation) const = 0;
    Vector3 ClosestPoint(Vector3 point) const;
    // Distance along the ray to the first point of the shape (0 from inside); false when it misses.
    virtual bool Raycast(const Ray& ray, float maxDistance, float& distance) const = 0;
};

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    Vector3 ClosestPoint(Vector3 point, Vector3 position, Quaternion rotation) const override;
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const override;
    using Collider::ClosestPoint;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }
};

// The radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 ClosestPoint(Vector3 point, Vector3 position, Quaternion rotation) const override;
    bool Raycast(const Ray& ray, float maxDistance, float& distance) const override;
    using Collider::ClosestPoint;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }
};

// A 2-D shape in the x-y plane of its object.
class Collider2D : public Component {
public:
    Vector2 offset;
    bool isTrigger = false;

    // The point of the shape nearest to point (point itself when inside).
    virtual Vector2 ClosestPoint(Vector2 point) const = 0;
    bool OverlapPoint(Vector2 point) const;
    // Where a 3-D ray passes through the shape's plane inside the shape: the distance along the ray.
    bool IntersectRay(const Ray& ray, float maxDistance, float& distance) const;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};
    Vector2 ClosestPoint(Vector2 point) const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
};

// The radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    Vector2 ClosestPoint(Vector2 point) const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;     // the nearest point of the collider when the cast touched it
    Vector2 centroid;  // where the circle was when it touched
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics {
public:
    static constexpr int DefaultRaycastLayers = -1;
    static constexpr float Infinity = 3.4028235e38f;

    // The nearest hit; false when nothing of the mask lies on the ray.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    // The nearest hits that fit into the buffer, nearest first; answers how many were written.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers);
    static bool CheckSphere(Vector3 center, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = DefaultRaycastLayers);
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                     int layerMask = DefaultRaycastLayers);
    static Vector3 ClosestPoint(Vector3 point, const Collider& collider, Vector3 position, Quaternion rotation) {
        return collider.ClosestPoint(point, position, rotation);
    }
};

class Physics2D {
public:
    static constexpr int DefaultRaycastLayers = -1;

    // Every 2-D collider a 3-D ray passes through, nearest first (as a camera sees the 2-D world).
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Physics::Infinity,
                                                           int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    // A circle moved from origin along direction (any length) for distance: the first collider it
    // touches, or an empty hit.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = Physics::Infinity, int layerMask = DefaultRaycastLayers);
    // The first hits that fit into the buffer, nearest first; answers how many were written.
    static int CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                                  float distance = Physics::Infinity, int layerMask = DefaultRaycastLayers);
};

// Enabled colliders on active objects of the current engine whose layer is in the mask.
std::vector<Collider*> ActiveColliders(int layerMask);
std::vector<Collider2D*> ActiveColliders2D(int layerMask);

}  // namespace tovrane::engine
