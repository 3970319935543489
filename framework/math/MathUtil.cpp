#include "framework/math/MathUtil.h"

#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"
#include "framework/text/Format.h"
#include "platform/engine/Noise.h"

namespace tovrane {

using engine::Random;
using Vector2 = engine::Vector2;
using Vector3 = engine::Vector3;

namespace {
float Length2(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Nothing above 0 to draw from (all zero, negative, empty or NaN): a pick would divide by nothing.
bool NothingToPick(double total, std::string_view what) {
    if (total > 0) return false;
    LogUtil::LogErrorFormat("[MathUtil]{0}: the weights sum to {1}, nothing to pick", what, total);
    return true;
}
}  // namespace

int MathUtil::RandomIndex(int count) {
    if (count <= 0) return -1;
    if (count == 1) return 0;
    return Random::Range(0, count);
}

int MathUtil::RandomInRange(int min, int max) { return Random::Range(min, max); }

int MathUtil::RandomInRangeInclusive(int min, int max) {
    // Drawn as [min, max + 1); at the top of the range the bound cannot grow, so max stays out.
    return Random::Range(min, max == std::numeric_limits<int>::max() ? max : max + 1);
}

float MathUtil::RandomInRange(float min, float max) { return Random::Range(min, max); }

int MathUtil::RandomInRange(const std::vector<int>* pair) {
    if (!pair) return 0;
    if (pair->size() == 2) return RandomInRange((*pair)[0], (*pair)[1]);
    return pair->at(0);
}

int MathUtil::RandomInRangeInclusive(const std::vector<int>* pair) {
    if (!pair) return 0;
    if (pair->size() == 2) return RandomInRangeInclusive((*pair)[0], (*pair)[1]);
    return pair->at(0);
}

float MathUtil::RandomInRange(const std::vector<float>* pair) {
    if (!pair) return 0;
    if (pair->size() == 2) return RandomInRange((*pair)[0], (*pair)[1]);
    return pair->at(0);
}

float MathUtil::Random01() { return Random::value(); }
bool MathUtil::RandomBool() { return Random::value() > 0.5f; }
bool MathUtil::Chance(float p) { return p >= Random::value(); }

bool MathUtil::ChancePercent(int p) {
    // A draw in [0, 100) below p wins p draws of the hundred.
    return Random::Range(0, 100) < p;
}

Vector2 MathUtil::RandomInCircle() {
    while (true) {
        const Vector2 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (v.x * v.x + v.y * v.y <= 1) return v;
    }
}

Vector3 MathUtil::RandomInSphere() {
    while (true) {
        const Vector3 v{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (Vector3::Dot(v, v) <= 1) return v;
    }
}

int MathUtil::WeightedIndex(std::span<const float> weights) {
    float total = 0;
    for (float w : weights) total += w;
    if (NothingToPick(total, "WeightedIndex")) return -1;
    const float r = Random::Range(0.0f, total);
    if (r >= total) return static_cast<int>(weights.size()) - 1;
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (r < sum) return static_cast<int>(i);
    }
    return -1;
}

int MathUtil::WeightedIndexAsFloat(std::span<const int> weights) {
    std::vector<float> w(weights.begin(), weights.end());
    return WeightedIndex(std::span<const float>(w));
}

int MathUtil::WeightedIndex(std::span<const int> weights) {
    std::int64_t total = 0;
    for (int w : weights) total += w;
    if (NothingToPick(static_cast<double>(total), "WeightedIndex")) return -1;
    // Totals past the integer range are drawn on the range's top; the walk still ends in range.
    const int top = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    const std::int64_t r = Random::Range(0, top);
    std::int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (r < sum) return static_cast<int>(i);
    }
    return -1;
}

float MathUtil::TravelTime(float a, float b, float speed) { return std::fabs(a - b) / speed; }

float MathUtil::RoundToDigits(float v, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    return std::floor(scale * v + 0.5f) / scale;
}

int MathUtil::RoundHalfUp(float v) { return static_cast<int>(std::floor(v + 0.5f)); }
int MathUtil::RoundNearestEven(float v) { return static_cast<int>(std::nearbyint(v)); }
int MathUtil::CeilInt(float v) { return static_cast<int>(std::ceil(v)); }
int MathUtil::FloorInt(float v) { return static_cast<int>(std::floor(v)); }

bool MathUtil::IsApproximately(float a, float b) {
    return std::fabs(a - b) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}
bool MathUtil::NearlyEqual(float a, float b) { return std::fabs(a - b) < 0.001f; }
bool MathUtil::RoughlyEqual(float a, float b) { return std::fabs(a - b) < 0.05f; }

std::string MathUtil::FormatOneDecimal(float v) { return Format("{0:F1}", v); }

float MathUtil::PerlinNoise2D(float x, float y) { return engine::Noise::Perlin(x, y); }

float MathUtil::WrapRepeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float MathUtil::PingPongValue(float t, float length) {
    return length - std::fabs(WrapRepeat(t, length * 2) - length);
}

float MathUtil::InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

float MathUtil::DeltaAngleDeg(float current, float target) {
    float d = WrapRepeat(target - current, 360.0f);
    if (d >= 360.0f) d -= 360.0f;
    return d > 180.0f ? d - 360.0f : d;
}

float MathUtil::LerpAngleDeg(float a, float b, float t) {
    float d = WrapRepeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return a + d * Clamp01(t);
}

float MathUtil::MoveToward(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? 1.0f : -1.0f) * maxDelta;
}

