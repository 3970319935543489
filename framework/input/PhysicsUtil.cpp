/*
 * Hands physics questions straight to the engine's 3-D or 2-D queries and keeps no state between
 * calls. The two pointer tests share one path: the mouse position becomes a camera ray, the ray is
 * cast against the layer mask, and the hit collider's object is compared with the one asked about.
 * Queries that return several results write them into a buffer the caller owns and return the
 * engine's count.
 */
#include "framework/input/PhysicsUtil.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

namespace tovrane {

engine::Vector3 PhysicsUtil::ClosestPointOn(engine::Vector3 point, const engine::Collider& collider,
                                            engine::Vector3 colliderPosition, engine::Quaternion colliderRotation) {
    return engine::Physics::ClosestPoint(point, collider, colliderPosition, colliderRotation);
}

bool PhysicsUtil::IsPointerRayOn(const engine::Camera* camera, int layerMask, const engine::GameObject* obj) {
    if (!camera) return false;
    engine::RaycastHit hit;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // The && keeps hit.collider unread unless the cast succeeded, since a miss leaves no collider
    // to follow.
    return engine::Physics::Raycast(ray, hit, engine::Physics::Infinity, layerMask) && hit.collider->gameObject() == obj;
}

bool PhysicsUtil::IsPointerRayOnInto(std::span<engine::RaycastHit> hitBuffer, const engine::Camera* camera,
                                     int layerMask, const engine::GameObject* obj) {
    // An empty buffer is refused up front because the answer is read from hitBuffer[0].
    if (!camera || hitBuffer.empty()) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    const int n = engine::Physics::RaycastNonAlloc(ray, hitBuffer, engine::Physics::Infinity, layerMask);
    // Testing n first means a miss does not read an entry left in the caller's buffer by an
    // earlier cast.
    return n > 0 && hitBuffer[0].collider->gameObject() == obj;
}

bool PhysicsUtil::AnyColliderInSphere(engine::Vector3 center, float radius, int layerMask) {
    return engine::Physics::CheckSphere(center, radius, layerMask);
}

int PhysicsUtil::CollidersInSphere(engine::Vector3 center, float radius, std::span<engine::Collider*> buffer,
                                   int layerMask) {
    return engine::Physics::OverlapSphereNonAlloc(center, radius, buffer, layerMask);
}

bool PhysicsUtil::CircleCastHits2D(engine::Vector2 origin, float radius, engine::Vector2 direction, float distance,
                                   int layerMask) {
    // The cast yields a hit record; the conversion to bool keeps hit or miss and drops the
    // details.
    return static_cast<bool>(engine::Physics2D::CircleCast(origin, radius, direction, distance, layerMask));
}

int PhysicsUtil::CircleCastInto2D(engine::Vector2 origin, float radius, engine::Vector2 direction,
                                  std::span<engine::RaycastHit2D> buffer, float distance, int layerMask) {
    return engine::Physics2D::CircleCastNonAlloc(origin, radius, direction, buffer, distance, layerMask);
}

}  // namespace tovrane
