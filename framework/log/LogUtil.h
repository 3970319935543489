#pragma once
// The one logging front. Info lines obey the switch; warnings and errors always pass.
// Most files include this one, so it stays light: the JSON library is only named here (its
// forward header); logging an object as JSON is in LogObject.h, which brings the library.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "framework/text/Format.h"

namespace tovrane {

class LogUtil {
public:
    using SerializeFunc = std::function<std::string(const nlohmann::json&)>;

    static bool IsEnableLog() { return isEnableLog_; }
    static void EnableLog(bool isEnableLog, SerializeFunc serializeFunc);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // The switch is tested before formatting so switched-off lines cost only the arguments.
    template <typename... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (!isEnableLog_) return;
        Log(Format(format, args...));
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        LogWarning(Format(format, args...));
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(Format(format, args...));
    }

    // Any value nlohmann::json can hold (records with to_json, containers, json itself). Defined in
    // framework/log/LogObject.h: include that header where objects are logged.
    template <typename T>
    static void LogObject(std::string_view prefix, const T& obj);
    static void LogObjectJson(std::string_view prefix, const nlohmann::json& obj);

private:
    static inline bool isEnableLog_ = true;
    static inline SerializeFunc serializeFunc_;
};

}  // namespace tovrane
