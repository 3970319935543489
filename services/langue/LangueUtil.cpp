/*
 * Picks the language column that suits the device. ChooseLangue takes the language texts from the
 * channel port and tries them from the most to the least specific through GetLangue, stopping at
 * the first one the list holds. A port that answers nothing is read as empty text.
 */
#include "services/langue/LangueUtil.h"

#include <algorithm>

#include "framework/launch/AppSetting.h"
#include "framework/launch/LaunchPorts.h"
#include "framework/log/LogUtil.h"

namespace tovrane {

namespace {

std::string DeviceLanguage() { return Port<ChannelPort>::Get().DeviceLanguage().value_or(std::string{}); }
std::string DeviceLanguageCode() { return Port<ChannelPort>::Get().DeviceLanguageCode().value_or(std::string{}); }

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps empty parts: "a__b" gives "a", "" and "b". A text without the separator comes back as a
// single part, so the result is never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::optional<std::string> LangueUtil::GetLangue(std::string_view code, const std::vector<std::string>& langues) {
    std::string normal(code);
    // "zh-CN" is looked up as "zh_CN", and after that as "@zh_CN"; the answer is the spelling
    // found in the list, so it can be used as a column name.
    std::replace(normal.begin(), normal.end(), '-', '_');
    if (Contains(langues, normal)) {
        LogUtil::LogFormat("[LangueUtil]GetLangue Success: {0}", normal);
        return normal;
    }
    if (std::string marked = "@" + normal; Contains(langues, marked)) {
        LogUtil::LogFormat("[LangueUtil]GetLangue Success: {0}", marked);
        return marked;
    }
    LogUtil::LogFormat("[LangueUtil]GetLangue Failed: {0}", normal);
    return std::nullopt;
}

std::string LangueUtil::ChooseLangue(const std::vector<std::string>& langues) {
    const std::string device = DeviceLanguage();
    if (auto found = GetLangue(device, langues)) return *found;
    // Only three or more parts give something new: "zh_Hans_CN" is retried as "zh_Hans", whereas
    // two parts would repeat the lookup just made.
    if (const auto parts = Split(device, '_'); parts.size() > 2) {
        if (auto found = GetLangue(parts[0] + "_" + parts[1], langues)) return *found;
    }
    if (auto found = GetLangue(DeviceLanguageCode(), langues)) return *found;
    // Goes through GetLangue so that the "@" form can be found too; the plain value below is
    // returned even when the list does not hold it.
    if (auto found = GetLangue(AppSetting::DefaultCountry, langues)) return *found;
    return AppSetting::DefaultCountry;
}

std::string LangueUtil::GetDeviceLangueCode() {
    std::string device = DeviceLanguage();
    if (const auto cut = device.find('_'); cut != std::string::npos) device.resize(cut);
    return device;
}

}  // namespace tovrane
