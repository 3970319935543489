/*
 * Turns pointer positions into enter, exit, press, click, drag, drop and scroll calls on scene
 * objects. Raycasters and event systems enter process-wide lists while enabled; a pointer call
 * asks the listed raycasters for hits, sorts them into one order and takes the first as its
 * target. What a press sets up in the per-pointer record, later moves and the release read, so the
 * calls for one pointer id must come in the order down, move, up. Selection is kept apart from
 * pointers and changes only through its own setter.
 */
#include "platform/engine/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Rendering.h"

namespace tovrane::engine {

namespace {
// Enabled raycasters and event systems, in order of enabling; dead entries go on the next read.
template <class T>
std::vector<Handle<T>>& Registry() {
    // One list per T, so raycasters and event systems never mix.
    static std::vector<Handle<T>> list;
    return list;
}

// An object is listed at most once. Disabling removes it and enabling appends it, so a component
// switched off and on again moves to the end, which makes an event system the current one.
template <class T>
void Register(T* self) {
    auto& list = Registry<T>();
    Handle<T> h(self);
    if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}

template <class T>
void Unregister(T* self) {
    Handle<T> h(self);
    std::erase_if(Registry<T>(), [&](const Handle<T>& e) { return e == h; });
}

// The object's own renderer decides first; a sorting group is asked only when there is no
// renderer, and 0 stands for neither.
int SortingOrderOf(const GameObject* obj) {
    if (auto* r = obj->GetComponent<Renderer>()) return r->sortingOrder;
    if (auto* g = obj->GetComponentInParent<SortingGroup>()) return g->sortingOrder;
    return 0;
}
}  // namespace

std::vector<BaseRaycaster*> BaseRaycaster::GetRaycasters() {
    auto& list = Registry<BaseRaycaster>();
    std::erase_if(list, [](const Handle<BaseRaycaster>& h) { return !h.Alive(); });
    // The caller gets its own list, so a change to the registry does not disturb a loop over it.
    // The raw pointers do not keep the components alive, so use them at once.
    std::vector<BaseRaycaster*> out;
    for (const auto& h : list)
        if (h->isActiveAndEnabled()) out.push_back(h.Get());
    return out;
}

void BaseRaycaster::OnEnable() { Register<BaseRaycaster>(this); }
void BaseRaycaster::OnDisable() { Unregister<BaseRaycaster>(this); }

// On false the output values are left as they were, so callers return without casting. The
// viewport test includes its edges: with x 0 and width 100, a pointer at 100 still passes.
bool PhysicsRaycaster::PointerRay(const PointerEventData& eventData, Ray& ray, float& maxDistance, int& mask) const {
    Camera* cam = eventCamera();
    if (!cam || !Engine::Current()) return false;
    const Vector3 screen{eventData.position.x, eventData.position.y, 0};
    const Rect px = cam->pixelRect();
    // A pointer outside the camera's viewport sees nothing of its world.
    if (screen.x < px.x || screen.y < px.y || screen.x > px.x + px.width || screen.y > px.y + px.height) return false;
    ray = cam->ScreenPointToRay(screen);
    // The cast covers the depth between the clip planes: near 0.5 and far 100 give 99.5.
    maxDistance = cam->farClipPlane - cam->nearClipPlane;
    // A layer must be in both masks: 0110 and 0011 leave 0010.
    mask = cam->cullingMask & eventMask;
    return true;
}

// Leaves index unset, because only the caller knows the hit's place in the shared list.
RaycastResult PhysicsRaycaster::MakeResult(GameObject* obj, const Ray& ray, float distance,
                                           const PointerEventData& data) const {
    RaycastResult r;
    r.gameObject = Handle<GameObject>(obj);
    r.module = Handle<BaseRaycaster>(const_cast<PhysicsRaycaster*>(this));
    r.distance = distance;
    r.sortingOrder = SortingOrderOf(obj);
    r.worldPosition = ray.GetPoint(distance);
    r.screenPosition = data.position;
    return r;
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Ray ray;
    float maxDistance = 0;
    int mask = 0;
    if (!PointerRay(eventData, ray, maxDistance, mask)) return;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, maxDistance, mask)) {
        RaycastResult r = MakeResult(hit.collider->gameObject(), ray, hit.distance, eventData);
        // The index counts on over all raycasters: if earlier ones left 3 hits, the first one here
        // gets 3. RaycastAll uses it as the last tie-break.
        r.index = static_cast<int>(results.size());
        results.push_back(r);
    }
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Ray ray;
    float maxDistance = 0;
    int mask = 0;
    if (!PointerRay(eventData, ray, maxDistance, mask)) return;
    std::vector<RaycastResult> hits;
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray, maxDistance, mask))
        hits.push_back(MakeResult(hit.collider->gameObject(), ray, hit.distance, eventData));
    // Higher sorting order first, then nearer. This runs before the indices are given out, so they
    // follow the sorted order: order 5 at distance 9 comes before order 1 at distance 2.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.distance < b.distance;
    });
    for (auto& h : hits) {
        h.index = static_cast<int>(results.size());
        results.push_back(h);
    }
}

