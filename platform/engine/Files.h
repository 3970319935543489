#pragma once
// Files under the persistent data folder (writable) and the packaged folder (read-only). Paths are
// relative to the folder, '/' and '\' both separating folders. A path is decided by where it
// resolves, symbolic links included: one that lands outside its folder (or on the folder itself)
// is refused with an error line, so outside input can never reach another file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane::engine {

enum class FileRoot { Persistent, Streaming };

class Files {
public:
    // Reads stop at this size (the inflate cap's order): a file larger than any save or table is
    // damage or an attack, not data.
    static constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t{256} << 20;

    // The full path a relative one resolves to, links followed, or none (logged) when it would
    // leave the folder.
    static std::optional<std::filesystem::path> Resolve(FileRoot root, std::string_view relative);
    // True when the relative path, read as written, stays inside its folder (nothing is logged).
    // Links are only seen by Resolve.
    static bool IsSafeRelative(std::string_view relative);
    // The relative path in its normal form, as these rules read it ('\' a separator, "a/../" gone).
    static std::filesystem::path NormalRelative(std::string_view relative);

    static bool Exists(FileRoot root, std::string_view relative);
    // Regular files only (no folders, devices or pipes), up to kMaxReadBytes.
    static std::optional<std::string> ReadText(FileRoot root, std::string_view relative);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(FileRoot root, std::string_view relative);

    // Persistent folder only. Writes a temporary file beside the target, then renames it over; a
    // link at the target's name is replaced, never written through.
    static bool WriteText(std::string_view relative, std::string_view text);
    static bool WriteBytes(std::string_view relative, const std::vector<std::uint8_t>& bytes);
    // Removes the entry itself (a link, not what it points at).
    static bool Delete(std::string_view relative);

    // Atomic replace at a full path, used by the above and by stores that resolve their own path.
    // The temporary file is made exclusively, with an unpredictable short name in the same folder.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data);
    // A regular file's bytes, up to kMaxReadBytes; none for anything else.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
};

}  // namespace tovrane::engine
