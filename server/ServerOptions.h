#pragma once
// What the command line sets. The clock is seconds since 1970 (UTC); tests drive their own.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace tovrane::server {

struct ServerOptions {
    std::uint16_t port = 0;  // 0: the system picks a free one
    std::filesystem::path dataDir = "tovrane-server-data";
    std::filesystem::path dbFile;  // empty: dataDir / players.sqlite
    // Both set: wss:// with this certificate chain and private key (PEM); neither: ws://.
    std::filesystem::path certFile;
    std::filesystem::path keyFile;

    // A login with `ver_code` below this is answered "MUST UPDATE" (0: never).
    std::int64_t minVerCode = 0;
    std::string updateVer;
    std::string updateUrl;
    // A re-login sooner than this many seconds after the player's last login is answered
    // "RELOGIN MUST DELAY" with the rest of the wait (0: never).
    std::int64_t reloginDelay = 0;

    // Sent as `game_settings_url` in every login answer when not empty (plain ws:// servers).
    std::string gameSettingsUrl;

    // `gifts_switch` of every player's `basic`: whether the cash-out windows open.
    bool giftsSwitch = true;

    // The phone-check code every "C2S_get_verify_code" gets (empty: six random digits each time).
    std::string verifyCode;

    // How often due timers are looked for, in seconds of real time (0: only when asked).
    double timerScanSeconds = 1.0;
    std::function<std::int64_t()> clock;

    std::filesystem::path DbPath() const { return dbFile.empty() ? dataDir / "players.sqlite" : dbFile; }
    bool Secure() const { return !certFile.empty() || !keyFile.empty(); }
};

}  // namespace tovrane::server
