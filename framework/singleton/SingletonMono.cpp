#include "framework/singleton/SingletonMono.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "framework/launch/FrameRoot.h"

namespace tovrane::detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (auto angle = name.find('<'); angle != std::string::npos) name.resize(angle);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void AttachToGroup(engine::GameObject* obj, const std::optional<std::string>& groupName) {
    engine::GameObject* root = FrameRoot::engineSingletonRoot.Get();
    // Made before the singleton root exists: it stays at the top level and is not moved later.
    if (!root) return;
    if (!groupName) {
        obj->SetParent(root, false);
        return;
    }
    engine::GameObject* group = nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->GetChild(i)->name() == *groupName) {
            group = root->GetChild(i);
            break;
        }
    }
    if (!group) {
        group = engine::GameObject::Create(*groupName);
        if (*groupName == FrameRoot::MonoManagerName) FrameRoot::monoManagerRoot = group;
        else if (*groupName == FrameRoot::DispatcherName) FrameRoot::dispatcherRoot = group;
        else if (*groupName == FrameRoot::LoaderName) FrameRoot::loaderRoot = group;
        group->SetParent(root, false);
    }
    obj->SetParent(group, false);
}

}  // namespace tovrane::detail
