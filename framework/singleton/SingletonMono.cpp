/*
 * Names component singletons and hangs their scene objects under the singleton root, either
 * directly or inside a group object that is made on first use and shared afterwards.
 */
#include "framework/singleton/SingletonMono.h"

#include "framework/launch/FrameRoot.h"
#include "platform/engine/ListenerHolders.h"

namespace tovrane::detail {

std::string ShortTypeName(const std::type_info& type) { return engine::ListenerHolders::ShortTypeName(type); }

void AttachToGroup(engine::GameObject* obj, const std::optional<std::string>& groupName) {
    engine::GameObject* root = FrameRoot::engineSingletonRoot.Get();
    // Made before the singleton root exists: it stays at the top level and is not moved later.
    if (!root) return;
    if (!groupName) {
        obj->SetParent(root, false);
        return;
    }
    engine::GameObject* group = nullptr;
    // Only direct children are searched, and the first one with the name wins.
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->GetChild(i)->name() == *groupName) {
            group = root->GetChild(i);
            break;
        }
    }
    if (!group) {
        group = engine::GameObject::Create(*groupName);
        // Three known groups are also recorded in FrameRoot when made here; any other name gets a
        // group without a record.
        if (*groupName == FrameRoot::MonoManagerName) FrameRoot::monoManagerRoot = group;
        else if (*groupName == FrameRoot::DispatcherName) FrameRoot::dispatcherRoot = group;
        else if (*groupName == FrameRoot::LoaderName) FrameRoot::loaderRoot = group;
        group->SetParent(root, false);
    }
    obj->SetParent(group, false);
}

}  // namespace tovrane::detail
