#pragma once
// Bezier curves of two, three and four points (any point type with + and * by a float).
namespace tovrane {

class BezierUtil {
public:
    template <typename P>
    static P Evaluate(P p0, P p1, float t) {
        return p0 * (1 - t) + p1 * t;
    }
    template <typename P>
    static P Evaluate(P p0, P p1, P p2, float t) {
        const float u = 1 - t;
        return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
    }
    template <typename P>
    static P Evaluate(P p0, P p1, P p2, P p3, float t) {
        const float u = 1 - t;
        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }
};

}  // namespace tovrane
