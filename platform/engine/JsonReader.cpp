/*
 * Reads typed members out of a parsed JSON tree and collects complaints instead of throwing for
 * wrong kinds or ranges. A typed read goes through Find, then checks kind and range, and on
 * failure adds a line to the error list and returns none. Readers made by Member and Item share
 * that list, so one list gathers the faults of a whole document. As none also stands for an absent
 * member, a caller that must tell the two apart has to look at the list. The depth scan and the
 * parse tally serve ParseJson in the header.
 */
#include "platform/engine/JsonReader.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace tovrane::engine {

namespace {

// The one registered tally, or null when none lives; atomic because parses may run on different
// threads.
std::atomic<JsonParseTally*> activeTally{nullptr};

// A static node, because readers keep a reference: a reader of a missing member needs a null that
// outlives it.
const nlohmann::json& Null() {
    static const nlohmann::json null;
    return null;
}

std::string CountWord(std::size_t count) {
    switch (count) {
        case 2: return "two";
        case 3: return "three";
        case 4: return "four";
        default: return std::to_string(count);
    }
}

// A number that a float holds: finite and within its range.
bool FitsFloat(const nlohmann::json& v) {
    // Checked as a double, before any narrowing: 1e39 is a fine double but exceeds the largest
    // float, about 3.4e38.
    const double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

enum class Whole { Ok, NotWhole, OutOfRange };

// Every JSON number kind, so that an unsigned value past the signed range, or a huge double, is
// out of range rather than wrapped or cast out of range.
Whole ReadWhole(const nlohmann::json& v, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    // Unsigned goes first because the library's is_number_integer is true for unsigned values too,
    // and reading a huge one as signed would wrap.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // A negative hi is caught before the cast, which would turn -1 into the largest unsigned
        // value and let everything through.
        if (hi < 0 || u > static_cast<std::uint64_t>(hi)) return Whole::OutOfRange;
        out = static_cast<std::int64_t>(u);
    } else if (v.is_number_integer()) {
        out = v.get<std::int64_t>();
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        // A number written with a fraction part still counts if that part is zero: 3.0 reads as 3,
        // while 3.5 is not whole.
        if (!std::isfinite(d) || d != std::trunc(d)) return Whole::NotWhole;
        // Both bounds as doubles: 2^63 itself is representable, so compare before converting.
        if (d < static_cast<double>(lo) || d > static_cast<double>(hi) || d >= 9223372036854775808.0)
            return Whole::OutOfRange;
        out = static_cast<std::int64_t>(d);
    } else {
        return Whole::NotWhole;
    }
    // Checks in integers for the branches above that haven't compared with lo, and again for
    // doubles, whose bounds may have been rounded on conversion.
    return out < lo || out > hi ? Whole::OutOfRange : Whole::Ok;
}

}  // namespace

// One pass with a counter and no recursion, so deep text can't exhaust the stack here. It doesn't
// validate: bracket kinds aren't matched, which is left to the parser. With maxDepth 1, "[]"
// passes and "[[" is refused at its second bracket.
bool JsonNestedDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote doesn't end the
            // string and brackets behind it stay uncounted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) return true;
        } else if ((c == '}' || c == ']') && depth > 0) {
            // The count never drops below zero; otherwise stray closing brackets at the start
            // would offset real nesting later on.
            --depth;
        }
    }
    return false;
}

// Keeps references to the node and the error list, so both must outlive this reader and the ones
// derived from it.
JsonReader::JsonReader(const nlohmann::json& node, std::string path, std::vector<std::string>& errors)
    : node_(node), path_(std::move(path)), errors_(errors) {}

const nlohmann::json* JsonReader::Find(std::string_view key) const {
    // On a node that isn't an object every key is simply absent, which lets reads on a missing
    // parent end quietly.
    if (!node_.is_object()) return nullptr;
    auto it = node_.find(key);
    if (it == node_.end() || it->is_null()) return nullptr;
    return &*it;
}

std::string JsonReader::PathOf(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    return path_ + "." + std::string(key);
}

