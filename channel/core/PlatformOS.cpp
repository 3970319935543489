/*
 * Keeps the single platform-OS object, its cached type and its root game object in step. Init
 * tears down the previous start's state before it builds the new one, so it can run again after a
 * restart.
 */
#include "channel/core/PlatformOS.h"

#include "framework/launch/FrameRoot.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane::channel {

void PlatformOS::Init(std::shared_ptr<BasePlatformOS> os) {
    // A function-local static, so Dispose is registered with the reset registry on the first Init
    // only, however often Init runs.
    static const engine::RegisterReset reset("PlatformOS", &PlatformOS::Dispose);
    Dispose();
    LogUtil::Log("[PlatformOS]Init");
    // The old root goes at once, before the new one is created under the same name.
    if (auto* old = FrameRoot::platformOSRoot.Get()) engine::Object::DestroyImmediate(old);
    engine::GameObject* root = FrameRoot::CreateRoot(kRootName);
    FrameRoot::platformOSRoot = root;
    if (root != nullptr) root->AddComponent<PlatformOSCallBackApi>();
    current_ = os ? std::move(os) : std::make_shared<AndroidPlatformOS>();
    // Cached so that Type() still answers, with None, once Dispose has dropped the object.
    type_ = current_->Type();
}

void PlatformOS::Dispose() {
    current_.reset();
    type_ = PlatformOSType::None;
}

engine::GameObject* PlatformOS::Root() { return FrameRoot::platformOSRoot.Get(); }

}  // namespace tovrane::channel
