/*
 * Steers scene objects toward a target and turns float lists into vectors. Both steering functions
 * set the rotation first and then step along the resulting up direction by speed times the frame's
 * delta, so each call stands for one frame of movement.
 */
#include "framework/math/VectorUtil.h"

#include <cmath>

#include "framework/clock/TimeSource.h"

namespace tovrane {

using engine::Quaternion;
using Vector3 = engine::Vector3;

namespace {
// The rotation taking direction a onto direction b by the shortest turn.
Quaternion FromToRotation(Vector3 a, Vector3 b) {
    const Vector3 ua = MathUtil::Normalized(a), ub = MathUtil::Normalized(b);
    const float dot = Vector3::Dot(ua, ub);
    if (dot > 0.999999f) return Quaternion::identity();
    // Opposite directions have a zero cross product, so a perpendicular axis is picked for the
    // half turn. When ua lies along Right that cross vanishes as well, and Up takes its place.
    if (dot < -0.999999f) {
        Vector3 axis = Vector3::Cross(MathUtil::Right, ua);
        if (Vector3::Dot(axis, axis) < 1e-6f) axis = Vector3::Cross(MathUtil::Up, ua);
        return Quaternion::AngleAxis(180, axis);
    }
    return Quaternion::AngleAxis(std::acos(dot) * 57.29578f, Vector3::Cross(ua, ub));
}

}  // namespace

void VectorUtil::SteerFacing2D(engine::GameObject* obj, const engine::GameObject* target, float speed,
                               float extraAngle) {
    if (!obj || !target) return;
    auto& t = obj->transform();
    const Vector3 d = target->transform().position() - t.position();
    // With x passed first, the angle is measured from up toward right: a target directly to the
    // right gives 90 degrees, and so a z rotation of 270.
    const float alpha = std::atan2(d.x, d.y);
    t.SetRotation(Quaternion::Euler(0, 0, 360 - alpha * 57.29578f) * Quaternion::Euler(0, 0, extraAngle));
    t.SetPosition(t.position() + (t.rotation() * MathUtil::Up) * (speed * TimeSource::DeltaTime()));
}

void VectorUtil::SteerHoming(engine::GameObject* obj, const engine::GameObject* target, float speed) {
    if (!obj || !target) return;
    auto& t = obj->transform();
    const Vector3 toTarget = target->transform().position() - t.position();
    // The turn's share is 0.5 / distance, which Slerp limits to 1: from 2 units away up turns a
    // quarter of the way, within 0.5 it points straight at the target.
    const float distance = toTarget.magnitude();
    const Vector3 up = t.rotation() * MathUtil::Up;
    // At the target there is nowhere left to turn to.
    const Vector3 newUp = distance > 0 ? MathUtil::Normalized(MathUtil::Slerp(up, toTarget, 0.5f / distance)) : up;
    t.SetRotation(FromToRotation(MathUtil::Up, newUp));
    t.SetPosition(t.position() + newUp * (speed * TimeSource::DeltaTime()));
}

Vector3 VectorConvert::ToVector3(const std::vector<float>* v) {
    if (!v) return {};
    if (v->size() == 2) return {(*v)[0], (*v)[1], 0};
    if (v->size() == 3) return {(*v)[0], (*v)[1], (*v)[2]};
    return {};
}

// A three-element list gives zero here, not its first two values.
engine::Vector2 VectorConvert::ToVector2(const std::vector<float>* v) {
    if (v && v->size() == 2) return {(*v)[0], (*v)[1]};
    return {};
}

}  // namespace tovrane
