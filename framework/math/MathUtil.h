#pragma once
// Random picks, weighted picks, shuffles, rounding, clamping, interpolation, angles and vector steps.
// Picks draw from the engine's random source (integers [min, max), floats [min, max]) unless said.
#include <chrono>
#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace tovrane {

class MathUtil {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static constexpr Vector3 Right{1, 0, 0};
    static constexpr Vector3 Up{0, 1, 0};
    static constexpr Vector3 Forward{0, 0, 1};
    static constexpr Vector3 One{1, 1, 1};
    static constexpr Vector2 Right2D{1, 0};
    static constexpr Vector2 Up2D{0, 1};
    static constexpr float PI = 3.1415927f;
    static constexpr float InvPI = 0.31830987f;
    static constexpr float Cos15 = 0.9659258f;
    static constexpr float Cos20 = 0.9396926f;
    static constexpr float Cos30 = 0.8660254f;
    static constexpr float Cos35 = 0.81915206f;
    static constexpr float Cos45 = 0.70710677f;
    static constexpr float Cos60 = 0.49999997f;
    static constexpr float Cos75 = 0.25881907f;
    static constexpr float Tolerance = 0.001f;

    // ---- random picks
    // -1 for none, 0 for one, else an index in [0, count).
    static int RandomIndex(int count);
    static int RandomIndex(const std::vector<int>& list) { return RandomIndex(static_cast<int>(list.size())); }
    // Throws std::out_of_range on an empty collection; callers never pass one.
    template <class T>
    static const T& RandomItem(std::span<const T> items) {
        if (items.empty()) throw std::out_of_range("[MathUtil]RandomItem of an empty collection");
        return items[static_cast<size_t>(RandomIndex(static_cast<int>(items.size())))];
    }
    template <class T>
    static const T& RandomItem(const std::vector<T>& items) {
        return RandomItem(std::span<const T>(items));
    }
    // One of the enumeration's declared values, each equally likely.
    template <class E>
    static E RandomEnumValue(std::span<const E> declaredValues) {
        return RandomItem(declaredValues);
    }
    static int RandomInRange(int min, int max);
    static int RandomInRangeInclusive(int min, int max);
    static float RandomInRange(float min, float max);
    static float RandomInRangeInclusive(float min, float max) { return RandomInRange(min, max); }
    // Null (absent): 0. Two elements: a draw between them. Otherwise the first (throws when empty).
    static int RandomInRange(const std::vector<int>* pair);
    static int RandomInRangeInclusive(const std::vector<int>* pair);
    static float RandomInRange(const std::vector<float>* pair);
    static float RandomInRangeInclusive(const std::vector<float>* pair) { return RandomInRange(pair); }
    static float Random01();
    static bool RandomBool();
    static bool Chance(float p);
    // p per cent: 0 never wins, 100 (or more) always does.
    static bool ChancePercent(int p);
    static Vector2 RandomInCircle();
    static Vector3 RandomInSphere();

