#pragma once
// Component singletons: each lives on a scene object of its own, named after its class (or its
// static SingletonObjectName()) and hung under its group object below "[EngineSingleton]".
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/singleton/IMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane {

namespace detail {
// The class name without namespace or template arguments ("TimerMgr").
std::string ShortTypeName(const std::type_info& type);
// Puts obj under the singleton root, in the named group object when there is one.
void AttachToGroup(engine::GameObject* obj, const std::optional<std::string>& groupName);
}  // namespace detail

template <class T>
class SingletonMono : public engine::Component {
public:
    static T* Instance() {
        if (T* live = instance_.Get()) return live;
        // Once the application has begun to quit, no component singleton is made, of any type.
        if (engine::Application::isQuitting()) return nullptr;
        CreateInstance();
        return instance_.Get();
    }
    static bool HasInstance() { return instance_.Alive(); }
    // Of the whole application, not of T: a new engine starts with it cleared.
    static bool ApplicationIsQuitting() { return engine::Application::isQuitting(); }

    virtual std::optional<std::string> GroupName() const { return std::nullopt; }
    virtual void OnInstanceCreated() {}
    // Forgets the instance; the scene object stays until its owner destroys it.
    virtual void Dispose() { instance_.Reset(); }

protected:
    void OnApplicationQuit() override {
        if (T* live = instance_.Get()) engine::Object::Destroy(live->gameObject());
    }
    // Whichever component of T goes, the shared reference is dropped.
    void OnDestroy() override { instance_.Reset(); }

private:
    static void CreateInstance() {
        std::string name;
        if constexpr (requires { T::SingletonObjectName(); }) name = T::SingletonObjectName();
        else name = detail::ShortTypeName(typeid(T));
        auto* obj = engine::GameObject::Create(std::move(name));
        T* component = obj->AddComponent<T>();
        instance_ = engine::Handle<T>(component);
        if (!component) return;
        // The scene object belongs to the engine; a reset only forgets the instance.
        engine::ResetRegistry::AddFor<T>([] { instance_.Reset(); });
        detail::AttachToGroup(obj, component->GroupName());
        component->OnInstanceCreated();
    }

    static inline engine::Handle<T> instance_;
};

// A component manager: a component singleton in "[MonoManager]" with the manager contract.
template <class T>
class BaseMonoMgr : public SingletonMono<T>, public ManagerFlags {
public:
    std::optional<std::string> GroupName() const override { return std::string("[MonoManager]"); }
    void OnInstanceCreated() override {
        SingletonMono<T>::OnInstanceCreated();
        ClearDisposed();
    }
    void Dispose() override { SingletonMono<T>::Dispose(); }
};

// Never made by itself: the component registers itself when it is created.
template <class T>
class SingletonMonoSimple : public engine::Component {
public:
    static T* Instance() { return instance_.Get(); }

protected:
    void Awake() override { instance_ = engine::Handle<T>(static_cast<T*>(this)); }
    void OnDestroy() override { instance_.Reset(); }

private:
    static inline engine::Handle<T> instance_;
};

}  // namespace tovrane
