#pragma once
// Synthetic pointer input: pointer events raycast through every enabled raycaster, and handlers are
// looked up from the hit object up through its parents. Nothing reads a real device; tests and the
// executable feed pointer presses, moves and releases in screen pixels.
#include <map>
#include <type_traits>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"

namespace tovrane::engine {

class BaseRaycaster;

struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<BaseRaycaster> module;
    float distance = 0;
    int sortingOrder = 0;
    int index = 0;  // place in its raycaster's own answer
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool isValid() const { return gameObject.Alive() && module.Alive(); }
};

enum class InputButton { Left, Right, Middle };

// What every event carries: whether a handler used it up.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    Handle<GameObject> selectedObject;

private:
    bool used_ = false;
};

// A move of the selection (arrow keys, a pad).
class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector;
};

class PointerEventData : public BaseEventData {
public:
    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    Handle<GameObject> lastPress;
    Vector2 scrollDelta;
};

// Handler kinds a component takes by deriving from them.
struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
struct IUpdateSelectedHandler : virtual IEventSystemHandler {
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
struct ISubmitHandler : virtual IEventSystemHandler {
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
struct IMoveHandler : virtual IEventSystemHandler {
    virtual void OnMove(AxisEventData& eventData) = 0;
};

// A handler kind is its interface and entry point: `&IPointerClickHandler::OnPointerClick`.
class ExecuteEvents {
public:
    template <class H, class D = PointerEventData>
    using Function = void (H::*)(D&);

    // Whether the object holds an enabled component of that handler kind (on an active object).
    template <class H>
    static bool CanHandle(const GameObject* obj) {
        return !Handlers<H>(obj).empty();
    }
    // The object itself or its nearest ancestor that can handle the kind; none otherwise.
    template <class H>
    static GameObject* GetEventHandler(GameObject* obj) {
        for (GameObject* o = obj; o; o = o->parent())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }
    // Runs fn on every handler of the kind on target; true when there was one.
    template <class H, class D, class E>
        requires std::is_base_of_v<D, E>
    static bool Execute(GameObject* target, E& data, void (H::*fn)(D&)) {
        if (!target) return false;
        Handle<GameObject> keep(target);
        // Collected first: a handler may add or destroy components while the others run.
        std::vector<Handle<Component>> found;
        for (H* h : Handlers<H>(target)) found.emplace_back(dynamic_cast<Component*>(h));
        for (auto& c : found) {
            auto* comp = c.Get();
            if (!comp || !comp->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(comp)) (h->*fn)(data);
        }
        return !found.empty();
    }
    // Execute on the nearest object from root up that can handle the kind; answers that object.
    template <class H, class D, class E>
        requires std::is_base_of_v<D, E>
    static GameObject* ExecuteHierarchy(GameObject* root, E& data, void (H::*fn)(D&)) {
        GameObject* target = GetEventHandler<H>(root);
        if (target) Execute(target, data, fn);
        return target;
    }

private:
    template <class H>
    static std::vector<H*> Handlers(const GameObject* obj) {
        std::vector<H*> out;
        if (!obj || !obj->IsAlive() || !obj->activeInHierarchy()) return out;
        for (H* h : obj->GetComponents<H>()) {
            auto* c = dynamic_cast<Component*>(h);
            if (c && c->enabled()) out.push_back(h);
        }
        return out;
    }
};

// A source of hits under a pointer. Enabled raycasters on active objects take part.
class BaseRaycaster : public Component {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual Camera* eventCamera() const { return GetComponent<Camera>(); }
    virtual int sortOrderPriority() const { return 0; }
    virtual int renderOrderPriority() const { return 0; }

    static std::vector<BaseRaycaster*> GetRaycasters();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Hits 3-D colliders along the camera's ray through the pointer, nearest first.
class PhysicsRaycaster : public BaseRaycaster {
public:
    int eventMask = -1;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

protected:
    // The camera's ray through the pointer, its length and mask; false when the pointer is outside
    // the camera's viewport.
    bool PointerRay(const PointerEventData& eventData, Ray& ray, float& maxDistance, int& mask) const;
    RaycastResult MakeResult(GameObject* obj, const Ray& ray, float distance, const PointerEventData& data) const;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PhysicsRaycaster>(*this); }
};

// The 2-D world: 2-D colliders the ray passes through, the sprite drawn on top (highest sorting
// order) first, then the nearest.
class Physics2DRaycaster : public PhysicsRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Physics2DRaycaster>(*this); }
};

class EventSystem : public Component {
public:
    static constexpr float kDefaultDragThreshold = 10;

    // The most recently enabled event system still enabled; none otherwise.
    static EventSystem* current();

    float pixelDragThreshold = kDefaultDragThreshold;

    // Every enabled raycaster's hits, best first: camera depth (highest first), raycaster priorities,
    // sorting order (highest first), distance (nearest first), then each raycaster's own order.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    bool IsPointerOverGameObject(int pointerId = 0) const;

    // Synthetic pointer input in screen pixels (origin bottom left).
    void PointerDown(Vector2 screen, int pointerId = 0, InputButton button = InputButton::Left);
    void PointerMove(Vector2 screen, int pointerId = 0);
    void PointerUp(Vector2 screen, int pointerId = 0);
    // A scroll over whatever lies under the screen point.
    void Scroll(Vector2 screen, Vector2 delta, int pointerId = 0);
    // Deselects the old object and selects the new one (none clears the selection).
    void SetSelectedGameObject(GameObject* selected);
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // The live state of a pointer; none for a pointer never seen.
    PointerEventData* GetPointerData(int pointerId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateRaycast(PointerEventData& data, Vector2 screen);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

    std::map<int, PointerEventData> pointers_;
    Handle<GameObject> selected_;
};

}  // namespace tovrane::engine
