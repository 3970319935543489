/*
 * Helpers for parenting, layers, child removal and name paths in the object tree. The methods that
 * change objects first test them with IsNull, which also rejects destroyed ones, and then do
 * nothing.
 */
#include "framework/object/HierarchyUtil.h"

#include "platform/engine/LayerMask.h"

namespace tovrane {

using engine::GameObject;

void HierarchyUtil::SetParent(GameObject* obj, GameObject* parent, bool worldPositionStays) {
    if (IsNull(obj) || IsNull(parent)) return;
    obj->SetParent(parent, worldPositionStays);
}

void HierarchyUtil::SetParent(GameObject* obj, engine::Transform* parent, bool worldPositionStays) {
    SetParent(obj, parent ? parent->gameObject() : nullptr, worldPositionStays);
}

// The name is looked up once here, and the recursion passes the number down.
void HierarchyUtil::SetLayerDeep(GameObject* obj, std::string_view layerName) {
    SetLayerDeep(obj, engine::LayerMask::NameToLayer(layerName));
}

void HierarchyUtil::SetLayerDeep(GameObject* obj, int layer) {
    if (IsNull(obj)) return;
    obj->SetLayer(layer);
    // An inactive child is skipped together with its whole subtree.
    for (int i = 0; i < obj->childCount(); ++i)
        if (GameObject* child = obj->GetChild(i); child->activeInHierarchy()) SetLayerDeep(child, layer);
}

void HierarchyUtil::DestroyChildren(GameObject* obj) {
    if (IsNull(obj)) return;
    for (GameObject* child : obj->children()) engine::Object::Destroy(child);
}

std::string HierarchyUtil::FullPath(const GameObject* obj) {
    if (!obj) return {};
    std::string path = obj->name();
    for (const GameObject* p = obj->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::string HierarchyUtil::RelativePath(const GameObject* root, const GameObject* obj) {
    if (!root || !obj || root == obj) return {};
    // The closing slash makes the prefix end at a whole name: root "UI/Top" matches "UI/Top/Bar"
    // and gives "Bar", but does not match "UI/Topmost".
    std::string rootPath = FullPath(root) + "/";
    std::string objPath = FullPath(obj);
    if (objPath.rfind(rootPath, 0) != 0) return {};
    return objPath.substr(rootPath.size());
}

}  // namespace tovrane
