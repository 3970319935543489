/*
 * Answers shape queries by testing every candidate: each query collects the enabled, mask-matching
 * colliders of the current engine afresh, asks each for a ray distance or a closest point, then
 * filters or sorts the answers. The 3-D ray queries all run through RaycastAll, the sphere queries
 * through OverlapSphere and the circle casts through CircleCastNonAlloc, so the shorter forms
 * merely trim a full result. Nothing is cached between calls. The 2-D queries need only
 * ClosestPoint from a shape, but it must return its argument unchanged for points inside, and the
 * circle cast also needs the shape to be convex.
 */
#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tovrane::engine {

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// Taking absolute values keeps a radius positive under a mirrored scale: (-3, 1, 2) gives 3.
float MaxAxis(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Entry distance of a ray in a box given in the box's own space; false when it misses.
bool IntersectBox(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi, float& tHit) {
    // Starts with the whole line and lets each axis narrow the interval [t0, t1] in which the ray
    // lies between that pair of faces. From x = -5 along +x, a box from -1 to 1 gives 4 to 6.
    float t0 = -std::numeric_limits<float>::infinity(), t1 = std::numeric_limits<float>::infinity();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z},
                his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by almost zero. It never crosses them,
        // so this axis can only decide a miss, when the origin lies outside the pair.
        if (std::fabs(ds[i]) < 1e-9f) {
            if (os[i] < los[i] || os[i] > his[i]) return false;
            continue;
        }
        float a = (los[i] - os[i]) / ds[i], b = (his[i] - os[i]) / ds[i];
        // A ray heading down the axis meets the high face first, so the two are put in order.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // Both ends negative means the box lies wholly behind the origin.
    if (t1 < 0) return false;
    // A negative entry with a non-negative exit means the origin is inside, which counts as
    // distance 0.
    tHit = t0 >= 0 ? t0 : 0;
    return true;
}

bool InMask(const GameObject* obj, int mask) {
    // The range test must come before the shift, which is undefined for a negative or too large
    // count. Mask 5 (binary 101) accepts layers 0 and 2.
    return obj->layer() >= 0 && obj->layer() <= 31 && (mask & (1 << obj->layer()));
}

// The result follows the order of the roots and of their component lists. The stable sorts below
// keep that order for equal distances, and Physics2D::OverlapPoint picks its winner by it. Without
// a current engine the list is empty.
template <class T>
std::vector<T*> Collect(int layerMask) {
    std::vector<T*> out;
    Engine* engine = Engine::Current();
    if (!engine) return out;
    for (GameObject* root : engine->roots())
        for (T* c : root->GetComponentsInChildren<T>())
            if (c->enabled() && InMask(c->gameObject(), layerMask)) out.push_back(c);
    return out;
}

// The first distance in [0, limit] at which the circle touches the collider; negative when never.
// The distance from a point moving on a line to a convex shape is convex in the distance moved, so a
// ternary search finds its least value and a bisection before it the first touch.
float FirstTouch(const Collider2D& c, Vector2 origin, Vector2 dir, float radius, float limit) {
    // Distance from the circle's centre to the shape after moving t; 0 while the centre is inside.
    auto gap = [&](double t) {
        const Vector2 p{static_cast<float>(origin.x + dir.x * t), static_cast<float>(origin.y + dir.y * t)};
        return static_cast<double>(Length(c.ClosestPoint(p) - p));
    };
    // Settles an overlap at the start, and so guarantees the bisection below a starting point that
    // does not touch.
    if (gap(0) <= radius) return 0;
    double lo = 0, hi = limit;
    // Each pass keeps two thirds of the interval, so 100 passes shrink even a million units to far
    // less than a float can resolve.
    for (int i = 0; i < 100; ++i) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (gap(m1) < gap(m2)) hi = m2;
        else lo = m1;
    }
    double best = (lo + hi) / 2;
    // Even the nearest approach stays out of reach, so there is no touch anywhere on the path.
    if (gap(best) > radius) return -1;
    // Throughout, a does not touch and best does. The gap only falls between them, so they close
    // in on the first touch. A circle of radius 1 starting at x = 0 towards a box face at x = 5
    // ends at 4.
    double a = 0;
    for (int i = 0; i < 80; ++i) {
        const double m = (a + best) / 2;
        if (gap(m) <= radius) best = m;
        else a = m;
    }
    return static_cast<float>(best);
}
}  // namespace

