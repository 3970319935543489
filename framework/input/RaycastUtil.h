#pragma once
// The raycasters of cameras, raycasts through the current event system, and passing a pointer event
// on to the objects below the one it hit.
#include <vector>

#include "framework/input/PassVisits.h"
#include "platform/engine/Camera.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/GraphicRaycaster.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

class RaycastUtil {
public:
    static engine::Physics2DRaycaster* GetOrAdd2DRaycaster(engine::Camera* camera);
    static engine::Physics2DRaycaster* Get2DRaycaster(engine::Camera* camera);
    // A 3-D physics raycaster that is not a 2-D one.
    static engine::PhysicsRaycaster* Get3DRaycaster(engine::Camera* camera);
    static engine::GraphicRaycaster* GetUIRaycaster(engine::Camera* camera);
    // Writes the enabled state only when it differs.
    static void SetRaycasterEnabled(engine::BaseRaycaster* raycaster, bool enabled);
    static void Set2DRaycasterEnabled(engine::Camera* camera, bool enabled);

    // A fresh record and a click delivered to the handlers on obj itself.
    static void SimulateClick(engine::GameObject* obj);
    // Every raycaster's hits at the screen point, best first; empty without an event system.
    static std::vector<engine::RaycastResult> RaycastAllAt(engine::Vector2 screenPosition);
    // With no touch there is nothing under one: true, and none.
    static bool IsFirstTouchOverNothing();
    static engine::GameObject* GetObjectUnderFirstTouch();
    static bool IsGraphicUnobstructed(const engine::Graphic* graphic, const engine::Camera* camera,
                                      engine::GraphicRaycaster* uiRaycaster);

    // Hands the event kind (`&IPointerClickHandler::OnPointerClick`) to each object under the pointer
    // but the one it hit, nearest first, on the object itself only, with a fresh record whose press
    // (or, for a drag, dragged) object is that object; with once, only the first.
    template <class H>
    static void PassClickBelow(engine::PointerEventData& eventData, void (H::*kind)(engine::PointerEventData&),
                               bool once) {
        PassBelow(eventData, kind, once, false);
    }
    template <class H>
    static void PassDragBelow(engine::PointerEventData& eventData, void (H::*kind)(engine::PointerEventData&),
                              bool once) {
        PassBelow(eventData, kind, once, true);
    }

private:
    template <class H>
    static void PassBelow(engine::PointerEventData& incoming, void (H::*kind)(engine::PointerEventData&), bool once,
                          bool drag) {
        const engine::Handle<engine::GameObject> noted = incoming.pointerCurrentRaycast.gameObject;
        // An object that had the event once never gets it again from a pass it set off.
        PassVisits visits;
        visits.Visit(noted.Get());
        for (const engine::RaycastResult& r : RaycastAll(incoming)) {
            engine::GameObject* obj = r.gameObject.Get();
            if (!obj || r.gameObject == noted || !visits.Visit(obj)) continue;
            engine::PointerEventData data;
            data.rawPointerPress = r.gameObject;
            if (drag) data.pointerDrag = r.gameObject;
            else data.pointerPress = r.gameObject;
            engine::ExecuteEvents::Execute(obj, data, kind);
            if (once) return;
        }
    }
    static std::vector<engine::RaycastResult> RaycastAll(const engine::PointerEventData& data);
};

}  // namespace tovrane
