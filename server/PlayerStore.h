#pragma once
// The server's players in one SQLite file: identity, login counts, balances, profile, preference
// values and server-kept timers. Every statement is prepared with bound values; the only names put
// into SQL text come from fixed tables in the source. Callers wrap each message in one
// transaction (Begin / Commit, Rollback on any failure), so a message is stored whole or not at
// all. A failing statement throws StoreError.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tovrane::server {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Player {
    std::string uid;
    std::string device;
    std::string inviteCode;
    std::int64_t regTime = 0;
    std::int64_t lastLoginTime = 0;
    std::int64_t lastLogoutTime = 0;
    std::int64_t loginCount = 0;
    std::int64_t loginDays = 0;
    std::int64_t lastLoginDay = 0;  // whole UTC days since 1970
    double usd = 0;
    std::int64_t credit = 0;
    double pp = 0;
    double gp = 0;
    double aws = 0;
    bool giftsSwitch = false;
    double idp = 0;
    std::int64_t dataVer = 0;
};

// The profile strings; absent ones were never set.
struct Profile {
    std::map<std::string, std::string> texts;
    std::int64_t invited = 0;
    std::int64_t redeemCount = 0;
};

struct StoredTimer {
    std::string id;
    std::int64_t timeout = 0;
    std::int64_t startTime = 0;
    std::string dataJson;  // the callback record as JSON text
};

// A local notification the player asked for, by its kind.
struct StoredPush {
    std::string type;
    std::string content;
    std::optional<std::string> title;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t interval = 0;
};

// One cash-out the server accepted: what was redeemed, to which account.
struct RedeemOrder {
    std::string kind;  // "PP", "GP", "AWS", "gift" or "invite"
    std::int64_t itemId = 0;
    double amount = 0;
    std::string account;
    std::string country;
    std::int64_t time = 0;
};

// The raffle: the open pool (`revealTime` 0 while it fills), one player's tickets and purchases
// in a pool, one player's raffle state, and one past draw with its first-place winner.
struct RafflePool {
    std::int64_t no = 0;
    std::int64_t revealTime = 0;
};

struct RaffleEntry {
    std::string uid;
    std::int64_t tickets = 0;
    std::int64_t buy[3] = {0, 0, 0};
};

struct RafflePlayer {
    std::int64_t freeDay = -1;  // server day (UTC days since 1970) of the last free ticket
    std::int64_t adDay = -1;    // server day that `adUsed` counts
    std::int64_t adUsed = 0;
    std::int64_t lastAdBuyTime = 0;
    std::int64_t rank = 0;
    std::int64_t lastReward = 0;
    std::int64_t rewardType = 0;
    std::int64_t credit = 0;
    std::int64_t usds = 0;
};

struct RaffleDraw {
    std::int64_t no = 0;
    std::string uid;
    std::string name;
    std::string icon;
    std::string country;
    std::int64_t revealedTime = 0;
    std::int64_t ticket = 0;
    std::int64_t price = 0;
};

class PlayerStore {
public:
    static constexpr std::string_view kFileName = "players.sqlite";
    // The profile's text fields, in the order the protocol lists them.
    static const std::vector<std::string>& ProfileTextFields();
    // The card currencies of `SPEC_COIN`.
    static const std::vector<std::string>& SpecCoinTypes();

    PlayerStore() = default;
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    // Opens or creates the file (its folder too). A file that is not a store of ours, or fails
    // its integrity check, is left as it is and the open fails with the reason in `why`.
    bool Open(const std::filesystem::path& file, std::string& why);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    void Begin();
    void Commit();
    void Rollback();  // never throws; harmless without an open transaction

    std::optional<Player> FindByUid(std::string_view uid);
    std::optional<Player> FindByDevice(std::string_view device);
    // A new player for that device, with a fresh uid and invite code.
    Player Create(std::string_view device, std::int64_t now);
    void SaveLogin(const Player& player);
    void SetLogout(std::string_view uid, std::int64_t now);

