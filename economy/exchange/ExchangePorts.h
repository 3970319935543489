#pragma once
// What the cash-out utilities ask of parts beside or above them: whether the VIP subscription is
// active (the shop), the build type and the device language (the channel). The base answers the
// defaults (not VIP, the configured build type, the channel hook's language); start-up installs
// its own (not owned: it outlives its use); installing none puts the defaults back.
#include <cstdint>
#include <string>

namespace tovrane {

class ExchangePorts {
public:
    // The channel's build types.
    enum class BuildType : std::int32_t { Debug = 1, DebugFormal = 2, Release = 3, All = 4 };

    virtual ~ExchangePorts() = default;
    virtual bool IsVipActive() const { return false; }
    virtual BuildType GetBuildType() const;
    // A code such as "en_US" or "@in"; the empty text when there is none.
    virtual std::string DeviceLanguage() const;

    static const ExchangePorts& Get();
    static void Install(const ExchangePorts* ports);
};

}  // namespace tovrane
