#pragma once
// Files under the persistent data folder (writable) and the packaged folder (read-only). Paths are
// relative to the folder; a path that is empty, absolute or climbs out with ".." is refused with an
// error line, so outside input can never reach another file.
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
    // The full path for a relative one, or none (logged) when it would leave the folder.
    static std::optional<std::filesystem::path> Resolve(FileRoot root, std::string_view relative);
    // True when the relative path stays inside its folder (nothing is logged).
    static bool IsSafeRelative(std::string_view relative);

    static bool Exists(FileRoot root, std::string_view relative);
    static std::optional<std::string> ReadText(FileRoot root, std::string_view relative);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(FileRoot root, std::string_view relative);

    // Persistent folder only. Writes a temporary file beside the target, then renames it over.
    static bool WriteText(std::string_view relative, std::string_view text);
    static bool WriteBytes(std::string_view relative, const std::vector<std::uint8_t>& bytes);
    static bool Delete(std::string_view relative);

    // Atomic replace at a full path, used by the above and by stores that resolve their own path.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data);
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
};

}  // namespace tovrane::engine