    void SetUsd(std::string_view uid, double value);
    void SetCredit(std::string_view uid, std::int64_t value);
    void SetSpecCoin(std::string_view uid, std::string_view type, double value);  // type of SpecCoinTypes

    Profile GetProfile(std::string_view uid);
    void SetProfileText(std::string_view uid, std::string_view field, std::string_view value);  // of ProfileTextFields

    // Preference values as JSON texts by key; data_ver is kept with the player.
    std::map<std::string, std::string> GetPreferences(std::string_view uid);
    void PutPreference(std::string_view uid, std::string_view key, std::string_view json);
    void SetDataVer(std::string_view uid, std::int64_t dataVer);
    // Bytes of the player's stored keys and values together.
    std::int64_t PreferencesSize(std::string_view uid);

    // The player's game record as one JSON text; none before its first upload.
    std::optional<std::string> GetGameData(std::string_view uid);
    void PutGameData(std::string_view uid, std::string_view json);

    std::vector<StoredTimer> Timers(std::string_view uid);
    std::optional<StoredTimer> FindTimer(std::string_view uid, std::string_view id);
    void PutTimer(std::string_view uid, const StoredTimer& timer);
    bool DeleteTimer(std::string_view uid, std::string_view id);
    std::int64_t TimerCount(std::string_view uid);

    // Notifications by kind: a second request of a kind replaces the first.
    std::vector<StoredPush> Pushes(std::string_view uid);
    void PutPush(std::string_view uid, const StoredPush& push);
    bool DeletePush(std::string_view uid, std::string_view type);
    std::int64_t PushCount(std::string_view uid);

    // The install referrer, kept as first reported; false when one was already kept.
    std::optional<std::string> Referrer(std::string_view uid);
    bool SetReferrerOnce(std::string_view uid, std::string_view referrer, std::int64_t now);
    // Balance changes applied under their own ids, so a change sent twice counts once.
    bool IsChangeApplied(std::string_view uid, std::string_view id);
    void MarkChangeApplied(std::string_view uid, std::string_view id);
    // The first answer (its `data` as JSON text) of a request by message name and request id.
    std::optional<std::string> FindAnswer(std::string_view uid, std::string_view name, std::int64_t id);
    void PutAnswer(std::string_view uid, std::string_view name, std::int64_t id, std::string_view answer);

    void AddRedeemOrder(std::string_view uid, const RedeemOrder& order);
    std::vector<RedeemOrder> RedeemOrders(std::string_view uid);

    // The pool not yet drawn, opened when there is none.
    RafflePool OpenRafflePool();
    void SetRaffleReveal(std::int64_t no, std::int64_t revealTime);
    void SetRaffleDrawn(std::int64_t no);
    std::vector<RaffleEntry> RaffleEntries(std::int64_t no);
    RaffleEntry RaffleEntryOf(std::int64_t no, std::string_view uid);  // no tickets when absent
    void PutRaffleEntry(std::int64_t no, const RaffleEntry& entry);
    RafflePlayer RafflePlayerOf(std::string_view uid);  // the starting state when absent
    void PutRafflePlayer(std::string_view uid, const RafflePlayer& player);
    void AddRaffleDraw(const RaffleDraw& draw);
    // The latest `limit` draws, oldest first.
    std::vector<RaffleDraw> RaffleHistory(std::int64_t limit);

private:
    class Statement;
    sqlite3_stmt* Prepare(const char* sql);
    std::int64_t PragmaValue(const char* sql);
    // Throws unless the open file is a new one or carries this server's schema mark.
    void CheckMark();
    void Exec(const char* sql);
    std::optional<Player> FindPlayer(const char* sql, std::string_view value);
    std::string FreshToken(const char* sqlExists, std::size_t length, std::string_view alphabet);

    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace tovrane::server