float MathUtil::MoveTowardAngleDeg(float current, float target, float maxDelta) {
    const float d = DeltaAngleDeg(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveToward(current, current + d, maxDelta);
}

float MathUtil::SmoothStep(float from, float to, float t) {
    const float c = Clamp01(t);
    const float s = 3 * c * c - 2 * c * c * c;
    return to * s + from * (1 - s);
}

std::string MathUtil::EvaluateExpression(std::string_view text) {
    try {
        mu::Parser parser;
        parser.SetExpr(std::string(text));
        const double value = parser.Eval();
        if (!std::isfinite(value)) {
            LogUtil::LogErrorFormat("[MathUtil]EvaluateExpression: {0} has no finite value", std::string(text));
            return "";
        }
        return Format("{0}", value);
    } catch (const mu::Parser::exception_type& e) {
        LogUtil::LogErrorFormat("[MathUtil]EvaluateExpression: {0} does not parse: {1}", std::string(text), e.GetMsg());
        return "";
    }
}

Vector3 MathUtil::QuadraticBezier(Vector3 start, Vector3 end, Vector3 control, float t) {
    const float u = 1 - t;
    return start * (u * u) + control * (2 * t * u) + end * (t * t);
}

Vector3 MathUtil::MoveTowardsPoint(Vector3 from, Vector3 to, float maxDistance) {
    const Vector3 d = to - from;
    const float sq = Vector3::Dot(d, d);
    if (sq == 0 || (maxDistance >= 0 && sq <= maxDistance * maxDistance)) return to;
    return from + d / std::sqrt(sq) * maxDistance;
}

float MathUtil::Distance2D(Vector2 a, Vector2 b) { return Length2(b - a); }
float MathUtil::SqrDistance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

float MathUtil::LineAngleDeg(Vector3 a, Vector3 b) { return std::atan((b.y - a.y) / (b.x - a.x)) * 180.0f * InvPI; }

float MathUtil::SignedAngleXY(Vector3 a, Vector3 b) {
    const float la = Length2({a.x, a.y}), lb = Length2({b.x, b.y});
    const float c = std::clamp(Vector3::Dot(a, b) / (la * lb), -1.0f, 1.0f);
    const float angle = std::acos(c) * 57.29578f;
    return b.x > a.x ? -angle : angle;
}

Vector3 MathUtil::NearestFlatAxis(Vector3 v) {
    if (std::fabs(v.x) > std::fabs(v.z)) return v.x > 0 ? Right : -Right;
    return v.z > 0 ? Forward : -Forward;
}

float MathUtil::NormalizeInPlace(Vector3& v) {
    const float len = v.magnitude();
    if (len > 0) v = v / len;
    return len;
}

Vector3 MathUtil::Normalized(Vector3 v) {
    NormalizeInPlace(v);
    return v;
}

Vector3 MathUtil::ClampPointToSphere(Vector3 point, Vector3 center, float radius, float scale) {
    const float limit = radius * scale;
    if (Vector3::Distance(point, center) <= limit) return point;
    return center + Normalized(point - center) * limit;
}

Vector3 MathUtil::ClampOffsetToSphere(Vector3 point, Vector3 center, float radius, float scale) {
    const Vector3 off = point - center;
    const float limit = radius * scale;
    return off.magnitude() > limit ? Normalized(off) * limit : off;
}

Vector3 MathUtil::PointAtRatio(Vector3 from, Vector3 to, float ratio) {
    return from + Normalized(to - from) * (Vector3::Distance(from, to) * ratio);
}

Vector3 MathUtil::PointAtDistance(Vector3 from, Vector3 to, float distance) {
    return from + Normalized(to - from) * distance;
}

Vector2 MathUtil::RotateAroundXY(Vector2 center, Vector2 point, float angleDeg) {
    const float th = angleDeg * 0.017453292f;
    const float dx = point.x - center.x, dy = point.y - center.y;
    return {center.x + dx * std::cos(th) - dy * std::sin(th), center.y + dy * std::cos(th) + dx * std::sin(th)};
}

Vector3 MathUtil::RotateAroundXY(Vector3 center, Vector3 point, float angleDeg) {
    const Vector2 r = RotateAroundXY(Vector2{center.x, center.y}, Vector2{point.x, point.y}, angleDeg);
    return {r.x, r.y, 0};
}

bool MathUtil::StepTransformTowards(engine::GameObject* obj, Vector3 target, float arriveDistance, float speed) {
    if (!obj) return false;
    auto& t = obj->transform();
    t.SetPosition(MoveTowardsPoint(t.position(), target, speed * TimeSource::DeltaTime()));
    return SqrDistance(target, t.position()) <= arriveDistance * arriveDistance;
}

Vector3 MathUtil::Slerp(Vector3 a, Vector3 b, float t) {
    t = Clamp01(t);
    const float la = a.magnitude(), lb = b.magnitude();
    if (la == 0 || lb == 0) return a + (b - a) * t;
    const Vector3 ua = a / la, ub = b / lb;
    const float dot = std::clamp(Vector3::Dot(ua, ub), -1.0f, 1.0f);
    const float theta = std::acos(dot);
    const float len = la + (lb - la) * t;
    if (theta < 1e-5f) return Normalized(ua + (ub - ua) * t) * len;
    Vector3 axisPart = ub - ua * dot;
    if (Vector3::Dot(axisPart, axisPart) < 1e-12f) {
        // Opposite directions: any axis at right angles does.
        axisPart = Vector3::Cross(ua, std::fabs(ua.x) < 0.9f ? Right : Up);
    }
    const Vector3 ortho = Normalized(axisPart);
    return (ua * std::cos(theta * t) + ortho * std::sin(theta * t)) * len;
}

}  // namespace tovrane
