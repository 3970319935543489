#include "framework/math/GeometryUtil.h"

namespace tovrane {

using Vector2 = engine::Vector2;

bool GeometryUtil::IsInsideQuad(Vector2 p, Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float s1 = Cross2D(a - b, a - p) * Cross2D(c - d, c - p);
    const float s2 = Cross2D(d - a, d - p) * Cross2D(b - c, b - p);
    return s1 > 0 && s2 > 0;
}

bool GeometryUtil::IsInsideQuad(Vector2 p, std::span<const engine::Vector3> corners) {
    if (corners.size() < 4) return false;
    auto xy = [&](size_t i) { return Vector2{corners[i].x, corners[i].y}; };
    return IsInsideQuad(p, xy(0), xy(1), xy(2), xy(3));
}

}  // namespace tovrane
