#pragma once
// The record a WrappedObjectPool keeps per scene object, told of its own lifecycle.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace tovrane {

template <class T>
class WrappedObjectPool;

class IPoolItem {
public:
    virtual ~IPoolItem() = default;
    virtual void NotifyCreate() = 0;
    virtual void NotifyDestroy() = 0;
    virtual void NotifyGet() = 0;
    virtual void NotifyRelease() = 0;
};

class PoolItem : public IPoolItem {
public:
    void NotifyCreate() override { OnCreated(); }
    void NotifyDestroy() override { OnDestroyed(); }
    void NotifyGet() override {
        inUse_ = true;
        OnTaken();
    }
    void NotifyRelease() override {
        inUse_ = false;
        OnReleased();
    }

    // Null once the scene object is destroyed.
    engine::GameObject* sceneObject() const { return sceneObject_.Get(); }
    bool inUse() const { return inUse_; }

protected:
    virtual void OnCreated() {}
    virtual void OnDestroyed() {}
    virtual void OnTaken() {}
    virtual void OnReleased() {}

private:
    template <class T>
    friend class WrappedObjectPool;

    engine::Handle<engine::GameObject> sceneObject_;
    bool inUse_ = false;
};

}  // namespace tovrane
