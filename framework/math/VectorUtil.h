#pragma once
// Vector tests and per-frame steering of scene objects.
#include "framework/math/MathUtil.h"

namespace tovrane {

class VectorUtil {
public:
    using Vector3 = engine::Vector3;

    static Vector3 MoveTowardsPoint(Vector3 from, Vector3 to, float maxDistance) {
        return MathUtil::MoveTowardsPoint(from, to, maxDistance);
    }
    static bool IsSamePoint(Vector3 a, Vector3 b) { return MathUtil::IsSamePoint(a, b); }
    static bool IsInsideSphere(Vector3 center, Vector3 point, float radius) {
        return MathUtil::IsInsideSphere(center, point, radius);
    }
    // Faces the object's up direction toward target in the x-y plane, turns it a further extraAngle
    // degrees, then moves it along its up by speed × the frame's delta.
    static void SteerFacing2D(engine::GameObject* obj, const engine::GameObject* target, float speed, float extraAngle);
    // Turns the object's up part of the way toward target (more the nearer it is), then moves it on.
    static void SteerHoming(engine::GameObject* obj, const engine::GameObject* target, float speed);
};

class VectorConvert {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    // (a0, a1, 0) for two elements, (a0, a1, a2) for three, else (and for none) zero.
    static Vector3 ToVector3(const std::vector<float>* values);
    static Vector2 ToVector2(const std::vector<float>* values);
    static Vector3 FlatScale(float v) { return {v, v, 1}; }
    static Vector3 UniformXY(float v, float z) { return {v, v, z}; }
    static Vector3 Uniform3(float v) { return {v, v, v}; }
    static Vector2 Uniform2(float v) { return {v, v}; }
    static Vector3 WorldToLocal(const engine::Transform& transform, Vector3 point) {
        return transform.InverseTransformPoint(point);
    }
    static Vector3 LocalToWorld(const engine::Transform& transform, Vector3 point) {
        return transform.TransformPoint(point);
    }
};

}  // namespace tovrane
