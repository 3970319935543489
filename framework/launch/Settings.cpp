#include "framework/launch/Settings.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "framework/log/LogUtil.h"
#include "framework/util/JsonUtil.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane {

namespace {

std::mutex mutex;
JsonValue values = JsonValue::object();

std::optional<std::string> FromEnvironment(std::string_view name) {
    const char* value = std::getenv(Settings::EnvironmentName(name).c_str());
    // Set but empty counts as unset, so an exported blank never replaces a working value.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view item = text.substr(start, end - start);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        if (!item.empty()) items.emplace_back(item);
        start = end + 1;
    }
    return items;
}

// The file's entry for a name, or none when it is absent or not of the asked kind.
std::optional<JsonValue> FromFile(std::string_view name) {
    std::lock_guard lock(mutex);
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return *it;
}

}  // namespace

bool Settings::Load(const std::filesystem::path& dataFolder) {
    static const engine::RegisterReset reset("Settings", &Settings::Clear);
    auto path = dataFolder / std::string(kFileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Clear();
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        LogUtil::LogErrorFormat("[Settings]Cannot read {0}", kFileName);
        Clear();
        return false;
    }
    auto tree = JsonUtil::ParseObject(text.str());
    if (!tree) {
        LogUtil::LogErrorFormat("[Settings]{0} is not a JSON object; every setting keeps its default", kFileName);
        Clear();
        return false;
    }
    std::lock_guard lock(mutex);
    values = std::move(*tree);
    return true;
}

void Settings::Clear() {
    std::lock_guard lock(mutex);
    values = JsonValue::object();
}

std::string Settings::Get(std::string_view name, std::string_view defaultValue) {
    if (auto env = FromEnvironment(name)) return *env;
    if (auto entry = FromFile(name)) {
        if (entry->is_string()) return entry->get<std::string>();
        LogUtil::LogErrorFormat("[Settings]{0} in {1} is not text; using its default", name, kFileName);
    }
    return std::string(defaultValue);
}

std::vector<std::string> Settings::GetList(std::string_view name, const std::vector<std::string>& defaultValue) {
    if (auto env = FromEnvironment(name)) return SplitList(*env);
    if (auto entry = FromFile(name)) {
        if (entry->is_array()) {
            if (auto list = JsonUtil::FromJsonObject<std::vector<std::string>>(*entry)) return *list;
        }
        LogUtil::LogErrorFormat("[Settings]{0} in {1} is not a list of texts; using its default", name, kFileName);
    }
    return defaultValue;
}

std::string Settings::EnvironmentName(std::string_view name) { return "TOVRANE_" + std::string(name); }

}  // namespace tovrane
