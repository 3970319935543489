/*
 * Keeps a single scene object under the frame root, reached through a handle shared in FrameRoot,
 * and hangs other objects beneath it.
 */
#include "services/ui/WorldSpaceMgr.h"

#include <string>

#include "framework/launch/FrameRoot.h"
#include "framework/object/HierarchyUtil.h"
#include "framework/object/ObjectUtil.h"

namespace tovrane {

void WorldSpaceMgr::Init() {
    BaseMonoMgr::Init();
    // Asks whether the object is alive, not whether Init has run, so a root destroyed elsewhere is
    // made again.
    if (FrameRoot::worldSpaceRoot.Alive()) return;
    auto* root = engine::GameObject::Create(std::string(FrameRoot::WorldSpaceName));
    FrameRoot::worldSpaceRoot = root;
    HierarchyUtil::SetParent(root, FrameRoot::frameRoot.Get(), false);
}

void WorldSpaceMgr::In(engine::GameObject* obj) {
    if (auto* root = FrameRoot::worldSpaceRoot.Get(); root && obj) HierarchyUtil::SetParent(obj, root, false);
}

engine::GameObject* WorldSpaceMgr::worldSpaceRoot() const { return FrameRoot::worldSpaceRoot.Get(); }

void WorldSpaceMgr::OnDestroy() {
    BaseMonoMgr::OnDestroy();
    ObjectUtil::DestroySafe(FrameRoot::worldSpaceRoot.Get());
    FrameRoot::worldSpaceRoot.Reset();
}

}  // namespace tovrane
