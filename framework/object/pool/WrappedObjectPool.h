#pragma once
// Like SceneObjectPool, for scene objects held by a PoolItem record: an item is free while its
// inUse flag is clear, and the item itself is told when it is created, taken, released and
// destroyed. Items are shared with their holders, so one released too early stays valid for whoever
// kept it. Main thread only.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/object/ObjectUtil.h"
#include "framework/object/pool/PoolItem.h"
#include "framework/object/pool/PoolRoots.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

template <class T>
class WrappedObjectPool {
    static_assert(std::is_base_of_v<PoolItem, T>, "WrappedObjectPool needs a PoolItem type");
    static_assert(std::is_default_constructible_v<T>, "WrappedObjectPool makes its items itself");

public:
    using ItemPtr = std::shared_ptr<T>;

    // A component stands for its scene object.
    WrappedObjectPool(engine::Component* templateComponent, engine::Transform* releaseRoot,
                      engine::Transform* getRoot)
        : WrappedObjectPool(templateComponent ? templateComponent->gameObject() : nullptr, releaseRoot, getRoot) {}
    WrappedObjectPool(engine::GameObject* templateObject, engine::Transform* releaseRoot,
                      engine::Transform* getRoot)
        : template_(templateObject) {
        roots_.Set(templateObject, releaseRoot, getRoot);
    }
    WrappedObjectPool(const WrappedObjectPool&) = delete;
    WrappedObjectPool& operator=(const WrappedObjectPool&) = delete;

    // The free item nearest the end of the list, else a new one; null (logged) without a template.
    ItemPtr Get() {
        ItemPtr item;
        for (int i = static_cast<int>(objects_.size()) - 1; i >= 0; --i) {
            if (IsGone(objects_[i])) {
                DropGone(i);
                continue;
            }
            if (objects_[i]->inUse()) continue;
            item = objects_[i];
            --countInactive_;
            break;
        }
        if (!item) {
            engine::GameObject* source = template_.Get();
            if (!source) {
                PoolRoots::LogNoTemplate("WrappedObjectPool");
                return nullptr;
            }
            item = std::make_shared<T>();
            item->sceneObject_ = ObjectUtil::Clone(source);
            objects_.push_back(item);
            ++countAll_;
            item->NotifyCreate();
        }
        engine::GameObject* obj = item->sceneObject();
        roots_.MoveToTaken(obj);
        item->NotifyGet();
        if (obj) obj->SetActive(true);
        return item;
    }

    // Items the pool did not make, and items already free, are ignored.
    void Release(const ItemPtr& item) { Release(item.get()); }
    void Release(T* item) {
        int index = IndexOf(item);
        if (index < 0 || !item->inUse()) return;
        ReleaseItem(objects_[index]);
    }
    bool Contains(const T* item) const { return IndexOf(item) >= 0; }
    bool Contains(const ItemPtr& item) const { return Contains(item.get()); }

    void ReleaseAll() {
        for (int i = static_cast<int>(objects_.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(objects_.size())) continue;  // a hook shrank the list
            if (IsGone(objects_[i]))
                DropGone(i);
            else if (objects_[i]->inUse())
                ReleaseItem(objects_[i]);
        }
    }

    void DestroyFree() {
        for (int i = static_cast<int>(objects_.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(objects_.size())) continue;
            if (IsGone(objects_[i]))
                DropGone(i);
            else if (!objects_[i]->inUse())
                DestroyAt(i);
        }
    }

    void Clear() {
        for (int i = static_cast<int>(objects_.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<int>(objects_.size())) continue;
            if (IsGone(objects_[i]))
                DropGone(i);
            else
                DestroyAt(i);
        }
        objects_.clear();
        countAll_ = 0;
        countInactive_ = 0;
    }

    // Clears and lets go of the template; a later Get makes nothing.
    void Dispose() {
        Clear();
        objects_.shrink_to_fit();
        template_.Reset();
    }

    engine::GameObject* templateObject() const { return template_.Get(); }
    const PoolRoots& roots() const { return roots_; }
    int countAll() const { return countAll_; }
    int countInactive() const { return countInactive_; }
    int countActive() const { return countAll_ - countInactive_; }

private:
    // An item whose scene object was destroyed behind the pool's back counts as an empty entry:
    // handing it out would give the holder nothing to show.
    static bool IsGone(const ItemPtr& item) { return !item || !item->sceneObject(); }

    int IndexOf(const T* item) const {
        if (!item) return -1;
        for (int i = 0; i < static_cast<int>(objects_.size()); ++i)
            if (objects_[i].get() == item) return i;
        return -1;
    }

    void ReleaseItem(ItemPtr item) {  // by value: the disable notices may reshape the list
        engine::GameObject* obj = item->sceneObject();
        roots_.MoveToReleased(obj);
        obj->SetActive(false);
        ++countInactive_;
        item->NotifyRelease();
    }

    void Forget(int index) {
        ItemPtr item = std::move(objects_[index]);
        objects_.erase(objects_.begin() + index);
        --countAll_;
        if (item && !item->inUse()) --countInactive_;
    }

    void DropGone(int index) {
        ItemPtr item = objects_[index];
        Forget(index);
        if (item) item->NotifyDestroy();
    }

    void DestroyAt(int index) {
        ItemPtr item = objects_[index];
        Forget(index);
        ObjectUtil::DestroySafe(item->sceneObject());
        item->NotifyDestroy();
    }

    PoolRoots roots_;
    std::vector<ItemPtr> objects_;
    engine::Handle<engine::GameObject> template_;
    int countAll_ = 0;
    int countInactive_ = 0;
};

}  // namespace tovrane
