/*
 * Parses and compares the version update's texts in memory, with no file or network access. List
 * texts go through SplitLines, both line sets go to DiffABFiles, and its result can be summed by
 * TotalSize and printed by FormatSize. The lines are views into the caller's text, which must
 * outlive them, while the resulting UpdateFileInfo entries own their strings.
 */
#include "services/version/VersionFiles.h"

#include <openssl/evp.h>

#include <charconv>
#include <unordered_map>

#include "framework/text/StringUtil.h"

namespace tovrane {

namespace {

template <class T>
T ParseInt(std::string_view text) {
    text = StringUtil::Trim(text);
    // from_chars takes a leading '-' but no '+', so a plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text and fit the type: "12a" gives 0, and so does
    // "2147483648" for 32 bits. Callers cannot tell that from a real 0.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

// Splits at '=' into at most `want` views; returns how many fields the line has.
std::size_t Fields(std::string_view line, std::string_view* out, std::size_t want) {
    std::size_t n = 0;
    std::size_t from = 0;
    for (;;) {
        const auto eq = line.find('=', from);
        const auto piece =
            line.substr(from, eq == std::string_view::npos ? std::string_view::npos : eq - from);
        // Counting goes on past `want`: "a=b=c=d" with want 3 stores a, b and c and returns 4. A
        // line without '=', even an empty one, counts as one field.
        if (n < want) out[n] = piece;
        ++n;
        if (eq == std::string_view::npos) return n;
        from = eq + 1;
    }
}

}  // namespace

// "ver=1.4.27" gives "1", "4" and "27". Only the number of parts is checked, not that they are
// digits, so "1..3" passes with an empty middle part.
std::optional<std::vector<std::string>> VersionFiles::ParseVersionText(std::string_view text,
                                                                       std::string* error) {
    text = StringUtil::Trim(text);
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) {
        if (error) *error = "version text has no \"=\"";
        return std::nullopt;
    }
    std::string_view version = text.substr(eq + 1);
    // A second '=' ends the version; what follows it is ignored.
    if (const auto next = version.find('='); next != std::string_view::npos)
        version = version.substr(0, next);
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const auto dot = version.find('.', from);
        parts.emplace_back(
            version.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from));
        if (dot == std::string_view::npos) break;
        from = dot + 1;
    }
    if (parts.size() != 3) {
        if (error) *error = "version text does not have three parts";
        return std::nullopt;
    }
    return parts;
}

std::int32_t VersionFiles::AssetNumberOf(const std::vector<std::string>& parts) {
    return parts.size() < 3 ? 0 : ParseInt32(parts[2]);
}

// Reverses the split of ParseVersionText: "1", "4", "27" become "1.4.27", and no parts give an
// empty text.
std::string VersionFiles::JoinVersion(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '.';
        out += parts[i];
    }
    return out;
}

// Whole units, with the rest cut off rather than rounded: 1535 bytes read "1K" and 2097151 bytes
// "1M".
std::string VersionFiles::FormatSize(std::int64_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + "B";
    if (bytes < 1048576) return std::to_string(bytes / 1024) + "K";
    return std::to_string(bytes / 1048576) + "M";
}

std::int32_t VersionFiles::ParseInt32(std::string_view text) { return ParseInt<std::int32_t>(text); }
std::int64_t VersionFiles::ParseInt64(std::string_view text) { return ParseInt<std::int64_t>(text); }

std::vector<std::string_view> VersionFiles::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Trimming first keeps a final line feed from adding an empty last line. Blank lines inside
    // the text stay as empty entries, which DiffABFiles refuses in a server list and skips in a
    // local one.
    text = StringUtil::Trim(text);
    if (text.empty()) return lines;
    std::size_t from = 0;
    for (;;) {
        const auto nl = text.find('\n', from);
        auto line = text.substr(from, nl == std::string_view::npos ? std::string_view::npos : nl - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) return lines;
        from = nl + 1;
    }
}

bool VersionFiles::IsSafeName(std::string_view name) {
    // A leading '/' would make the path absolute, a backslash is a separator on Windows, and a
    // zero byte would end the name early in C calls. A trailing '/' names a folder, not a file.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.back() == '/') {
        return false;
    }
    // Refuses drive prefixes such as "C:".
    if (name.size() >= 2 && name[1] == ':') return false;
    std::size_t from = 0;
    for (;;) {
        const auto slash = name.find('/', from);
        const auto part =
            name.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
        // Judged part by part without resolving the path, so "a/../b" is refused although it would
        // end up inside the folder; "a//b" fails on its empty part.
        if (part == ".." || part == "." || part.empty()) return false;
        if (slash == std::string_view::npos) return true;
        from = slash + 1;
    }
}

std::optional<std::vector<UpdateFileInfo>> VersionFiles::DiffABFiles(
    const std::string& serverDir, const std::string& localDir,
    const std::vector<std::string_view>& serverLines, const std::vector<std::string_view>& localLines,
    std::string* error) {
    std::unordered_map<std::string_view, std::string_view> local;
    local.reserve(localLines.size());
    for (const auto line : localLines) {
        std::string_view f[2];
        if (Fields(line, f, 2) < 2) continue;
        // When the local list names a file twice, the later line counts.
        local.insert_or_assign(f[0], f[1]);
    }
    std::vector<UpdateFileInfo> pending;
    for (const auto line : serverLines) {
        std::string_view f[3];
        // One bad server line rejects the whole list, because skipping it would silently leave a
        // file out of the update. A bad local line merely gets its file fetched again.
        if (Fields(line, f, 3) < 3) {
            if (error)
                *error = "file list line has fewer than three fields: " + std::string(line.substr(0, 200));
            return std::nullopt;
        }
        if (!IsSafeName(f[0])) {
            if (error) *error = "file list name leaves its folder: " + std::string(f[0].substr(0, 200));
            return std::nullopt;
        }
        // A size that does not parse becomes 0 and is accepted; only a negative number is refused,
        // as it would lower TotalSize.
        const std::int32_t size = ParseInt32(f[2]);
        if (size < 0) {
            if (error) *error = "file list size is negative: " + std::string(f[0].substr(0, 200));
            return std::nullopt;
        }
        auto it = local.find(f[0]);
        // Hashes are compared as exact text, so the same hash in another letter case counts as a
        // change.
        if (it != local.end() && it->second == f[1]) continue;
        pending.push_back(UpdateFileInfo{std::string(f[0]), std::string(f[1]), size, serverDir, localDir});
    }
    return pending;
}

std::int64_t VersionFiles::TotalSize(const std::vector<UpdateFileInfo>& files) {
    // Two files of 2000000000 bytes already exceed 32 bits.
    std::int64_t total = 0;
    for (const auto& f : files) total += f.Size;
    return total;
}

std::string VersionFiles::Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        // High half first, two digits per byte: 10 is written "0a", so the 16 bytes of an MD5 make
        // 32 characters.
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

}  // namespace tovrane
