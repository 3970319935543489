/*
 * Mirrors an SQLite table in memory: opening loads every row of a known type into values_, and
 * from then on reads and writes touch only that map. Changes are recorded as keys in dirty_, or as
 * clearAll_ for a full wipe, and Commit turns them into one transaction. EnsureOpen has to run
 * first, since it chooses the file and resets all this state. If no database can be opened, the
 * map goes on working alone and Commit reports false.
 */
#include "platform/engine/PrefsStore.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/engine/Log.h"

namespace tovrane::engine {

namespace fs = std::filesystem;

namespace {
// These numbers are written to the type column, so changing one would misread existing files.
enum PrefType { kInt = 0, kFloat = 1, kString = 2 };

// Owns one prepared statement.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    // The constructor reports through rc. After a failure s stays null, which sqlite3_finalize
    // accepts.
    Stmt(sqlite3* db, const char* sql, int& rc) { rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Stmt() { sqlite3_finalize(s); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
};

bool IsCorruptCode(int rc) {
    // Extended result codes carry the basic code in their low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // The explicit length allows views without a terminating zero, and SQLITE_TRANSIENT makes
    // SQLite copy the text, so it need not outlive the call.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
}  // namespace

// Closing does not commit, so pending changes must be committed before destruction.
PrefsStore::~PrefsStore() { Close(); }

void PrefsStore::EnsureOpen(std::string_view folder) {
    // Plain text comparison keeps repeated calls for the same folder from building a path.
    if (folder_ && folderText_ == folder) return;
    EnsureOpen(fs::path(folder));
}

void PrefsStore::EnsureOpen(const fs::path& folder) {
    // Remembered before the path comparison, so another spelling of the same path takes the quick
    // way next time.
    folderText_ = folder.native();
    if (folder_ && *folder_ == folder) return;
    if (db_) {
        // The pending changes belong to the old folder and must reach its file before the maps are
        // cleared below.
        Commit();
        Close();
    }
    folder_ = folder;
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    reportedFailure_ = false;

    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / kFileName;
    std::string why;
    if (!OpenFile(file, why)) {
        // Only a damaged file is moved away. One that merely cannot be reached may hold good data
        // and stays where it is.
        if (why.rfind("corrupt:", 0) == 0) {
            MoveAside(file);
            LogSink::Error("[PlayerPrefs]the store " + file.string() + " is damaged (" + why.substr(8) +
                           "); it was moved aside and replaced by an empty one");
            why.clear();
            OpenFile(file, why);
        }
        // Covers both an unreachable file and a failed second attempt after the move.
        if (!db_) {
            LogSink::Error("[PlayerPrefs]cannot open the store " + file.string() + " (" + why +
                           "); preferences are kept in memory only");
            reportedFailure_ = true;
        }
    }
}

// On failure `why` starts with "corrupt:" when the file itself is bad (as opposed to unreachable).
bool PrefsStore::OpenFile(const fs::path& file, std::string& why) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        // The message belongs to the connection, so it is copied before closing. A failed open can
        // still leave a handle that needs closing.
        why = (IsCorruptCode(code) ? "corrupt:" : "") + std::string(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
        // The v2 form matters: fail can run while the check statement is still alive, and this
        // close waits for it to be finalized.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    };
    if (rc != SQLITE_OK) return fail(rc);
    {
        // Opening alone does not read the file, so damage first shows here. A sound database
        // answers with the single row "ok". The enclosing block finalizes the statement before the
        // journal mode is changed.
        Stmt check(db_, "PRAGMA quick_check", rc);
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(check.s);
        if (rc != SQLITE_ROW) return fail(rc);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
        if (!text || std::string_view(text) != "ok") {
            why = std::string("corrupt:integrity check: ") + (text ? text : "no answer");
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return false;
        }
    }
    // WAL with normal syncing: a killed process loses nothing committed, a power cut at most the last
    // commits, and the file is never left half-written.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"))
        return fail(sqlite3_extended_errcode(db_));
    // Load has already filled in why, and going through fail would overwrite its "corrupt:" mark.
    if (!Load(why)) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

bool PrefsStore::Load(std::string& why) {
    int rc;
    Stmt q(db_, "SELECT key, type, value FROM prefs", rc);
    // A prefs table of another shape is as unusable as a damaged file.
    if (rc != SQLITE_OK) {
        why = std::string("corrupt:") + sqlite3_errmsg(db_);
        return false;
    }
    while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0));
        // Taking the length from SQLite keeps keys with embedded zero characters whole.
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(q.s, 0)));
        switch (sqlite3_column_int(q.s, 1)) {
            case kInt: values_[key] = static_cast<int>(sqlite3_column_int64(q.s, 2)); break;
            case kFloat: values_[key] = static_cast<float>(sqlite3_column_double(q.s, 2)); break;
            case kString: {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 2));
                values_[key] = std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(q.s, 2)));
                break;
            }
            default:
                // Left in the file untouched, so nothing stored is lost.
                LogSink::Warning("[PlayerPrefs]key \"" + key + "\" has an unknown type and is ignored");
        }
    }
    // The loop ends on SQLITE_DONE or on an error halfway. In the second case the rows read so far
    // are dropped, so a partial set is never taken for the whole store.
    if (rc != SQLITE_DONE) {
        why = (IsCorruptCode(rc) ? "corrupt:" : "") + std::string(sqlite3_errmsg(db_));
        values_.clear();
        return false;
    }
    return true;
}

