#pragma once
// The version update's file formats: "version.txt" (key=major.minor.asset) and "abfiles.txt"
// (one "path=hash=size" line per asset file), the diff of a server list against the local one,
// and the size texts of the update prompt.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

struct UpdateFileInfo {
    std::string Name;
    std::string Hash;
    std::int32_t Size = 0;
    std::string ServerDir;
    std::string LocalDir;
};

class VersionFiles {
public:
    // The version parts; none (with `error`) for a text without "=" or without three parts.
    static std::optional<std::vector<std::string>> ParseVersionText(std::string_view text,
                                                                    std::string* error = nullptr);
    // The third part as a 32-bit integer, 0 when it does not parse or is missing.
    static std::int32_t AssetNumberOf(const std::vector<std::string>& parts);
    static std::string JoinVersion(const std::vector<std::string>& parts);
    // "1023B", "1K", "1023K", "1M".
    static std::string FormatSize(std::int64_t bytes);
    // A 32-bit integer with the usual leading/trailing blanks and sign; 0 when it does not parse.
    static std::int32_t ParseInt32(std::string_view text);
    static std::int64_t ParseInt64(std::string_view text);

    // A list's lines: the trimmed text split at line feeds (a trailing "\r" dropped); none for "".
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // True when a list name stays below the folder it is joined to.
    static bool IsSafeName(std::string_view name);

    // Server lines whose name the local list lacks or lists with another hash, in server order.
    // None (with `error`) when a server line has fewer than three fields, an unsafe name or a
    // negative size. Local lines need two fields; shorter ones are left out.
    static std::optional<std::vector<UpdateFileInfo>> DiffABFiles(
        const std::string& serverDir, const std::string& localDir,
        const std::vector<std::string_view>& serverLines, const std::vector<std::string_view>& localLines,
        std::string* error = nullptr);
    // The sum of the sizes, in 64 bits.
    static std::int64_t TotalSize(const std::vector<UpdateFileInfo>& files);
    // Lower-case hexadecimal MD5 of the bytes.
    static std::string Md5Hex(std::string_view bytes);
};

}  // namespace tovrane