    // ---- weighted picks and shuffles
    // A float draw in [0, total]; the draw equal to the total takes the last index. Weights that sum
    // to nothing above 0 pick nothing: -1 with an error line.
    static int WeightedIndex(std::span<const float> weights);
    // Integer weights summed as floats, as above.
    static int WeightedIndexAsFloat(std::span<const int> weights);
    // Integer weights on integers: a draw in [0, total).
    static int WeightedIndex(std::span<const int> weights);
    // The key of the chosen pair; the key type's default when nothing can be picked.
    template <class K>
    static K WeightedKey(const std::vector<std::pair<K, int>>& pairs) {
        std::vector<int> w;
        for (const auto& p : pairs) w.push_back(p.second);
        const int i = WeightedIndex(std::span<const int>(w));
        return i < 0 ? K{} : pairs[static_cast<size_t>(i)].first;
    }
    template <class K>
    static K WeightedKey(const std::vector<std::pair<K, float>>& pairs) {
        std::vector<float> w;
        for (const auto& p : pairs) w.push_back(p.second);
        const int i = WeightedIndex(std::span<const float>(w));
        return i < 0 ? K{} : pairs[static_cast<size_t>(i)].first;
    }
    // Fisher-Yates: every order is equally likely. `pick(n)` answers an index in [0, n).
    template <class T, class Pick>
    static void ShuffleWith(std::vector<T>& items, Pick&& pick) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[pick(i)]);
    }
    // With the generator given, or a fresh one seeded from the clock.
    template <class T, class Gen>
    static void Shuffle(std::vector<T>& items, Gen& generator) {
        ShuffleWith(items, [&generator](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(generator); });
    }
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        std::mt19937 generator(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        Shuffle(items, generator);
    }
    // On the engine's random source.
    template <class T>
    static void ShuffleFisherYates(std::vector<T>& items) {
        ShuffleWith(items, [](size_t n) { return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(n))); });
    }

    // ---- numbers
    static float TravelTime(Vector3 a, Vector3 b, float speed) { return Vector3::Distance(a, b) / speed; }
    static float TravelTime(float a, float b, float speed);
    static float TravelTime(float distance, float speed) { return distance / speed; }
    static float RoundToDigits(float v, int digits);
    static int RoundHalfUp(float v);
    static int RoundNearestEven(float v);
    static int CeilInt(float v);
    static int FloorInt(float v);
    static int ClampInt(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
    static int Clamp(int v, int min, int max) { return ClampInt(v, min, max); }
    static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
    static float Clamp01(float v) { return v < 0 ? 0.0f : (v < 1 ? v : 1.0f); }
    static bool IsApproximately(float a, float b);
    static bool NearlyEqual(float a, float b);
    static bool RoughlyEqual(float a, float b);
    static std::string FormatOneDecimal(float v);
    static bool IsOdd(int n) { return (n & 1) != 0; }
    static bool IsEven(int n) { return (n & 1) == 0; }
    static float PerlinNoise2D(float x, float y);
    static float DegToRad(float d) { return PI * d / 180.0f; }
    static float RadToDeg(float r) { return r * 180.0f / PI; }
    static float WrapRepeat(float t, float length);
    static float PingPongValue(float t, float length);
    static float InverseLerp(float a, float b, float v);
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // The shortest turn from current to target, in (-180, 180].
    static float DeltaAngleDeg(float current, float target);
    static float LerpAngleDeg(float a, float b, float t);
    static float MoveToward(float current, float target, float maxDelta);
    static float MoveTowardAngleDeg(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // An arithmetic expression's value as text ("2.5"); the empty text, with an error line, when it
    // does not parse or has no finite value.
    static std::string EvaluateExpression(std::string_view text);

    // ---- vectors
    static Vector3 QuadraticBezier(Vector3 start, Vector3 end, Vector3 control, float t);
    static Vector3 MoveTowardsPoint(Vector3 from, Vector3 to, float maxDistance);
    static Vector3 LerpPoint(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
    static bool IsSamePoint(Vector3 a, Vector3 b) { return Vector3::Dot(b - a, b - a) == 0; }
    static bool IsInsideSphere(Vector3 center, Vector3 point, float radius) {
        return Vector3::Dot(point - center, point - center) <= radius * radius;
    }
    static float Distance2D(Vector2 a, Vector2 b);
    static float SqrDistance(Vector3 a, Vector3 b) { return Vector3::Dot(a - b, a - b); }
    static float SqrDistance(Vector2 a, Vector2 b);
    static float LineAngleDeg(Vector3 a, Vector3 b);
    static float SignedAngleXY(Vector3 a, Vector3 b);
    static Vector3 NearestFlatAxis(Vector3 v);
    static float NormalizeInPlace(Vector3& v);
    static Vector3 ClampPointToSphere(Vector3 point, Vector3 center, float radius, float scale);
    static Vector3 ClampOffsetToSphere(Vector3 point, Vector3 center, float radius, float scale);
    static Vector3 PointAtRatio(Vector3 from, Vector3 to, float ratio);
    static Vector3 PointAtDistance(Vector3 from, Vector3 to, float distance);
    static Vector2 RotateAroundXY(Vector2 center, Vector2 point, float angleDeg);
    static Vector3 RotateAroundXY(Vector3 center, Vector3 point, float angleDeg);
    // Moves the object toward target by at most speed × this frame's scaled delta; true once within
    // arriveDistance.
    static bool StepTransformTowards(engine::GameObject* obj, Vector3 target, float arriveDistance, float speed);
    // Spherical interpolation of directions, lengths blended linearly (t limited to [0, 1]).
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 Normalized(Vector3 v);
};

}  // namespace tovrane