void PrefsStore::MoveAside(const fs::path& file) {
    std::error_code ec;
    fs::path target = file;
    // Numbers are added until a name is free: with .corrupt and .corrupt.1 present, the target
    // becomes .corrupt.2.
    target += ".corrupt";
    // An earlier damaged copy is kept too.
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) {
        target = file;
        target += ".corrupt." + std::to_string(n);
    }
    fs::rename(file, target, ec);
    if (ec) LogSink::Error("[PlayerPrefs]cannot move the damaged store aside: " + ec.message());
    // SQLite finds these companions by the database's name, so one left behind could be applied to
    // the new empty file. They move under the matching new name and stay with their database.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        fs::path from = file;
        from += side;
        if (!fs::exists(from, ec)) continue;
        fs::path to = target;
        to += side;
        fs::rename(from, to, ec);
    }
}

bool PrefsStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The pointer leads into values_ and must not be kept past a deletion of the key or a clearing of
// the map.
const PrefValue* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    // Setting an equal value causes no write. The comparison includes the type, so int 1 over
    // float 1.0 counts as a change.
    if (it != values_.end() && it->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    MarkDirty(key);
}

// Compares before building a string, so setting the same text again allocates nothing. A missing
// key, or one held as another type, goes through Set.
void PrefsStore::SetText(std::string_view key, std::string_view text) {
    auto it = values_.find(key);
    auto* held = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    if (!held) return Set(key, std::string(text));
    if (*held == text) return;
    held->assign(text);
    MarkDirty(key);
}

void PrefsStore::MarkDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PrefsStore::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // A key that is dirty but absent from values_ is what tells Commit to delete its row.
    MarkDirty(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    // Single changes no longer matter once the table is emptied. Keys set afterwards become dirty
    // again and are written after the wipe in the same commit.
    dirty_.clear();
    clearAll_ = true;
}

bool PrefsStore::Commit() {
    if (!dirty()) return true;
    // The changes stay pending, and the values remain readable from memory.
    if (!db_) return false;
    auto failed = [&](const char* what) {
        // Must be read before the rollback, which replaces the connection's last error.
        const std::string msg = sqlite3_errmsg(db_);
        Exec("ROLLBACK");
        LogSink::Error(std::string("[PlayerPrefs]commit failed at ") + what + ": " + msg + "; will retry");
        return false;
    };
    // IMMEDIATE takes the write lock at once, so a locked database fails here and not halfway
    // through the writes.
    if (!Exec("BEGIN IMMEDIATE")) return failed("begin");
    // Has to come before the writes below, or it would wipe the rows they put in.
    if (clearAll_ && !Exec("DELETE FROM prefs")) return failed("delete all");
    int rc1, rc2;
    Stmt put(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", rc1);
    Stmt del(db_, "DELETE FROM prefs WHERE key = ?1", rc2);
    if (rc1 != SQLITE_OK || rc2 != SQLITE_OK) return failed("prepare");
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        sqlite3_stmt* s = it == values_.end() ? del.s : put.s;
        // A statement must be reset before it runs again. Resetting keeps the old bindings, so
        // they are cleared separately.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        BindText(s, 1, key);
        if (it != values_.end()) {
            const PrefValue& v = it->second;
            if (const int* i = std::get_if<int>(&v)) {
                sqlite3_bind_int(s, 2, kInt);
                sqlite3_bind_int64(s, 3, *i);
            } else if (const float* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(s, 2, kFloat);
                sqlite3_bind_double(s, 3, static_cast<double>(*f));
            } else {
                sqlite3_bind_int(s, 2, kString);
                BindText(s, 3, std::get<std::string>(v));
            }
        }
        if (sqlite3_step(s) != SQLITE_DONE) return failed("write");
    }
    if (!Exec("COMMIT")) return failed("commit");
    // The pending marks go only after COMMIT succeeded. Each failure above leaves them in place,
    // so the next call repeats the same changes.
    dirty_.clear();
    clearAll_ = false;
    return true;
}

void PrefsStore::Close() {
    // Makes a repeated call harmless, as when the destructor runs after an explicit close.
    if (!db_) return;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

}  // namespace tovrane::engine
