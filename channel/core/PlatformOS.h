#pragma once
// The platform-OS holder: which operating system the build targets, and its "[PlatformOS]" root
// object (with its receiver), made once per start before the channel.
#include <cstdint>
#include <memory>

#include "channel/core/ISDK.h"
#include "platform/engine/Component.h"

namespace tovrane::engine {
class GameObject;
}

namespace tovrane::channel {

enum class PlatformOSType : std::int32_t { None = 0, Window = 1, Android = 2, iOS = 3 };

class BasePlatformOS : public ISDK {
public:
    virtual PlatformOSType Type() const { return PlatformOSType::None; }
};

class WindowsPlatformOS : public BasePlatformOS {
public:
    PlatformOSType Type() const override { return PlatformOSType::Window; }
};

class AndroidPlatformOS : public BasePlatformOS {
public:
    PlatformOSType Type() const override { return PlatformOSType::Android; }
};

class iOSPlatformOS : public BasePlatformOS {
public:
    PlatformOSType Type() const override { return PlatformOSType::iOS; }
};

// The platform side answers nothing to the game yet; the component marks the root as a receiver.
class PlatformOSCallBackApi : public engine::Component {};

class PlatformOS {
public:
    static void PreInit() {}
    // Null picks the Android default.
    static void Init(std::shared_ptr<BasePlatformOS> os = nullptr);
    static void Dispose();
    static BasePlatformOS* Current() { return current_.get(); }
    static PlatformOSType Type() { return type_; }
    static engine::GameObject* Root();

    static constexpr const char* kRootName = "[PlatformOS]";

private:
    static inline std::shared_ptr<BasePlatformOS> current_;
    static inline PlatformOSType type_ = PlatformOSType::None;
};

}  // namespace tovrane::channel