EventSystem* EventSystem::current() {
    auto& list = Registry<EventSystem>();
    std::erase_if(list, [](const Handle<EventSystem>& h) { return !h.Alive(); });
    // Searched from the back, so the latest enabled one wins: after A then B the answer is B, and
    // A again once B is disabled.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return it->Get();
    return nullptr;
}

void EventSystem::OnEnable() { Register<EventSystem>(this); }
void EventSystem::OnDisable() { Unregister<EventSystem>(this); }

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* caster : BaseRaycaster::GetRaycasters()) caster->Raycast(eventData, results);
    // Keys are taken once, and a hit without a live raycaster ranks as one of depth and priority 0,
    // so every pair compares on the same tuple and the sort sees a strict weak ordering.
    struct Keyed {
        float depth;
        int sortPriority, renderPriority, sortingOrder;
        float distance;
        int index;
        RaycastResult hit;
    };
    // NaN would be unordered against everything: a NaN depth ranks last, a NaN distance farthest.
    auto depthKey = [](float d) { return std::isnan(d) ? -std::numeric_limits<float>::infinity() : d; };
    auto distanceKey = [](float d) { return std::isnan(d) ? std::numeric_limits<float>::infinity() : d; };
    std::vector<Keyed> keyed;
    keyed.reserve(results.size());
    for (auto& r : results) {
        BaseRaycaster* m = r.module.Get();
        Camera* cam = m ? m->eventCamera() : nullptr;
        // Braced initialisers are evaluated left to right, so the fields of r are read before the
        // last one moves it away. Keep the move last.
        keyed.push_back({depthKey(cam ? cam->depth : 0), m ? m->sortOrderPriority() : 0,
                         m ? m->renderOrderPriority() : 0, r.sortingOrder, distanceKey(r.distance), r.index,
                         std::move(r)});
    }
    // Each key counts only when all earlier ones tie. A hit at distance 50 from a camera of depth
    // 1 therefore beats one at distance 2 from a camera of depth 0.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.sortPriority != b.sortPriority) return a.sortPriority > b.sortPriority;
        if (a.renderPriority != b.renderPriority) return a.renderPriority > b.renderPriority;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
    for (size_t i = 0; i < keyed.size(); ++i) results[i] = std::move(keyed[i].hit);
}

// Answers from the target of the last enter or exit pass without a new raycast. An unknown
// pointer, or a target that has since died, gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter.Alive();
}

