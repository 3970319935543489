#include "framework/object/pool/SceneObjectPool.h"

#include <utility>

#include "framework/log/LogUtil.h"
#include "framework/object/ObjectUtil.h"

namespace tovrane {

void SceneObjectPool::Init(engine::GameObject* templateObject, engine::Transform* releaseRoot,
                           engine::Transform* getRoot) {
    objects_.clear();
    countAll_ = 0;
    countInactive_ = 0;
    template_ = templateObject;
    roots_.Set(templateObject, releaseRoot, getRoot);
}

void SceneObjectPool::Init(const TemplateLoader& loader, std::string_view assetPath,
                           engine::Transform* releaseRoot, engine::Transform* getRoot) {
    engine::GameObject* templateObject = loader ? loader(assetPath) : nullptr;
    if (templateObject == nullptr) LogUtil::LogErrorFormat("[SceneObjectPool]Init: no template at {0}", assetPath);
    Init(templateObject, releaseRoot, getRoot);
}

void SceneObjectPool::SetCallbacks(Callback onCreate, Callback onGet, Callback onRelease) {
    onCreate_ = std::move(onCreate);
    onGet_ = std::move(onGet);
    onRelease_ = std::move(onRelease);
}

engine::GameObject* SceneObjectPool::Get() {
    engine::GameObject* obj = nullptr;
    for (int i = static_cast<int>(objects_.size()) - 1; i >= 0; --i) {
        engine::GameObject* candidate = objects_[i].object.Get();
        if (!candidate) {
            Drop(i);
            continue;
        }
        if (candidate->activeSelf()) continue;
        if (objects_[i].released) --countInactive_;
        objects_[i].released = false;
        obj = candidate;
        break;
    }
    if (!obj) {
        engine::GameObject* source = template_.Get();
        if (!source) {
            PoolRoots::LogNoTemplate("SceneObjectPool");
            return nullptr;
        }
        obj = ObjectUtil::Clone(source);
        objects_.push_back({obj, false});
        ++countAll_;
        if (onCreate_) onCreate_(obj);
    }
    roots_.MoveToTaken(obj);
    if (onGet_) onGet_(obj);
    obj->SetActive(true);
    return obj;
}

void SceneObjectPool::Release(engine::GameObject* obj) {
    int index = IndexOf(obj);
    if (index >= 0) ReleaseAt(index);
}

bool SceneObjectPool::Contains(const engine::GameObject* obj) const { return IndexOf(obj) >= 0; }

void SceneObjectPool::ReleaseAll() {
    for (int i = static_cast<int>(objects_.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(objects_.size())) continue;  // a release callback shrank the list
        engine::GameObject* obj = objects_[i].object.Get();
        if (!obj)
            Drop(i);
        else if (obj->activeSelf() || !objects_[i].released)
            ReleaseAt(i);
    }
}

void SceneObjectPool::Clear() {
    // Copied out first: a destroy notice may call back into the pool.
    std::vector<Entry> tracked = std::move(objects_);
    objects_.clear();
    countAll_ = 0;
    countInactive_ = 0;
    for (auto it = tracked.rbegin(); it != tracked.rend(); ++it) ObjectUtil::DestroySafe(it->object.Get());
}

int SceneObjectPool::IndexOf(const engine::GameObject* obj) const {
    if (!obj) return -1;
    for (int i = 0; i < static_cast<int>(objects_.size()); ++i)
        if (objects_[i].object.Get() == obj) return i;
    return -1;
}

void SceneObjectPool::Drop(int index) {
    // A free object destroyed elsewhere leaves the free count too, or countActive would go wrong.
    if (objects_[index].released) --countInactive_;
    objects_.erase(objects_.begin() + index);
    --countAll_;
}

void SceneObjectPool::ReleaseAt(int index) {
    // Bookkeeping first: the disable notices of the object's components may call into the pool.
    engine::GameObject* obj = objects_[index].object.Get();
    bool first = !objects_[index].released;
    if (first) {
        objects_[index].released = true;
        ++countInactive_;
    }
    roots_.MoveToReleased(obj);
    obj->SetActive(false);
    if (first && onRelease_) onRelease_(obj);
}

}  // namespace tovrane
