/*
 * Turns a pointer position into a list of hits by testing it against the boxes of enabled raycast
 * targets on active objects. With a camera, the position is first projected onto the z plane of
 * the graphic being tested; without one it is compared as it stands. Hits are appended to the
 * caller's list, topmost first.
 */
#include "platform/engine/GraphicRaycaster.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Rendering.h"

namespace tovrane::engine {

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Engine* engine = Engine::Current();
    if (!engine) return;
    Camera* cam = eventCamera();
    // Scene order is drawing order, so the last graphic found is on top.
    std::vector<Graphic*> graphics;
    for (GameObject* root : engine->roots())
        for (Graphic* g : root->GetComponentsInChildren<Graphic>())
            if (g->enabled() && g->raycastTarget) graphics.push_back(g);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        const Transform& t = g->transform();
        const Vector3 c = t.position();
        const Vector3 s = t.lossyScale();
        Vector2 p = eventData.position;
        float distance = 0;
        if (cam) {
            const Ray ray = cam->ScreenPointToRay({p.x, p.y, 0});
            // A ray parallel to the graphic's plane has no single meeting point, and the division
            // below would blow up.
            if (std::fabs(ray.direction.z) < 1e-9f) continue;
            // Solves origin.z + distance * direction.z = c.z: origin -10, direction 1 and plane 5
            // give 15. A negative result lies behind the ray's start.
            distance = (c.z - ray.origin.z) / ray.direction.z;
            if (distance < 0) continue;
            const Vector3 w = ray.GetPoint(distance);
            p = {w.x, w.y};
        }
        // Absolute values keep a mirrored scale usable: width 100 at scale -2 gives a half width
        // of 100.
        const float hx = std::fabs(g->size.x * s.x) * 0.5f, hy = std::fabs(g->size.y * s.y) * 0.5f;
        if (p.x < c.x - hx || p.x > c.x + hx || p.y < c.y - hy || p.y > c.y + hy) continue;
        RaycastResult r;
        r.gameObject = Handle<GameObject>(g->gameObject());
        r.module = Handle<BaseRaycaster>(this);
        r.distance = distance;
        r.worldPosition = {p.x, p.y, c.z};
        r.screenPosition = eventData.position;
        r.index = static_cast<int>(results.size());
        results.push_back(r);
    }
}

}  // namespace tovrane::engine
