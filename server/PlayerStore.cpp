#include "server/PlayerStore.h"

#include <openssl/rand.h>
#include <sqlite3.h>

#include <algorithm>
#include <system_error>

namespace tovrane::server {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;
// The store's mark ("TVRS"): a database without it is not ours and is never changed.
constexpr std::int64_t kApplicationId = 0x54565253;
constexpr const char* kStamp = "PRAGMA application_id = 1414943315; PRAGMA user_version = 1";
static_assert(kApplicationId == 1414943315, "the mark in kStamp");

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (
  uid TEXT PRIMARY KEY,
  device TEXT NOT NULL UNIQUE,
  invite_code TEXT NOT NULL UNIQUE,
  reg_time INTEGER NOT NULL,
  last_login_time INTEGER NOT NULL DEFAULT 0,
  last_logout_time INTEGER NOT NULL DEFAULT 0,
  login_cnt INTEGER NOT NULL DEFAULT 0,
  login_days INTEGER NOT NULL DEFAULT 0,
  last_login_day INTEGER NOT NULL DEFAULT 0,
  usd REAL NOT NULL DEFAULT 0,
  credit INTEGER NOT NULL DEFAULT 0,
  pp REAL NOT NULL DEFAULT 0,
  gp REAL NOT NULL DEFAULT 0,
  aws REAL NOT NULL DEFAULT 0,
  gifts_switch INTEGER NOT NULL DEFAULT 0,
  idp REAL NOT NULL DEFAULT 0,
  data_ver INTEGER NOT NULL DEFAULT 0,
  nick TEXT, icon TEXT, sex TEXT, mobile TEXT, email TEXT, firebase_token TEXT, redeem_email TEXT,
  invited INTEGER NOT NULL DEFAULT 0,
  redeem_cnt INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS preferences (
  uid TEXT NOT NULL REFERENCES players(uid),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (uid, key)
);
CREATE TABLE IF NOT EXISTS game_data (
  uid TEXT PRIMARY KEY REFERENCES players(uid),
  record TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS timers (
  uid TEXT NOT NULL REFERENCES players(uid),
  id TEXT NOT NULL,
  timeout INTEGER NOT NULL,
  start_time INTEGER NOT NULL,
  data TEXT NOT NULL,
  PRIMARY KEY (uid, id)
);
CREATE TABLE IF NOT EXISTS pushes (
  uid TEXT NOT NULL REFERENCES players(uid),
  type TEXT NOT NULL,
  content TEXT NOT NULL,
  title TEXT,
  start INTEGER NOT NULL DEFAULT 0,
  end_time INTEGER NOT NULL DEFAULT 0,
  interval INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (uid, type)
);
CREATE TABLE IF NOT EXISTS raffle_pools (
  no INTEGER PRIMARY KEY,
  reveal_time INTEGER NOT NULL DEFAULT 0,
  drawn INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS raffle_entries (
  no INTEGER NOT NULL REFERENCES raffle_pools(no),
  uid TEXT NOT NULL REFERENCES players(uid),
  tickets INTEGER NOT NULL DEFAULT 0,
  buy0 INTEGER NOT NULL DEFAULT 0,
  buy1 INTEGER NOT NULL DEFAULT 0,
  buy2 INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (no, uid)
);
CREATE TABLE IF NOT EXISTS raffle_players (
  uid TEXT PRIMARY KEY REFERENCES players(uid),
  free_day INTEGER NOT NULL,
  ad_day INTEGER NOT NULL,
  ad_used INTEGER NOT NULL,
  last_ad_buy_time INTEGER NOT NULL,
  rank INTEGER NOT NULL,
  last_reward INTEGER NOT NULL,
  reward_type INTEGER NOT NULL,
  credit INTEGER NOT NULL,
  usds INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS raffle_history (
  no INTEGER PRIMARY KEY,
  uid TEXT NOT NULL,
  name TEXT NOT NULL,
  icon TEXT NOT NULL,
  country TEXT NOT NULL,
  revealed_time INTEGER NOT NULL,
  ticket INTEGER NOT NULL,
  price INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS referrers (
  uid TEXT PRIMARY KEY REFERENCES players(uid),
  referrer TEXT NOT NULL,
  time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS applied_changes (
  uid TEXT NOT NULL REFERENCES players(uid),
  id TEXT NOT NULL,
  PRIMARY KEY (uid, id)
);
CREATE TABLE IF NOT EXISTS answered_requests (
  uid TEXT NOT NULL REFERENCES players(uid),
  name TEXT NOT NULL,
  id INTEGER NOT NULL,
  answer TEXT NOT NULL,
  PRIMARY KEY (uid, name, id)
);
CREATE TABLE IF NOT EXISTS redeem_orders (
  uid TEXT NOT NULL REFERENCES players(uid),
  kind TEXT NOT NULL,
  item_id INTEGER NOT NULL,
  amount REAL NOT NULL,
  account TEXT NOT NULL,
  country TEXT NOT NULL,
  time INTEGER NOT NULL
);
)sql";

constexpr const char* kPlayerColumns =
    "uid, device, invite_code, reg_time, last_login_time, last_logout_time, login_cnt, login_days, "
    "last_login_day, usd, credit, pp, gp, aws, gifts_switch, idp, data_ver";

// Column names that reach SQL text come from these fixed tables only.
struct Column {
    const char* field;
    const char* update;
};
constexpr Column kProfileColumns[] = {
    {"nick", "UPDATE players SET nick = ?1 WHERE uid = ?2"},
    {"icon", "UPDATE players SET icon = ?1 WHERE uid = ?2"},
    {"sex", "UPDATE players SET sex = ?1 WHERE uid = ?2"},
    {"mobile", "UPDATE players SET mobile = ?1 WHERE uid = ?2"},
    {"email", "UPDATE players SET email = ?1 WHERE uid = ?2"},
    {"firebase_token", "UPDATE players SET firebase_token = ?1 WHERE uid = ?2"},
    {"redeem_email", "UPDATE players SET redeem_email = ?1 WHERE uid = ?2"},
};
constexpr Column kSpecCoinColumns[] = {
    {"PP", "UPDATE players SET pp = ?1 WHERE uid = ?2"},
    {"GP", "UPDATE players SET gp = ?1 WHERE uid = ?2"},
    {"AWS", "UPDATE players SET aws = ?1 WHERE uid = ?2"},
};

const char* UpdateOf(const Column* begin, const Column* end, std::string_view field) {
    for (auto* c = begin; c != end; ++c)
        if (field == c->field) return c->update;
    return nullptr;
}

std::string ColumnText(sqlite3_stmt* s, int i) {
    const auto* text = sqlite3_column_text(s, i);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(s, i)))
                : std::string();
}

}  // namespace

// Binds, steps and resets one cached statement; the reset runs however the use ends.
class PlayerStore::Statement {
public:
    Statement(PlayerStore& store, const char* sql) : db_(store.db_), s_(store.Prepare(sql)) {}
    ~Statement() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int i, std::string_view text) {
        Check(sqlite3_bind_text(s_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int i, std::int64_t value) {
        Check(sqlite3_bind_int64(s_, i, value));
        return *this;
    }
    Statement& Bind(int i, double value) {
        Check(sqlite3_bind_double(s_, i, value));
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw StoreError(std::string("[PlayerStore]step failed: ") + sqlite3_errmsg(db_));
    }
    void Run() {
        while (Step()) {
        }
    }
    sqlite3_stmt* get() const { return s_; }
    int Changes() const { return sqlite3_changes(db_); }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) throw StoreError(std::string("[PlayerStore]bind failed: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* s_;
};

const std::vector<std::string>& PlayerStore::ProfileTextFields() {
    static const std::vector<std::string> fields = {"nick", "icon", "sex", "mobile", "email", "firebase_token",
                                                    "redeem_email"};
    return fields;
}

const std::vector<std::string>& PlayerStore::SpecCoinTypes() {
    static const std::vector<std::string> types = {"PP", "GP", "AWS"};
    return types;
}

PlayerStore::~PlayerStore() { Close(); }

bool PlayerStore::Open(const fs::path& file, std::string& why) {
    Close();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : "cannot open";
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    try {
        {
            Statement check(*this, "PRAGMA quick_check");
            if (!check.Step() || ColumnText(check.get(), 0) != "ok") throw StoreError("integrity check failed");
        }
        CheckMark();
        Exec("PRAGMA foreign_keys = ON");
        Begin();
        Exec(kSchema);
        Exec(kStamp);
        Commit();
    } catch (const std::exception& e) {
        why = e.what();
        Rollback();
        Close();
        return false;
    }
    return true;
}

std::int64_t PlayerStore::PragmaValue(const char* sql) {
    Statement s(*this, sql);
    return s.Step() ? sqlite3_column_int64(s.get(), 0) : 0;
}

void PlayerStore::CheckMark() {
    const std::int64_t mark = PragmaValue("PRAGMA application_id");
    const std::int64_t version = PragmaValue("PRAGMA user_version");
    std::vector<std::string> tables;
    {
        Statement s(*this, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
        while (s.Step()) tables.push_back(ColumnText(s.get(), 0));
    }
    if (mark == kApplicationId) {
        if (version > kSchemaVersion)
            throw StoreError("made by a newer server (schema " + std::to_string(version) + ")");
        return;
    }
    if (mark == 0 && tables.empty() && version == 0) return;  // a new file
    // A store of this server from before it carried its mark: the same tables at schema 1.
    // Its later tables are added on open, so only the first three must be there.
    static const std::vector<std::string> first = {"players", "preferences", "timers"};
    static const std::vector<std::string> ours = {
        "answered_requests", "applied_changes", "game_data",      "players",        "preferences",
        "pushes",            "raffle_entries",  "raffle_history", "raffle_players", "raffle_pools",
        "redeem_orders",     "referrers",       "timers"};
    const auto isOurs = [](const std::string& t) { return std::binary_search(ours.begin(), ours.end(), t); };
    if (mark == 0 && version == 1 && std::includes(tables.begin(), tables.end(), first.begin(), first.end()) &&
        std::all_of(tables.begin(), tables.end(), isOurs)) {
        return;
    }
    if (mark != 0) throw StoreError("a database of another program (application id " + std::to_string(mark) + ")");
    throw StoreError("an SQLite database without this server's mark (" + std::to_string(tables.size()) +
                     " tables of its own); not a store of this server");
}

void PlayerStore::Close() {
    for (auto& [sql, s] : statements_) sqlite3_finalize(s);
    statements_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

sqlite3_stmt* PlayerStore::Prepare(const char* sql) {
    if (!db_) throw StoreError("[PlayerStore]store not open");
    auto it = statements_.find(sql);
    if (it != statements_.end()) return it->second;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
        throw StoreError(std::string("[PlayerStore]prepare failed: ") + sqlite3_errmsg(db_));
    statements_.emplace(sql, s);
    return s;
}

void PlayerStore::Exec(const char* sql) {
    if (!db_) throw StoreError("[PlayerStore]store not open");
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "failed";
        sqlite3_free(message);
        std::string why = "[PlayerStore]";
        why += text;
        throw StoreError(why);
    }
}

void PlayerStore::Begin() { Exec("BEGIN IMMEDIATE"); }
void PlayerStore::Commit() { Exec("COMMIT"); }
void PlayerStore::Rollback() {
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::optional<Player> PlayerStore::FindPlayer(const char* sql, std::string_view value) {
    Statement s(*this, sql);
    s.Bind(1, value);
    if (!s.Step()) return std::nullopt;
    sqlite3_stmt* r = s.get();
    Player p;
    p.uid = ColumnText(r, 0);
    p.device = ColumnText(r, 1);
    p.inviteCode = ColumnText(r, 2);
    p.regTime = sqlite3_column_int64(r, 3);
    p.lastLoginTime = sqlite3_column_int64(r, 4);
    p.lastLogoutTime = sqlite3_column_int64(r, 5);
    p.loginCount = sqlite3_column_int64(r, 6);
    p.loginDays = sqlite3_column_int64(r, 7);
    p.lastLoginDay = sqlite3_column_int64(r, 8);
    p.usd = sqlite3_column_double(r, 9);
    p.credit = sqlite3_column_int64(r, 10);
    p.pp = sqlite3_column_double(r, 11);
    p.gp = sqlite3_column_double(r, 12);
    p.aws = sqlite3_column_double(r, 13);
    p.giftsSwitch = sqlite3_column_int64(r, 14) != 0;
    p.idp = sqlite3_column_double(r, 15);
    p.dataVer = sqlite3_column_int64(r, 16);
    return p;
}

std::optional<Player> PlayerStore::FindByUid(std::string_view uid) {
    static const std::string sql = std::string("SELECT ") + kPlayerColumns + " FROM players WHERE uid = ?1";
    return FindPlayer(sql.c_str(), uid);
}

std::optional<Player> PlayerStore::FindByDevice(std::string_view device) {
    static const std::string sql = std::string("SELECT ") + kPlayerColumns + " FROM players WHERE device = ?1";
    return FindPlayer(sql.c_str(), device);
}

std::string PlayerStore::FreshToken(const char* sqlExists, std::size_t length, std::string_view alphabet) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::vector<unsigned char> bytes(length);
        if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw StoreError("[PlayerStore]no random bytes");
        std::string token;
        for (unsigned char b : bytes) token.push_back(alphabet[b % alphabet.size()]);
        Statement s(*this, sqlExists);
        s.Bind(1, token);
        if (!s.Step()) return token;
    }
    throw StoreError("[PlayerStore]no free token");
}

Player PlayerStore::Create(std::string_view device, std::int64_t now) {
    Player p;
    p.uid = FreshToken("SELECT 1 FROM players WHERE uid = ?1", 16, "0123456789abcdef");
    p.inviteCode = FreshToken("SELECT 1 FROM players WHERE invite_code = ?1", 7, "ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    p.device = std::string(device);
    p.regTime = now;
    Statement s(*this, "INSERT INTO players (uid, device, invite_code, reg_time) VALUES (?1, ?2, ?3, ?4)");
    s.Bind(1, p.uid).Bind(2, p.device).Bind(3, p.inviteCode).Bind(4, now).Run();
    return p;
}

void PlayerStore::SaveLogin(const Player& p) {
    Statement s(*this,
                "UPDATE players SET last_login_time = ?1, login_cnt = ?2, login_days = ?3, last_login_day = ?4 "
                "WHERE uid = ?5");
    s.Bind(1, p.lastLoginTime).Bind(2, p.loginCount).Bind(3, p.loginDays).Bind(4, p.lastLoginDay).Bind(5, p.uid).Run();
}

void PlayerStore::SetLogout(std::string_view uid, std::int64_t now) {
    Statement s(*this, "UPDATE players SET last_logout_time = ?1 WHERE uid = ?2");
    s.Bind(1, now).Bind(2, uid).Run();
}

void PlayerStore::SetUsd(std::string_view uid, double value) {
    Statement s(*this, "UPDATE players SET usd = ?1 WHERE uid = ?2");
    s.Bind(1, value).Bind(2, uid).Run();
}

void PlayerStore::SetCredit(std::string_view uid, std::int64_t value) {
    Statement s(*this, "UPDATE players SET credit = ?1 WHERE uid = ?2");
    s.Bind(1, value).Bind(2, uid).Run();
}

void PlayerStore::SetSpecCoin(std::string_view uid, std::string_view type, double value) {
    const char* sql = UpdateOf(std::begin(kSpecCoinColumns), std::end(kSpecCoinColumns), type);
    if (!sql) throw StoreError("[PlayerStore]no card currency of that type");
    Statement s(*this, sql);
    s.Bind(1, value).Bind(2, uid).Run();
}

Profile PlayerStore::GetProfile(std::string_view uid) {
    Statement s(*this,
                "SELECT nick, icon, sex, mobile, email, firebase_token, redeem_email, invited, redeem_cnt "
                "FROM players WHERE uid = ?1");
    s.Bind(1, uid);
    Profile profile;
    if (!s.Step()) return profile;
    const auto& fields = ProfileTextFields();
    for (int i = 0; i < static_cast<int>(fields.size()); ++i)
        if (sqlite3_column_type(s.get(), i) != SQLITE_NULL) profile.texts[fields[static_cast<std::size_t>(i)]] = ColumnText(s.get(), i);
    profile.invited = sqlite3_column_int64(s.get(), 7);
    profile.redeemCount = sqlite3_column_int64(s.get(), 8);
    return profile;
}

void PlayerStore::SetProfileText(std::string_view uid, std::string_view field, std::string_view value) {
    const char* sql = UpdateOf(std::begin(kProfileColumns), std::end(kProfileColumns), field);
    if (!sql) throw StoreError("[PlayerStore]no profile field of that name");
    Statement s(*this, sql);
    s.Bind(1, value).Bind(2, uid).Run();
}

std::map<std::string, std::string> PlayerStore::GetPreferences(std::string_view uid) {
    Statement s(*this, "SELECT key, value FROM preferences WHERE uid = ?1 ORDER BY key");
    s.Bind(1, uid);
    std::map<std::string, std::string> values;
    while (s.Step()) values[ColumnText(s.get(), 0)] = ColumnText(s.get(), 1);
    return values;
}

void PlayerStore::PutPreference(std::string_view uid, std::string_view key, std::string_view json) {
    Statement s(*this,
                "INSERT INTO preferences (uid, key, value) VALUES (?1, ?2, ?3) "
                "ON CONFLICT (uid, key) DO UPDATE SET value = excluded.value");
    s.Bind(1, uid).Bind(2, key).Bind(3, json).Run();
}

void PlayerStore::SetDataVer(std::string_view uid, std::int64_t dataVer) {
    Statement s(*this, "UPDATE players SET data_ver = ?1 WHERE uid = ?2");
    s.Bind(1, dataVer).Bind(2, uid).Run();
}

std::int64_t PlayerStore::PreferencesSize(std::string_view uid) {
    Statement s(*this, "SELECT COALESCE(SUM(LENGTH(CAST(key AS BLOB)) + LENGTH(CAST(value AS BLOB))), 0) "
                       "FROM preferences WHERE uid = ?1");
    s.Bind(1, uid);
    return s.Step() ? sqlite3_column_int64(s.get(), 0) : 0;
}

std::optional<std::string> PlayerStore::GetGameData(std::string_view uid) {
    Statement s(*this, "SELECT record FROM game_data WHERE uid = ?1");
    s.Bind(1, uid);
    if (!s.Step()) return std::nullopt;
    return ColumnText(s.get(), 0);
}

void PlayerStore::PutGameData(std::string_view uid, std::string_view json) {
    Statement s(*this,
                "INSERT INTO game_data (uid, record) VALUES (?1, ?2) "
                "ON CONFLICT (uid) DO UPDATE SET record = excluded.record");
    s.Bind(1, uid).Bind(2, json).Run();
}

std::vector<StoredTimer> PlayerStore::Timers(std::string_view uid) {
    Statement s(*this, "SELECT id, timeout, start_time, data FROM timers WHERE uid = ?1 ORDER BY start_time + timeout, id");
    s.Bind(1, uid);
    std::vector<StoredTimer> timers;
    while (s.Step())
        timers.push_back({ColumnText(s.get(), 0), sqlite3_column_int64(s.get(), 1), sqlite3_column_int64(s.get(), 2),
                          ColumnText(s.get(), 3)});
    return timers;
}

std::optional<StoredTimer> PlayerStore::FindTimer(std::string_view uid, std::string_view id) {
    Statement s(*this, "SELECT id, timeout, start_time, data FROM timers WHERE uid = ?1 AND id = ?2");
    s.Bind(1, uid).Bind(2, id);
    if (!s.Step()) return std::nullopt;
    return StoredTimer{ColumnText(s.get(), 0), sqlite3_column_int64(s.get(), 1), sqlite3_column_int64(s.get(), 2),
                       ColumnText(s.get(), 3)};
}

void PlayerStore::PutTimer(std::string_view uid, const StoredTimer& t) {
    Statement s(*this,
                "INSERT INTO timers (uid, id, timeout, start_time, data) VALUES (?1, ?2, ?3, ?4, ?5) "
                "ON CONFLICT (uid, id) DO UPDATE SET timeout = excluded.timeout, data = excluded.data");
    s.Bind(1, uid).Bind(2, t.id).Bind(3, t.timeout).Bind(4, t.startTime).Bind(5, t.dataJson).Run();
}

bool PlayerStore::DeleteTimer(std::string_view uid, std::string_view id) {
    Statement s(*this, "DELETE FROM timers WHERE uid = ?1 AND id = ?2");
    s.Bind(1, uid).Bind(2, id).Run();
    return s.Changes() > 0;
}

std::int64_t PlayerStore::TimerCount(std::string_view uid) {
    Statement s(*this, "SELECT COUNT(*) FROM timers WHERE uid = ?1");
    s.Bind(1, uid);
    return s.Step() ? sqlite3_column_int64(s.get(), 0) : 0;
}

std::vector<StoredPush> PlayerStore::Pushes(std::string_view uid) {
    Statement s(*this, "SELECT type, content, title, start, end_time, interval FROM pushes WHERE uid = ?1 ORDER BY type");
    s.Bind(1, uid);
    std::vector<StoredPush> out;
    while (s.Step()) {
        StoredPush p;
        p.type = ColumnText(s.get(), 0);
        p.content = ColumnText(s.get(), 1);
        if (sqlite3_column_type(s.get(), 2) != SQLITE_NULL) p.title = ColumnText(s.get(), 2);
        p.start = sqlite3_column_int64(s.get(), 3);
        p.end = sqlite3_column_int64(s.get(), 4);
        p.interval = sqlite3_column_int64(s.get(), 5);
        out.push_back(std::move(p));
    }
    return out;
}

void PlayerStore::PutPush(std::string_view uid, const StoredPush& p) {
    Statement s(*this,
                "INSERT INTO pushes (uid, type, content, title, start, end_time, interval) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
                "ON CONFLICT (uid, type) DO UPDATE SET content = excluded.content, title = excluded.title, "
                "start = excluded.start, end_time = excluded.end_time, interval = excluded.interval");
    s.Bind(1, uid).Bind(2, p.type).Bind(3, p.content);
    if (p.title) s.Bind(4, *p.title);
    s.Bind(5, p.start).Bind(6, p.end).Bind(7, p.interval).Run();
}

bool PlayerStore::DeletePush(std::string_view uid, std::string_view type) {
    Statement s(*this, "DELETE FROM pushes WHERE uid = ?1 AND type = ?2");
    s.Bind(1, uid).Bind(2, type).Run();
    return s.Changes() > 0;
}

std::int64_t PlayerStore::PushCount(std::string_view uid) {
    Statement s(*this, "SELECT COUNT(*) FROM pushes WHERE uid = ?1");
    s.Bind(1, uid);
    return s.Step() ? sqlite3_column_int64(s.get(), 0) : 0;
}

std::optional<std::string> PlayerStore::Referrer(std::string_view uid) {
    Statement s(*this, "SELECT referrer FROM referrers WHERE uid = ?1");
    s.Bind(1, uid);
    if (!s.Step()) return std::nullopt;
    return ColumnText(s.get(), 0);
}

bool PlayerStore::SetReferrerOnce(std::string_view uid, std::string_view referrer, std::int64_t now) {
    Statement s(*this, "INSERT INTO referrers (uid, referrer, time) VALUES (?1, ?2, ?3) ON CONFLICT (uid) DO NOTHING");
    s.Bind(1, uid).Bind(2, referrer).Bind(3, now).Run();
    return s.Changes() > 0;
}

// ---- the raffle

RafflePool PlayerStore::OpenRafflePool() {
    {
        Statement s(*this, "SELECT no, reveal_time FROM raffle_pools WHERE drawn = 0 ORDER BY no LIMIT 1");
        if (s.Step()) return {sqlite3_column_int64(s.get(), 0), sqlite3_column_int64(s.get(), 1)};
    }
    Statement insert(*this, "INSERT INTO raffle_pools (reveal_time, drawn) VALUES (0, 0)");
    insert.Run();
    return {sqlite3_last_insert_rowid(db_), 0};
}

void PlayerStore::SetRaffleReveal(std::int64_t no, std::int64_t revealTime) {
    Statement s(*this, "UPDATE raffle_pools SET reveal_time = ?2 WHERE no = ?1");
    s.Bind(1, no).Bind(2, revealTime).Run();
}

void PlayerStore::SetRaffleDrawn(std::int64_t no) {
    Statement s(*this, "UPDATE raffle_pools SET drawn = 1 WHERE no = ?1");
    s.Bind(1, no).Run();
}

std::vector<RaffleEntry> PlayerStore::RaffleEntries(std::int64_t no) {
    Statement s(*this, "SELECT uid, tickets, buy0, buy1, buy2 FROM raffle_entries WHERE no = ?1 ORDER BY uid");
    s.Bind(1, no);
    std::vector<RaffleEntry> out;
    while (s.Step()) {
        RaffleEntry e;
        e.uid = ColumnText(s.get(), 0);
        e.tickets = sqlite3_column_int64(s.get(), 1);
        for (int i = 0; i < 3; ++i) e.buy[i] = sqlite3_column_int64(s.get(), 2 + i);
        out.push_back(std::move(e));
    }
    return out;
}

RaffleEntry PlayerStore::RaffleEntryOf(std::int64_t no, std::string_view uid) {
    Statement s(*this, "SELECT tickets, buy0, buy1, buy2 FROM raffle_entries WHERE no = ?1 AND uid = ?2");
    s.Bind(1, no).Bind(2, uid);
    RaffleEntry e;
    e.uid = std::string(uid);
    if (s.Step()) {
        e.tickets = sqlite3_column_int64(s.get(), 0);
        for (int i = 0; i < 3; ++i) e.buy[i] = sqlite3_column_int64(s.get(), 1 + i);
    }
    return e;
}

void PlayerStore::PutRaffleEntry(std::int64_t no, const RaffleEntry& e) {
    Statement s(*this,
                "INSERT INTO raffle_entries (no, uid, tickets, buy0, buy1, buy2) VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                "ON CONFLICT (no, uid) DO UPDATE SET tickets = excluded.tickets, buy0 = excluded.buy0, "
                "buy1 = excluded.buy1, buy2 = excluded.buy2");
    s.Bind(1, no).Bind(2, e.uid).Bind(3, e.tickets).Bind(4, e.buy[0]).Bind(5, e.buy[1]).Bind(6, e.buy[2]).Run();
}

RafflePlayer PlayerStore::RafflePlayerOf(std::string_view uid) {
    Statement s(*this,
                "SELECT free_day, ad_day, ad_used, last_ad_buy_time, rank, last_reward, reward_type, credit, usds "
                "FROM raffle_players WHERE uid = ?1");
    s.Bind(1, uid);
    RafflePlayer p;
    if (s.Step()) {
        std::int64_t* fields[] = {&p.freeDay, &p.adDay,      &p.adUsed,     &p.lastAdBuyTime, &p.rank,
                                  &p.lastReward, &p.rewardType, &p.credit, &p.usds};
        for (int i = 0; i < 9; ++i) *fields[i] = sqlite3_column_int64(s.get(), i);
    }
    return p;
}

void PlayerStore::PutRafflePlayer(std::string_view uid, const RafflePlayer& p) {
    Statement s(*this,
                "INSERT INTO raffle_players (uid, free_day, ad_day, ad_used, last_ad_buy_time, rank, last_reward, "
                "reward_type, credit, usds) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) "
                "ON CONFLICT (uid) DO UPDATE SET free_day = excluded.free_day, ad_day = excluded.ad_day, "
                "ad_used = excluded.ad_used, last_ad_buy_time = excluded.last_ad_buy_time, rank = excluded.rank, "
                "last_reward = excluded.last_reward, reward_type = excluded.reward_type, credit = excluded.credit, "
                "usds = excluded.usds");
    s.Bind(1, uid).Bind(2, p.freeDay).Bind(3, p.adDay).Bind(4, p.adUsed).Bind(5, p.lastAdBuyTime).Bind(6, p.rank);
    s.Bind(7, p.lastReward).Bind(8, p.rewardType).Bind(9, p.credit).Bind(10, p.usds).Run();
}

void PlayerStore::AddRaffleDraw(const RaffleDraw& d) {
    Statement s(*this,
                "INSERT INTO raffle_history (no, uid, name, icon, country, revealed_time, ticket, price) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    s.Bind(1, d.no).Bind(2, d.uid).Bind(3, d.name).Bind(4, d.icon).Bind(5, d.country).Bind(6, d.revealedTime);
    s.Bind(7, d.ticket).Bind(8, d.price).Run();
}

std::vector<RaffleDraw> PlayerStore::RaffleHistory(std::int64_t limit) {
    Statement s(*this,
                "SELECT no, uid, name, icon, country, revealed_time, ticket, price FROM "
                "(SELECT * FROM raffle_history ORDER BY no DESC LIMIT ?1) ORDER BY no");
    s.Bind(1, limit);
    std::vector<RaffleDraw> out;
    while (s.Step()) {
        RaffleDraw d;
        d.no = sqlite3_column_int64(s.get(), 0);
        d.uid = ColumnText(s.get(), 1);
        d.name = ColumnText(s.get(), 2);
        d.icon = ColumnText(s.get(), 3);
        d.country = ColumnText(s.get(), 4);
        d.revealedTime = sqlite3_column_int64(s.get(), 5);
        d.ticket = sqlite3_column_int64(s.get(), 6);
        d.price = sqlite3_column_int64(s.get(), 7);
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace tovrane::server

namespace tovrane::server {

bool PlayerStore::IsChangeApplied(std::string_view uid, std::string_view id) {
    Statement s(*this, "SELECT 1 FROM applied_changes WHERE uid = ?1 AND id = ?2");
    s.Bind(1, uid).Bind(2, id);
    return s.Step();
}

void PlayerStore::MarkChangeApplied(std::string_view uid, std::string_view id) {
    Statement s(*this, "INSERT OR IGNORE INTO applied_changes (uid, id) VALUES (?1, ?2)");
    s.Bind(1, uid).Bind(2, id).Run();
}

std::optional<std::string> PlayerStore::FindAnswer(std::string_view uid, std::string_view name, std::int64_t id) {
    Statement s(*this, "SELECT answer FROM answered_requests WHERE uid = ?1 AND name = ?2 AND id = ?3");
    s.Bind(1, uid).Bind(2, name).Bind(3, id);
    if (!s.Step()) return std::nullopt;
    return ColumnText(s.get(), 0);
}

void PlayerStore::PutAnswer(std::string_view uid, std::string_view name, std::int64_t id, std::string_view answer) {
    Statement s(*this, "INSERT OR REPLACE INTO answered_requests (uid, name, id, answer) VALUES (?1, ?2, ?3, ?4)");
    s.Bind(1, uid).Bind(2, name).Bind(3, id).Bind(4, answer).Run();
}

void PlayerStore::AddRedeemOrder(std::string_view uid, const RedeemOrder& order) {
    Statement s(*this,
                "INSERT INTO redeem_orders (uid, kind, item_id, amount, account, country, time) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    s.Bind(1, uid).Bind(2, order.kind).Bind(3, order.itemId).Bind(4, order.amount).Bind(5, order.account);
    s.Bind(6, order.country).Bind(7, order.time).Run();
}

std::vector<RedeemOrder> PlayerStore::RedeemOrders(std::string_view uid) {
    Statement s(*this,
                "SELECT kind, item_id, amount, account, country, time FROM redeem_orders WHERE uid = ?1 ORDER BY rowid");
    s.Bind(1, uid);
    std::vector<RedeemOrder> orders;
    while (s.Step()) {
        sqlite3_stmt* r = s.get();
        orders.push_back({ColumnText(r, 0), sqlite3_column_int64(r, 1), sqlite3_column_double(r, 2), ColumnText(r, 3),
                          ColumnText(r, 4), sqlite3_column_int64(r, 5)});
    }
    return orders;
}

}  // namespace tovrane::server