PointerEventData* EventSystem::GetPointerData(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::UpdateRaycast(PointerEventData& data, Vector2 screen) {
    // The delta needs the old position, so it is taken first: from (10, 10) to (13, 14) it is (3,
    // 4). The raycast below then reads the new position.
    data.delta = screen - data.position;
    data.position = screen;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    // With no hits the result is replaced by an empty one, so no target of an earlier raycast
    // lingers.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// Moving from Panel/A to Panel/B sends exit to A and enter to B, while Panel hears nothing. With a
// null new target there is no common ancestor, so exit goes all the way up to the root. Exit
// handlers run while pointerEnter still names the old object; enter handlers see the new one.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.Get();
    if (old == newEnter) return;
    // Objects both under the old and the new one stay entered; only the rest hear exit or enter.
    GameObject* common = nullptr;
    for (GameObject* o = newEnter; o && !common; o = o->parent())
        if (old && old->IsChildOf(o)) common = o;
    for (GameObject* o = old; o && o != common; o = o->parent())
        ExecuteEvents::Execute<IPointerExitHandler>(o, data, &IPointerExitHandler::OnPointerExit);
    data.pointerEnter = Handle<GameObject>(newEnter);
    for (GameObject* o = newEnter; o && o != common; o = o->parent())
        ExecuteEvents::Execute<IPointerEnterHandler>(o, data, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::PointerDown(Vector2 screen, int pointerId, InputButton button) {
    if (!isActiveAndEnabled()) return;
    Input::PointerDown(pointerId, screen);
    PointerEventData& data = pointers_[pointerId];
    data.pointerId = pointerId;
    data.button = button;
    data.position = screen;
    UpdateRaycast(data, screen);
    data.delta = {};
    data.Reset();
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    HandleEnterExit(data, hit);
    data.eligibleForClick = true;
    data.pressPosition = screen;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.dragging = false;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses still becomes the pressed object, otherwise
    // the release could never click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Pressing the same object three times in a row counts 1, 2, 3; another object, or none,
    // starts again at 1. lastPress comes from the previous PointerUp.
    data.clickCount = pressed && data.lastPress.Get() == pressed ? data.clickCount + 1 : 1;
    data.pointerPress = Handle<GameObject>(pressed);
    data.rawPointerPress = Handle<GameObject>(hit);
    // Only a candidate for now; PointerMove begins the drag once the pointer has gone far enough.
    data.pointerDrag = Handle<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data,
                                                                &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::PointerMove(Vector2 screen, int pointerId) {
    if (!isActiveAndEnabled()) return;
    Input::PointerMove(pointerId, screen);
    PointerEventData& data = pointers_[pointerId];
    data.pointerId = pointerId;
    UpdateRaycast(data, screen);
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        const Vector2 moved = screen - data.pressPosition;
        const float distance = std::sqrt(moved.x * moved.x + moved.y * moved.y);
        // Measured from the press position, so slow movement adds up. With a threshold of 10, an
        // offset of (6, 7) is about 9.2 and waits, while (6, 8) is exactly 10 and begins the drag.
        if (data.useDragThreshold && distance < pixelDragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
        // A drag of another object than the pressed one ends the press: no click follows.
        if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            // Cleared so that PointerUp does not send this object a second OnPointerUp.
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
    }
    // Read again, since the handlers above may have destroyed the dragged object.
    if (GameObject* still = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(still, data, &IDragHandler::OnDrag);
}

void EventSystem::PointerUp(Vector2 screen, int pointerId) {
    if (!isActiveAndEnabled()) return;
    Input::PointerUp(pointerId, screen);
    auto it = pointers_.find(pointerId);
    // A release for a pointer that never went down, moved or scrolled here reaches Input but no
    // object.
    if (it == pointers_.end()) return;
    PointerEventData& data = it->second;
    UpdateRaycast(data, screen);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* press = data.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Read again after OnPointerUp, whose handler may have destroyed the object. A click needs the
    // release to resolve to the same handler as the press; a drop is considered only when no click
    // is sent.
    GameObject* press = data.pointerPress.Get();
    if (press && press == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick);
    else if (data.dragging && data.pointerDrag.Alive())
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, data, &IDropHandler::OnDrop);
    // Comes after the drop, so the drop target hears first. The drag state is cleared only below,
    // so both handlers can still read it.
    if (data.dragging)
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    // Must be saved before pointerPress is reset, since the next PointerDown compares against it.
    // The record itself stays in the map to carry this over.
    data.lastPress = data.pointerPress;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    data.dragging = false;
}

void EventSystem::Scroll(Vector2 screen, Vector2 delta, int pointerId) {
    if (!isActiveAndEnabled()) return;
    PointerEventData& data = pointers_[pointerId];
    data.pointerId = pointerId;
    UpdateRaycast(data, screen);
    data.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy(data.pointerCurrentRaycast.gameObject.Get(), data, &IScrollHandler::OnScroll);
    // The amount belongs to this one call; clearing it keeps later events of the pointer from
    // showing it.
    data.scrollDelta = {};
}

// Selecting the current object again sends nothing, and null only deselects. OnDeselect sees the
// old object in the event data, and OnSelect runs once the new one is stored.
void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (selected_.Get() == selected) return;
    BaseEventData data;
    if (GameObject* old = selected_.Get()) {
        data.selectedObject = selected_;
        ExecuteEvents::Execute(old, data, &IDeselectHandler::OnDeselect);
    }
    selected_ = Handle<GameObject>(selected);
    data.selectedObject = selected_;
    if (selected) ExecuteEvents::Execute(selected, data, &ISelectHandler::OnSelect);
}

}  // namespace tovrane::engine
