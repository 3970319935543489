#include "framework/object/pool/PoolRoots.h"

#include <string>

#include "framework/log/LogUtil.h"
#include "framework/object/HierarchyUtil.h"

namespace tovrane {

namespace {
engine::GameObject* OwnerOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }
}  // namespace

void PoolRoots::Set(const engine::GameObject* templateObject, engine::Transform* releaseRoot,
                    engine::Transform* getRoot) {
    defaultParent_ = HierarchyUtil::IsNull(templateObject) ? nullptr : templateObject->parent();
    releaseRoot_ = OwnerOf(releaseRoot);
    getRoot_ = OwnerOf(getRoot);
}

void PoolRoots::MoveToTaken(engine::GameObject* obj) const {
    if (auto* root = getRoot_.Get())
        HierarchyUtil::SetParent(obj, root, false);
    else if (auto* parent = defaultParent_.Get())
        HierarchyUtil::SetParent(obj, parent, false);
}

void PoolRoots::MoveToReleased(engine::GameObject* obj) const {
    if (auto* root = releaseRoot_.Get()) HierarchyUtil::SetParent(obj, root, false);
}

void PoolRoots::LogNoTemplate(const char* classTag) {
    LogUtil::LogError(std::string("[") + classTag + "]Get: no template to clone");
}

}  // namespace tovrane
