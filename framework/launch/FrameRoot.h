#pragma once
// The named root scene objects every manager hangs its objects under. A slot is empty until its
// creator runs; holders see a destroyed root as empty.
#include <string_view>

#include "platform/engine/GameObject.h"

namespace tovrane {

struct FrameworkVersion {
    static constexpr std::string_view Version = "v1.0.1";
    static constexpr std::string_view Date = "2021/6/21";
    static constexpr std::string_view Engine = "Engine 2019.2.7f2";
};

struct FrameRoot {
    using Slot = engine::Handle<engine::GameObject>;

    static constexpr std::string_view FrameRootName = "[VexlorFrame]_v1.0.1_2021/6/21";
    static constexpr std::string_view LauncherName = "[Launcher]";
    static constexpr std::string_view EventSystemName = "[EngineEventSystem]";
    static constexpr std::string_view ApplicationName = "[Application]";
    static constexpr std::string_view PlatformOSName = "[PlatformOS]";
    static constexpr std::string_view ChannelName = "[Channel]";
    static constexpr std::string_view EngineSingletonName = "[EngineSingleton]";
    static constexpr std::string_view MonoManagerName = "[MonoManager]";
    static constexpr std::string_view DispatcherName = "[Dispatcher]";
    static constexpr std::string_view LoaderName = "[Loader]";
    static constexpr std::string_view SingletonName = "[Singleton]";
    static constexpr std::string_view WorldSpaceName = "[WorldSpace]";
    static constexpr std::string_view CameraName = "[Camera]";
    static constexpr std::string_view UIName = "[UI]";
    static constexpr std::string_view UICacheName = "[UICache]";
    static constexpr std::string_view GamePlayName = "[GamePlay]";
    // The roots the tween and delayed-invoke libraries make for themselves.
    static constexpr std::string_view TweenRootName = "[Tween]";
    static constexpr std::string_view DelayedInvokeRootName = "[DelayedInvoke]";
    static constexpr std::string_view CloneSuffix = "(Clone)";

    static inline Slot frameRoot;
    static inline Slot launcherRoot;
    static inline Slot eventSystemRoot;
    static inline Slot applicationRoot;
    static inline Slot platformOSRoot;
    static inline Slot channelRoot;
    static inline Slot engineSingletonRoot;
    static inline Slot monoManagerRoot;
    static inline Slot dispatcherRoot;
    static inline Slot loaderRoot;
    static inline Slot singletonRoot;
    static inline Slot worldSpaceRoot;
    static inline Slot cameraRoot;
    static inline Slot uiRoot;
    static inline Slot uiCacheRoot;
    static inline Slot gamePlayRoot;

    // Makes a root named `name` under the frame root (top level when there is none yet).
    static engine::GameObject* CreateRoot(std::string_view name);
};

}  // namespace tovrane
