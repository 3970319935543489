#pragma once
// The one checked reader of outside JSON (packaged files, UI packages, the app information, the
// client's JSON utilities). Parsing refuses nesting deeper than kMaxJsonDepth before the library
// builds anything, because copies, dumps and comparisons of a tree recurse once per level; reading
// reports every member of the wrong kind or out of its field's range as one line led by its path
// ("items[2](com_main).size: expected two numbers [x, y]"), so a fault is found without a debugger.
// Errors never quote the text: outside text may hold secrets.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Only the library's names: ParseJson is a template, compiled where the caller has the library.
#include <nlohmann/json_fwd.hpp>

namespace tovrane::engine {

inline constexpr int kMaxJsonDepth = 512;

// Whether arrays and objects outside strings nest deeper than maxDepth.
bool JsonNestedDeeperThan(std::string_view text, int maxDepth);

// Counts, while it lives, the parses of texts that hold `marker`, so a test can tell how often one
// received text is read. One counter at a time.
class JsonParseTally {
public:
    explicit JsonParseTally(std::string marker);
    ~JsonParseTally();
    JsonParseTally(const JsonParseTally&) = delete;
    JsonParseTally& operator=(const JsonParseTally&) = delete;

    int count() const;

    // Called by ParseJson for every text it is given.
    static void Note(std::string_view text);

private:
    std::string marker_;
    std::atomic<int> count_{0};
};

// None for empty, too deep or malformed text, with the reason in `error`. J is nlohmann::json or
// nlohmann::ordered_json.
template <class J = nlohmann::json>
std::optional<J> ParseJson(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth) {
    JsonParseTally::Note(text);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        error = "empty text";
        return std::nullopt;
    }
    if (JsonNestedDeeperThan(text, maxDepth)) {
        error = "nested deeper than " + std::to_string(maxDepth);
        return std::nullopt;
    }
    try {
        return J::parse(text.begin(), text.end());
    } catch (const typename J::parse_error& e) {
        error = "malformed JSON at byte " + std::to_string(e.byte);
    } catch (const typename J::exception& e) {
        error = "malformed JSON (error " + std::to_string(e.id) + ")";
    }
    return std::nullopt;
}

// Typed members of one JSON value. A member that is absent or null is simply absent (none, no
// error); one of the wrong kind or range is an error of `errors` and reads as none.
class JsonReader {
public:
    JsonReader(const nlohmann::json& node, std::string path, std::vector<std::string>& errors);

    const std::string& path() const { return path_; }
    const nlohmann::json& node() const { return node_; }
    std::vector<std::string>& errors() const { return errors_; }

    // Present and not null.
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const nlohmann::json* Find(std::string_view key) const;

    std::optional<bool> Bool(std::string_view key);
    std::optional<std::string> String(std::string_view key);
    // A whole number (an integer, or a number without a fraction) within [lo, hi].
    std::optional<std::int64_t> Integer(std::string_view key, std::int64_t lo, std::int64_t hi);
    std::optional<int> Int(std::string_view key);
    std::optional<int> Int(std::string_view key, int lo, int hi);
    std::optional<std::int64_t> Int64(std::string_view key);
    // Finite and within a float's range.
    std::optional<float> Float(std::string_view key);
    // An array of exactly `count` such numbers; `shape` names it in the error ("[x, y]").
    std::optional<std::vector<float>> Floats(std::string_view key, std::size_t count, std::string_view shape);

    // The reader of a member or an item, its path extended; a missing one reads a null.
    JsonReader Member(std::string_view key) const;
    JsonReader Item(std::size_t index) const;

    // "<path>.<key>: <message>"; Fail is "<path>: <message>".
    void Error(std::string_view key, const std::string& message);
    void Fail(const std::string& message);

private:
    std::string PathOf(std::string_view key) const;

    const nlohmann::json& node_;
    std::string path_;
    std::vector<std::string>& errors_;
};

}  // namespace tovrane::engine
