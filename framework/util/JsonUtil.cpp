/*
 * Turns text into trees and back, and supplies the text parsers, read-error reports and loop
 * detection behind the record codec. Parse logs its own failure, so ParseObject adds a line only
 * for a wrong shape, while the number and date parsers answer none without logging. Loop detection
 * keeps a per-thread stack of objects being written, which requires guards to end in the reverse
 * order of their creation.
 */
#include "framework/util/JsonUtil.h"

#include <cstdio>

#include "framework/log/LogUtil.h"
#include "platform/engine/JsonReader.h"

namespace tovrane {

namespace {

std::string_view Trim(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no leading plus, so one is dropped here; blanks after it still fail.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Everything must be consumed: "12" reads, "12ab" stops early and gives none, as do overflow,
    // blank text and a lone plus.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Answers -1 on any non-digit. It does no bounds check, so pos + count must lie within the text.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The type is part of the entry because an object and its first member can share an address
// without forming a loop.
thread_local std::vector<std::pair<const void*, const void*>> writeStack;

}  // namespace

std::optional<JsonValue> JsonUtil::Parse(std::string_view text, std::string_view what) {
    std::string error;
    // The checked parse: depth refused before anything recurses, faults by offset, never the text.
    auto tree = engine::ParseJson<JsonValue>(text, error, kMaxDepth);
    if (!tree) LogUtil::LogErrorFormat("[JsonUtil]Read {0}: {1}", what, error);
    return tree;
}

std::optional<JsonValue> JsonUtil::ParseObject(std::string_view text) {
    auto tree = Parse(text, "object");
    if (!tree) return std::nullopt;
    if (!tree->is_object()) {
        LogUtil::LogErrorFormat("[JsonUtil]ParseObject: expects object, got {0}", tree->type_name());
        return std::nullopt;
    }
    return tree;
}

std::string JsonUtil::Dump(const JsonValue& tree, int indent) {
    return tree.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
}

namespace json_detail {

std::string FormatDateTime(std::int64_t localSeconds) {
    using namespace std::chrono;
    auto tp = local_seconds{seconds{localSeconds}};
    // floor, not truncation, keeps times before 1970 right: -1 falls on day -1 with 86399 seconds
    // left, giving 1969/12/31 23:59:59.
    auto day = floor<days>(tp);
    year_month_day ymd{day};
    hh_mm_ss hms{tp - day};
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d/%02u/%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buf;
}

std::optional<std::int64_t> ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    // The length test comes first so that the fixed positions below exist.
    if (text.size() != 19 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (y < 0 || mo < 0 || d < 0 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Month and day limits are left to ok(), which knows leap years: 2024/02/29 passes, 2023/02/29
    // does not.
    if (!ymd.ok()) return std::nullopt;
    auto tp = local_days{ymd} + hours{h} + minutes{mi} + seconds{s};
    return static_cast<std::int64_t>(tp.time_since_epoch().count());
}

std::optional<double> ParseNumberText(std::string_view text) { return ParseWhole<double>(text); }
std::optional<std::int64_t> ParseIntegerText(std::string_view text) { return ParseWhole<std::int64_t>(text); }
std::optional<std::uint64_t> ParseUnsignedText(std::string_view text) { return ParseWhole<std::uint64_t>(text); }

void ReadContext::Fail(std::string_view expected, std::string_view got) {
    failed_ = true;
    std::string path;
    // Members join with dots and indexes attach directly: items, 2, name becomes items[2].name.
    for (const auto& segment : path_) {
        if (segment.isIndex) {
            path += '[';
            path += std::to_string(segment.index);
            path += ']';
        } else {
            if (!path.empty()) path += '.';
            path += segment.name;
        }
    }
    if (path.empty()) {
        LogUtil::LogErrorFormat("[JsonUtil]Read {0}: expects {1}, got {2}", root_, expected, got);
    } else {
        LogUtil::LogErrorFormat("[JsonUtil]Read {0}: {1} expects {2}, got {3}", root_, path, expected, got);
    }
}

WriteLoopGuard::WriteLoopGuard(const void* object, const void* type) {
    for (const auto& open : writeStack) {
        // An entry goes when its guard ends, so an object met again after that is no loop.
        if (open.first == object && open.second == type) {
            loop_ = true;
            return;
        }
    }
    writeStack.emplace_back(object, type);
}

WriteLoopGuard::~WriteLoopGuard() {
    // A guard that found a loop pushed nothing; popping here would remove the entry of an outer
    // object.
    if (!loop_) writeStack.pop_back();
}

}  // namespace json_detail
}  // namespace tovrane