std::vector<Collider*> ActiveColliders(int layerMask) { return Collect<Collider>(layerMask); }
std::vector<Collider2D*> ActiveColliders2D(int layerMask) { return Collect<Collider2D>(layerMask); }

Vector3 Collider::ClosestPoint(Vector3 point) const {
    return ClosestPoint(point, transform().position(), transform().rotation());
}

// Position and rotation come from the caller, but the scale is read from the object itself. The
// point is taken into the box's space, clamped per axis and brought back. With size 2 and scale 3,
// an x of 9 becomes 3, is clamped to 1 and returns as 3.
Vector3 BoxCollider::ClosestPoint(Vector3 point, Vector3 position, Quaternion rotation) const {
    const Vector3 scale = transform().lossyScale();
    const Vector3 local = Vector3::InverseScale(Quaternion::Inverse(rotation) * (point - position), scale);
    // A negative size would put lo above hi, which std::clamp does not allow.
    const Vector3 half = Abs(size) * 0.5f;
    const Vector3 lo = center - half, hi = center + half;
    const Vector3 clamped{std::clamp(local.x, lo.x, hi.x), std::clamp(local.y, lo.y, hi.y),
                          std::clamp(local.z, lo.z, hi.z)};
    if (clamped == local) return point;
    return position + rotation * Vector3::Scale(clamped, scale);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    const Transform& t = transform();
    const Vector3 o = t.InverseTransformPoint(ray.origin);
    // The direction is left at its transformed length on purpose, so one step along it means the
    // same in both spaces. At scale 2 a unit direction becomes 0.5 long, and a local gap of 3
    // gives 6, the world distance.
    const Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    const Vector3 half = Abs(size) * 0.5f;
    float hit = 0;
    if (!IntersectBox(o, d, center - half, center + half, hit) || hit > maxDistance) return false;
    distance = hit;
    return true;
}

Vector3 SphereCollider::ClosestPoint(Vector3 point, Vector3 position, Quaternion rotation) const {
    const Vector3 scale = transform().lossyScale();
    const Vector3 c = position + rotation * Vector3::Scale(center, scale);
    // One radius for all directions keeps the shape a sphere under uneven scale.
    const float r = radius * MaxAxis(scale);
    const Vector3 off = point - c;
    const float len = off.magnitude();
    // Also catches a point exactly at the centre, where the division below would be by zero.
    if (len <= r) return point;
    return c + off * (r / len);
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    const Vector3 c = transform().TransformPoint(center);
    const float r = radius * MaxAxis(transform().lossyScale());
    const Vector3 oc = ray.origin - c;
    // Solves t² + 2bt + cc = 0, which holds only for a ray direction of length 1. From 5 units
    // away, straight at a sphere of radius 1: b = -5, cc = 24, disc = 1 and t = 4.
    const float b = Vector3::Dot(oc, ray.direction);
    const float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc <= 0) {  // starts inside
        distance = 0;
        return true;
    }
    const float disc = b * b - cc;
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    // The origin is outside here, so both roots have the same sign, and a negative near root means
    // the sphere is behind.
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    return true;
}

// The exact comparison works because ClosestPoint hands back the very same point when it is
// inside.
bool Collider2D::OverlapPoint(Vector2 point) const { return ClosestPoint(point) == point; }

bool Collider2D::IntersectRay(const Ray& ray, float maxDistance, float& distance) const {
    if (std::fabs(ray.direction.z) < 1e-9f) return false;
    // The shape's plane is taken as the world plane at the object's z. From z = -10 along +z, an
    // object at z = 0 is met at 10.
    const float t = (transform().position().z - ray.origin.z) / ray.direction.z;
    if (t < 0 || t > maxDistance) return false;
    const Vector3 p = ray.GetPoint(t);
    if (!OverlapPoint({p.x, p.y})) return false;
    distance = t;
    return true;
}