void JsonReader::Error(std::string_view key, const std::string& message) {
    errors_.push_back(PathOf(key) + ": " + message);
}

void JsonReader::Fail(const std::string& message) {
    errors_.push_back((path_.empty() ? std::string("(document)") : path_) + ": " + message);
}

// Reports nothing itself when the key is missing: Member("a").Member("b") can be chained, and
// typed reads at the end give none.
JsonReader JsonReader::Member(std::string_view key) const {
    const nlohmann::json* v = Find(key);
    return JsonReader(v ? *v : Null(), PathOf(key), errors_);
}

// On a non-array or past the end the reader holds a null, but its path still names the index asked
// for, such as "items[2]".
JsonReader JsonReader::Item(std::size_t index) const {
    const bool inside = node_.is_array() && index < node_.size();
    return JsonReader(inside ? node_[index] : Null(), path_ + "[" + std::to_string(index) + "]", errors_);
}

std::optional<bool> JsonReader::Bool(std::string_view key) {
    const auto* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (!v->is_boolean()) {
        Error(key, "expected true or false");
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<std::string> JsonReader::String(std::string_view key) {
    const auto* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (!v->is_string()) {
        Error(key, "expected a string");
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<std::int64_t> JsonReader::Integer(std::string_view key, std::int64_t lo, std::int64_t hi) {
    const auto* v = Find(key);
    if (v == nullptr) return std::nullopt;
    std::int64_t out = 0;
    switch (ReadWhole(*v, lo, hi, out)) {
        case Whole::Ok: return out;
        case Whole::NotWhole: Error(key, "expected a whole number"); break;
        case Whole::OutOfRange:
            Error(key, "number out of range (" + std::to_string(lo) + ".." + std::to_string(hi) + ")");
            break;
    }
    return std::nullopt;
}

std::optional<int> JsonReader::Int(std::string_view key) {
    return Int(key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

std::optional<int> JsonReader::Int(std::string_view key, int lo, int hi) {
    auto v = Integer(key, lo, hi);
    if (!v) return std::nullopt;
    // The bounds came in as ints, so the cast can't change the value.
    return static_cast<int>(*v);
}

std::optional<std::int64_t> JsonReader::Int64(std::string_view key) {
    return Integer(key, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

std::optional<float> JsonReader::Float(std::string_view key) {
    const auto* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (!v->is_number()) {
        Error(key, "expected a number");
        return std::nullopt;
    }
    if (!FitsFloat(*v)) {
        Error(key, "number out of range");
        return std::nullopt;
    }
    return v->get<float>();
}

// All or nothing: the first bad item ends the read with a single error under the array's key, and
// the numbers read so far are dropped.
std::optional<std::vector<float>> JsonReader::Floats(std::string_view key, std::size_t count,
                                                     std::string_view shape) {
    const auto* v = Find(key);
    if (v == nullptr) return std::nullopt;
    const std::string expected = "expected " + CountWord(count) + " numbers " + std::string(shape);
    if (!v->is_array() || v->size() != count) {
        Error(key, expected);
        return std::nullopt;
    }
    std::vector<float> out;
    out.reserve(count);
    for (const auto& item : *v) {
        if (!item.is_number()) {
            Error(key, expected);
            return std::nullopt;
        }
        if (!FitsFloat(item)) {
            Error(key, "number out of range");
            return std::nullopt;
        }
        out.push_back(item.get<float>());
    }
    return out;
}

// Registers its own address, so the object must stay where it is. The marker is set before the
// store makes it visible to Note.
JsonParseTally::JsonParseTally(std::string marker) : marker_(std::move(marker)) { activeTally.store(this); }

JsonParseTally::~JsonParseTally() { activeTally.store(nullptr); }

int JsonParseTally::count() const { return count_.load(); }

void JsonParseTally::Note(std::string_view text) {
    JsonParseTally* tally = activeTally.load(std::memory_order_relaxed);
    // The text is searched only while a tally is registered, and it adds one however often the
    // marker occurs in it.
    if (tally != nullptr && text.find(tally->marker_) != std::string_view::npos) tally->count_.fetch_add(1);
}

}  // namespace tovrane::engine
