/*
 * Puts numbers, three-float vectors and shakes behind one interface, so the tween needs to know
 * only a progress and an edge. Each track owns a getter, a setter and a stored starting value.
 * Capture refreshes that value from the getter, and Apply works from it rather than from the live
 * value, so writes do not build on each other. Until Capture has run, the constructor's end or
 * origin argument stands in for the start.
 */
#pragma once
// What a value tween moves: it reads its start when the tween starts and writes the value for a
// progress. At the two ends it writes the exact start or end value, never a computed neighbour.
#include <array>
#include <cmath>
#include <concepts>
#include <functional>
#include <utility>

#include "platform/tween/ShakePath.h"

namespace tovrane::tween {

// Progress alone cannot tell Apply that an end was reached: an ease that overshoots can pass
// through 1 in the middle of a tween.
enum class Edge { Start, Between, End };

// Any three-float vector with x, y and z members (positions, scales, Euler rotations).
template <class V>
concept Vector3Like = std::copy_constructible<V> && requires(V v) {
    { v.x } -> std::convertible_to<float>;
    { v.y } -> std::convertible_to<float>;
    { v.z } -> std::convertible_to<float>;
};

class ValueTrack {
public:
    virtual ~ValueTrack() = default;
    virtual void Capture() = 0;
    virtual void Apply(float progress, Edge edge) = 0;
};

inline float LerpValue(float from, float to, float t) {
    return static_cast<float>(from + (static_cast<double>(to) - from) * t);
}
inline double LerpValue(double from, double to, float t) { return from + (to - from) * t; }
// Rounds to the nearest integer, halves away from zero: 0 to 5 at 0.5 is 2.5 and gives 3. Plain
// truncation would lag behind the curve.
inline int LerpValue(int from, int to, float t) {
    return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t));
}

// T picks the LerpValue overload, so an int track rounds its steps while a float or double track
// does not.
template <class T>
class ScalarTrack final : public ValueTrack {
public:
    ScalarTrack(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end) {}
    void Capture() override { start_ = getter_(); }
    void Apply(float progress, Edge edge) override {
        setter_(edge == Edge::End ? end_ : edge == Edge::Start ? start_ : LerpValue(start_, end_, progress));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_;
    T end_;
};

template <Vector3Like V>
class VectorTrack final : public ValueTrack {
public:
    VectorTrack(std::function<V()> getter, std::function<void(const V&)> setter, V end)
        : getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end) {}
    void Capture() override { start_ = getter_(); }
    void Apply(float progress, Edge edge) override {
        if (edge != Edge::Between) {
            setter_(edge == Edge::End ? end_ : start_);
            return;
        }
        // Starting from a copy keeps members other than x, y and z at their start values between
        // the ends.
        V value = start_;
        value.x = LerpValue(static_cast<float>(start_.x), static_cast<float>(end_.x), progress);
        value.y = LerpValue(static_cast<float>(start_.y), static_cast<float>(end_.y), progress);
        value.z = LerpValue(static_cast<float>(start_.z), static_cast<float>(end_.z), progress);
        setter_(value);
    }

private:
    std::function<V()> getter_;
    std::function<void(const V&)> setter_;
    V start_;
    V end_;
};

// Shakes around the value the tween starts from and comes back to it exactly.
template <Vector3Like V>
class ShakeTrack final : public ValueTrack {
public:
    ShakeTrack(std::function<V()> getter, std::function<void(const V&)> setter, ShakePath path, V origin)
        : getter_(std::move(getter)), setter_(std::move(setter)), path_(std::move(path)), origin_(origin) {}
    void Capture() override { origin_ = getter_(); }
    void Apply(float progress, Edge edge) override {
        if (edge != Edge::Between) {
            setter_(origin_);
            return;
        }
        const std::array<float, 3> offset = path_.Sample(progress);
        // The offset is added to the stored origin, not to the value last written, so the shake
        // cannot drift away.
        V value = origin_;
        value.x = static_cast<float>(origin_.x) + offset[0];
        value.y = static_cast<float>(origin_.y) + offset[1];
        value.z = static_cast<float>(origin_.z) + offset[2];
        setter_(value);
    }

private:
    std::function<V()> getter_;
    std::function<void(const V&)> setter_;
    ShakePath path_;
    V origin_;
};

}  // namespace tovrane::tween
