/*
 * Defines plain float vectors, a ray and a quaternion whose arithmetic returns new values.
 * Vector3's Dot and Cross underlie its length and distance as well as the rotation of a vector by
 * a quaternion. Nothing here normalises on construction, so whoever fills a Ray or Quaternion from
 * raw numbers must supply unit length.
 */
#pragma once
// Small value types for placement in the scene: positions, scales and rotations.
#include <cmath>

namespace tovrane::engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    // Exact comparison of each component: NaN equals nothing, and -0 equals 0. Computed values are
    // better compared with Near.
    constexpr bool operator==(const Vector3&) const = default;

    // Component-wise product and quotient (a quotient by 0 gives 0 there, as a flattened scale cannot be undone).
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Undoes Scale wherever b is not 0: (6, 8, 5) by (2, 4, 0) gives (3, 2, 0).
    static constexpr Vector3 InverseScale(Vector3 a, Vector3 b) {
        return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments sets the sign: x cross y is (0, 0, 1), y cross x is (0, 0, -1).
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    float magnitude() const { return std::sqrt(Dot(*this, *this)); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // True when every component differs by less than eps.
    static bool Near(Vector3 a, Vector3 b, float eps = 1e-4f) {
        // The comparisons are strict, so a difference of exactly eps is not near, and neither is a
        // NaN.
        return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    // The distance is a true length only while direction has length 1; with a direction of length
    // 2, GetPoint(3) lies 6 away. A negative distance gives a point behind the origin.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Unit quaternion. Euler angles are degrees, applied about z, then x, then y.
struct Quaternion {
    // With w at 1 the default value is the rotation by nothing, which identity() relies on.
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    // This is the conjugate, which equals the inverse only at unit length. For (0, 0, 0, 2) the
    // product with it has w = 4, not 1.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

    // Each angle in [0, 360).
    Vector3 eulerAngles() const;

    // The right-hand rotation is applied first, then the left, so swapping the operands generally
    // changes the result. Euler depends on this for its z, x, y order.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Uses two cross products, with no matrix built. For 90 degrees about z and v = (1, 0, 0), t
    // is about (0, 1.414, 0), so v + t * w + u x t = (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) = (0, 1,
    // 0).
    Vector3 operator*(Vector3 v) const;
    constexpr bool operator==(const Quaternion&) const = default;
    // Same rotation within eps (q and -q are the same rotation).
    static bool Near(Quaternion a, Quaternion b, float eps = 1e-4f);
};

}  // namespace tovrane::engine
