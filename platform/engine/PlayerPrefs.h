#pragma once
// Stored preferences: int, float and text per key, kept in "prefs.sqlite" in the persistent data
// folder. Writes land in memory and are committed in one transaction at the end of every frame that
// changed something, and at quit. A key keeps the type it was last set with; reading it as another
// type gives the default.
#include <string>
#include <string_view>

namespace tovrane::engine {

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits now.
    static void Save();
};

}  // namespace tovrane::engine
