/*
 * Finds and switches the raycasters on a camera's object, and asks what lies under a screen point.
 * The point queries build a fresh pointer record, set its position and send it through the current
 * event system, then look at the first result. Camera and raycaster arguments may be null: lookups
 * then return null, and that null passes harmlessly into the enabling helpers.
 */
#include "framework/input/RaycastUtil.h"

#include "framework/object/ObjectUtil.h"
#include "platform/engine/Input.h"

namespace tovrane {

engine::Physics2DRaycaster* RaycastUtil::GetOrAdd2DRaycaster(engine::Camera* camera) {
    return camera ? ObjectUtil::GetOrAddComponent<engine::Physics2DRaycaster>(camera->gameObject()) : nullptr;
}

engine::Physics2DRaycaster* RaycastUtil::Get2DRaycaster(engine::Camera* camera) {
    return camera ? camera->GetComponent<engine::Physics2DRaycaster>() : nullptr;
}

engine::PhysicsRaycaster* RaycastUtil::Get3DRaycaster(engine::Camera* camera) {
    if (!camera) return nullptr;
    // A 2-D raycaster is also a PhysicsRaycaster here, so asking for a single component could
    // return the wrong kind; the cast skips those.
    for (auto* r : camera->GetComponents<engine::PhysicsRaycaster>())
        if (!dynamic_cast<engine::Physics2DRaycaster*>(r)) return r;
    return nullptr;
}

engine::GraphicRaycaster* RaycastUtil::GetUIRaycaster(engine::Camera* camera) {
    return camera ? camera->GetComponent<engine::GraphicRaycaster>() : nullptr;
}

void RaycastUtil::SetRaycasterEnabled(engine::BaseRaycaster* raycaster, bool enabled) {
    if (raycaster && raycaster->enabled() != enabled) raycaster->SetEnabled(enabled);
}

void RaycastUtil::Set2DRaycasterEnabled(engine::Camera* camera, bool enabled) {
    // No null check is needed: a null camera or a missing raycaster arrives as null, which
    // SetRaycasterEnabled ignores.
    SetRaycasterEnabled(Get2DRaycaster(camera), enabled);
}

void RaycastUtil::SimulateClick(engine::GameObject* obj) {
    if (!obj) return;
    engine::PointerEventData data;
    engine::ExecuteEvents::Execute(obj, data, &engine::IPointerClickHandler::OnPointerClick);
}

std::vector<engine::RaycastResult> RaycastUtil::RaycastAll(const engine::PointerEventData& data) {
    std::vector<engine::RaycastResult> results;
    if (engine::EventSystem* es = engine::EventSystem::current()) es->RaycastAll(data, results);
    return results;
}

std::vector<engine::RaycastResult> RaycastUtil::RaycastAllAt(engine::Vector2 screenPosition) {
    engine::PointerEventData data;
    data.position = screenPosition;
    return RaycastAll(data);
}

bool RaycastUtil::IsFirstTouchOverNothing() {
    // The count is tested first because GetTouch(0) needs at least one touch.
    if (engine::Input::touchCount() == 0) return true;
    return RaycastAllAt(engine::Input::GetTouch(0).position).empty();
}

engine::GameObject* RaycastUtil::GetObjectUnderFirstTouch() {
    if (engine::Input::touchCount() == 0) return nullptr;
    const auto results = RaycastAllAt(engine::Input::GetTouch(0).position);
    // The handle can be empty even when there was a hit, so null does not prove that nothing was
    // under the touch.
    return results.empty() ? nullptr : results.front().gameObject.Get();
}

bool RaycastUtil::IsGraphicUnobstructed(const engine::Graphic* graphic, const engine::Camera* camera,
                                        engine::GraphicRaycaster* uiRaycaster) {
    if (!graphic || !camera || !uiRaycaster) return false;
    // One point stands for the whole graphic: its transform's position. Cover over other parts of
    // it goes unnoticed.
    const engine::Vector3 screen = camera->WorldToScreenPoint(graphic->transform().position());
    engine::PointerEventData data;
    data.position = {screen.x, screen.y};
    std::vector<engine::RaycastResult> results;
    uiRaycaster->Raycast(data, results);
    // The graphic must itself be the front hit, so an empty result also counts as false.
    return !results.empty() && results.front().gameObject.Get() == graphic->gameObject();
}

}  // namespace tovrane
