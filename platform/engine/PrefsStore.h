#pragma once
// The SQLite store behind PlayerPrefs: an in-memory map, a dirty set, and one transaction per commit.
// A store file that is not a database or fails its integrity check is moved aside as *.corrupt and
// replaced by an empty one.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace tovrane::engine {

using PrefValue = std::variant<int, float, std::string>;

class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens (or reopens, after committing) the store in that folder; later calls with the same
    // folder do nothing. Without a successful open the store keeps working in memory only.
    void EnsureOpen(const std::filesystem::path& folder);
    // The same for a folder's text; the same text again costs one comparison, no path built.
    void EnsureOpen(std::string_view folder);
    bool isOpen() const { return db_ != nullptr; }

    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    // The same for text; a key that already holds text takes the new text into its storage.
    void SetText(std::string_view key, std::string_view text);
    void Delete(std::string_view key);
    void DeleteAll();
    bool dirty() const { return clearAll_ || !dirty_.empty(); }

    // Writes every change since the last commit in one transaction. On failure the changes stay
    // pending and are tried again next time.
    bool Commit();
    void Close();

private:
    bool OpenFile(const std::filesystem::path& file, std::string& why);
    bool Load(std::string& why);
    void MoveAside(const std::filesystem::path& file);
    bool Exec(const char* sql);
    void MarkDirty(std::string_view key);

    sqlite3* db_ = nullptr;
    std::optional<std::filesystem::path> folder_;
    std::string folderText_;
    std::map<std::string, PrefValue, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    bool reportedFailure_ = false;
};

}  // namespace tovrane::engine
