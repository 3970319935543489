#pragma once
// The platform-OS holder: its "[PlatformOS]" root object, made once per start before the channel.
namespace tovrane::engine {
class GameObject;
}

namespace tovrane::channel {

class PlatformOS {
public:
    static void Init();
    static engine::GameObject* Root();

    static constexpr const char* kRootName = "[PlatformOS]";
};

}  // namespace tovrane::channel
