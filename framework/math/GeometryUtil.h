#pragma once
// Two-dimensional tests: the cross product and a point inside a quadrilateral.
#include <span>

#include "platform/engine/Math.h"

namespace tovrane {

class GeometryUtil {
public:
    using Vector2 = engine::Vector2;

    static float Cross2D(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    // Strictly inside the quadrilateral a-b-c-d (corners in order); a point on an edge is outside.
    static bool IsInsideQuad(Vector2 p, Vector2 a, Vector2 b, Vector2 c, Vector2 d);
    // The first four corners' x and y; fewer than four is never inside.
    static bool IsInsideQuad(Vector2 p, std::span<const engine::Vector3> corners);
};

}  // namespace tovrane
