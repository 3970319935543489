#pragma once
// Deployment values (keys, passwords, server addresses): the build's default, replaced by the
// data folder's "settings.json" ({"NAME": "text" or ["list", "of", "texts"]}), replaced in turn by
// the environment variable TOVRANE_NAME (lists comma-separated). Values are never logged.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tovrane {

class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // A missing file is no error (every value keeps its default). A malformed one is logged and
    // ignored as a whole, and is left on disk as it is.
    static bool Load(const std::filesystem::path& dataFolder);
    // Forgets what Load read.
    static void Clear();

    static std::string Get(std::string_view name, std::string_view defaultValue);
    static std::vector<std::string> GetList(std::string_view name, const std::vector<std::string>& defaultValue);

    static std::string EnvironmentName(std::string_view name);
};

}  // namespace tovrane
