#pragma once
// Thin wrappers of the physics queries the world code asks.
#include <span>

#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"

namespace tovrane {

class PhysicsUtil {
public:
    static engine::Vector3 ClosestPointOn(engine::Vector3 point, const engine::Collider& collider,
                                          engine::Vector3 colliderPosition, engine::Quaternion colliderRotation);
    // The camera's ray through the mouse position, endless, against the mask: its first hit is obj's.
    static bool IsPointerRayOn(const engine::Camera* camera, int layerMask, const engine::GameObject* obj);
    static bool IsPointerRayOnInto(std::span<engine::RaycastHit> hitBuffer, const engine::Camera* camera,
                                   int layerMask, const engine::GameObject* obj);
    static bool AnyColliderInSphere(engine::Vector3 center, float radius, int layerMask);
    static int CollidersInSphere(engine::Vector3 center, float radius, std::span<engine::Collider*> buffer,
                                 int layerMask);
    static bool CircleCastHits2D(engine::Vector2 origin, float radius, engine::Vector2 direction, float distance,
                                 int layerMask);
    static int CircleCastInto2D(engine::Vector2 origin, float radius, engine::Vector2 direction,
                                std::span<engine::RaycastHit2D> buffer, float distance, int layerMask);
};

}  // namespace tovrane
