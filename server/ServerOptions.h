#pragma once
// What the command line sets. The clock is seconds since 1970 (UTC); tests drive their own.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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
    // `IDP` of every player's `basic`: the chance in percent that an allowed interstitial shows.
    double interstitialPercent = 100;

    // The gift lists by country (empty: dataDir / gift_lists.json).
    std::filesystem::path giftListsFile;

    // The phone-check code every "C2S_get_verify_code" gets (empty: six random digits each time).
    std::string verifyCode;
    // Seconds before the same number may be sent a code again, and seconds a code stays valid.
    std::int64_t verifyCooldownSeconds = 60;
    std::int64_t verifyExpirySeconds = 300;

    // What one client may make the server hold: answers waiting for a client that does not read
    // (past it the connection is closed), and the size of what it stores.
    std::size_t maxSendQueueBytes = 8u << 20;
    std::size_t maxTimerDataBytes = 16u << 10;       // one timer's `data`, as JSON text
    std::size_t maxPreferenceBytes = 64u << 10;      // one preference value, as JSON text
    std::size_t maxPreferencesBytes = 1u << 20;      // all of a player's keys and values
    std::size_t maxProfileTextBytes = 4096;          // one personal text (nick, e-mail …)

    // How often due timers are looked for, in seconds of real time (0: only when asked).
    double timerScanSeconds = 1.0;
    std::function<std::int64_t()> clock;
    // Seconds added to the clock; the raffle's test switch moves it. Copies of the options share it.
    std::shared_ptr<std::atomic<std::int64_t>> clockShift = std::make_shared<std::atomic<std::int64_t>>(0);

    // The raffle: a pool fills up to this many tickets, then draws this many seconds later; the
    // draws' random order starts from this seed and the pool's number.
    std::int64_t raffleTarget = 100;
    std::int64_t raffleDelaySeconds = 3600;
    std::uint64_t raffleSeed = 20261231;
    // Answers "C2S_test_raffle_clock" (moves the clock, draws now) from loopback peers; off unless set.
    bool raffleTestSwitch = false;

    std::filesystem::path DbPath() const { return dbFile.empty() ? dataDir / "players.sqlite" : dbFile; }
    std::filesystem::path GiftListsPath() const { return giftListsFile.empty() ? dataDir / "gift_lists.json" : giftListsFile; }
    bool Secure() const { return !certFile.empty() || !keyFile.empty(); }
};

}  // namespace tovrane::server