Vector2 BoxCollider2D::ClosestPoint(Vector2 point) const {
    const Transform& t = transform();
    // The point is given the object's own z so that it lies in the shape's plane before it is
    // transformed.
    const Vector3 local = t.InverseTransformPoint({point.x, point.y, t.position().z});
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    const float cx = std::clamp(local.x, offset.x - hx, offset.x + hx);
    const float cy = std::clamp(local.y, offset.y - hy, offset.y + hy);
    // Returning the argument rather than a transformed copy spares it rounding, which
    // OverlapPoint's exact comparison depends on.
    if (cx == local.x && cy == local.y) return point;
    const Vector3 w = t.TransformPoint({cx, cy, local.z});
    return {w.x, w.y};
}

Vector2 CircleCollider2D::ClosestPoint(Vector2 point) const {
    const Vector3 s = transform().lossyScale();
    const Vector3 c3 = transform().TransformPoint({offset.x, offset.y, 0});
    const Vector2 c{c3.x, c3.y};
    const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    const Vector2 off = point - c;
    const float len = Length(off);
    if (len <= r) return point;
    return c + off * (r / len);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    RaycastHit one;
    // A buffer of one receives the nearest hit, because the hits are sorted before they are
    // copied. On a miss the caller's hit stays untouched.
    if (RaycastNonAlloc(ray, std::span<RaycastHit>(&one, 1), maxDistance, layerMask) == 0) return false;
    hit = one;
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* c : ActiveColliders(layerMask)) {
        float d = 0;
        if (c->Raycast(ray, maxDistance, d)) hits.push_back({c, ray.GetPoint(d), d});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// The full list is built and sorted first, since the nearest hits are known only after every
// collider was tested. Entries beyond the returned count are not written.
int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask) {
    const auto hits = RaycastAll(ray, maxDistance, layerMask);
    const size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
    std::vector<Collider*> out;
    // A centre inside the collider has distance 0, and just touching counts as overlap.
    for (Collider* c : ActiveColliders(layerMask))
        if (Vector3::Distance(c->ClosestPoint(center), center) <= radius) out.push_back(c);
    return out;
}

bool Physics::CheckSphere(Vector3 center, float radius, int layerMask) {
    return !OverlapSphere(center, radius, layerMask).empty();
}

// When the buffer is too small, the colliders kept are the first collected, not the nearest.
int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int layerMask) {
    const auto found = OverlapSphere(center, radius, layerMask);
    const size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : ActiveColliders2D(layerMask)) {
        float d = 0;
        if (!c->IntersectRay(ray, distance, d)) continue;
        const Vector3 p = ray.GetPoint(d);
        RaycastHit2D h;
        h.collider = c;
        h.point = h.centroid = {p.x, p.y};
        h.distance = d;
        hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    for (Collider2D* c : ActiveColliders2D(layerMask))
        if (c->OverlapPoint(point)) return c;
    return nullptr;
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D one;
    // The count can be ignored: on a miss the hit keeps its null collider and converts to false.
    CircleCastNonAlloc(origin, radius, direction, std::span<RaycastHit2D>(&one, 1), distance, layerMask);
    return one;
}

int Physics2D::CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction, std::span<RaycastHit2D> results,
                                  float distance, int layerMask) {
    const float len = Length(direction);
    // A zero direction cannot be normalised. It stays zero, and the cast below then gets a limit
    // of 0 and tests just the starting place.
    const Vector2 dir = len > 0 ? direction * (1 / len) : Vector2{};
    // An endless cast still has to stop somewhere for the search; nothing in a scene lies that far.
    const float limit = std::isfinite(distance) && distance < 1e6f ? std::max(distance, 0.0f) : 1e6f;
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : ActiveColliders2D(layerMask)) {
        const float t = FirstTouch(*c, origin, dir, std::max(radius, 0.0f), len > 0 ? limit : 0);
        if (t < 0) continue;
        RaycastHit2D h;
        h.collider = c;
        h.centroid = origin + dir * t;
        h.point = c->ClosestPoint(h.centroid);
        h.distance = t;
        // The fraction refers to the capped distance, so an endless cast that hits at 10 reports
        // 0.00001. The test avoids dividing by zero.
        h.fraction = limit > 0 ? t / limit : 0;
        hits.push_back(h);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    const size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    return static_cast<int>(n);
}

}  // namespace tovrane::engine
