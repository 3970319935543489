#pragma once
// Behaviour attached to a scene object. Notices, in order: Awake (inside AddComponent), OnEnable,
// Start (before the first update of any kind), FixedUpdate / Update / LateUpdate each frame while
// enabled on an active object, OnDisable, OnDestroy. Application notices go to every enabled
// component on an active object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace tovrane::engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait, then from the frame loop. Refused (logged) on an
    // inactive object. Routines end when this component is destroyed or its object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

protected:
    Component() = default;
    // For Clone(): a copy keeps the enabled flag and the subclass's own fields, nothing of the
    // original's place in the scene.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions take the component out of that frame list, so only overrides cost a call
    // (an override must therefore not call the base version).
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}

    // A copy for Instantiate: `return std::make_unique<Me>(*this);`. Null (the default) means the
    // clone gets a fresh default-constructed component instead.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

private:
    friend class Engine;
    friend class GameObject;
    using MakeFresh = std::unique_ptr<Component> (*)();

    GameObject* gameObject_ = nullptr;
    MakeFresh makeFresh_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;         // OnEnable delivered and not yet undone
    bool queuedStart_ = false;
    bool destroying_ = false;
    unsigned char noHook_ = 0;  // frame lists whose base hook ran, i.e. not overridden
    int slot_[3] = {-1, -1, -1};
    int routineCount_ = 0;
};

}  // namespace tovrane::engine

#include "platform/engine/GameObject.h"
