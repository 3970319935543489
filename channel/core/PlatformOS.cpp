#include "channel/core/PlatformOS.h"

#include "framework/launch/FrameRoot.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/GameObject.h"

namespace tovrane::channel {

void PlatformOS::Init() {
    LogUtil::Log("[PlatformOS]Init");
    if (auto* old = FrameRoot::platformOSRoot.Get()) engine::Object::DestroyImmediate(old);
    FrameRoot::platformOSRoot = FrameRoot::CreateRoot(kRootName);
}

engine::GameObject* PlatformOS::Root() { return FrameRoot::platformOSRoot.Get(); }

}  // namespace tovrane::channel
