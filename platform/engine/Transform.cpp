/*
 * Derives world placement by walking up the parent chain on each call, and stores only local
 * values. The world setters convert into the parent's space first, so a later move of the parent
 * carries the child along.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

namespace tovrane::engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    const Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left; quaternion
    // products do not commute.
    localRotation_ = p ? Quaternion::Inverse(p->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move. At position x = 10 with scale 2 and no rotation, local x = 1
    // lands at 12. The inverse below undoes these steps in reverse order.
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3::InverseScale(Quaternion::Inverse(rotation()) * (world - position()), lossyScale());
}

}  // namespace tovrane::engine
