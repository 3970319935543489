#pragma once
// The game settings (the client configuration document) that the server sends inside the login
// reply to clients on secure addresses: which one the client holds, and storing a new one.
// The reply is outside input: its hash becomes a file name only when it is hexadecimal, the
// stream is inflated up to a cap, and the settings in use are replaced only once the new ones are
// safely on disk.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "net/protocol/ProtoRecords.h"

namespace tovrane {

class LoginWssConfig {
public:
    // A settings document is a few megabytes at most; far beyond is damage or an attack.
    static constexpr std::size_t kMaxSettingsBytes = std::size_t{32} << 20;
    // The packaged settings' stamp that means "none packaged".
    static constexpr std::string_view kNoInternalVersion = "00000000000000";

    // The request's game_settings_info.hash from the settings held, and the app settings naming them.
    static void FillGameSettingsHash(C2S_reg_login_data& request);
    // Stores the reply's settings when it carries new ones, then runs `continuation` (always).
    static void OnLoginGameSettings(const S2C_reg_login& reply, const std::function<void()>& continuation);

    // "Data/Config/WssConfig/W<hash>.bytes", or none when the hash is not hexadecimal.
    static std::optional<std::string> SettingsPath(const std::string& hash);

private:
    static void UseSettings(const std::string& hash);
    static bool StoreSettings(const GameSettingsInfo& info);
};

}  // namespace tovrane
