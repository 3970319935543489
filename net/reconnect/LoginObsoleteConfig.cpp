/*
 * Runs one login's settings download as a chain of static calls around a stored continuation.
 * OnLoginGameSettingsUrl keeps the address and the continuation, then either finishes at once or
 * calls SendDownConfig, whose answer lands in OnDownUpdateConfig to be retried, saved or given up.
 * All state is static, so a new login takes over from the one before it, and the number in login_
 * tells their answers apart. SaveObsoleteConfig stores the file and then remembers its address in
 * the preferences, from which the two query methods later judge whether a usable file exists.
 */
#include "net/reconnect/LoginObsoleteConfig.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "framework/http/HttpMgr.h"
#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/time/TimerUtil.h"
#include "framework/util/JsonEncryptUtil.h"
#include "framework/util/JsonUtil.h"
#include "net/login/LoginServices.h"
#include "net/protocol/ProtoRecords.h"
#include "services/config/PrefsUtil.h"
#include "services/files/AppPath.h"
#include "services/files/PathHelper.h"

namespace tovrane {

namespace fs = std::filesystem;

namespace {
constexpr const char* kTag = "[LoginObsoleteConfig]";

void Log(std::string_view text) {
    std::string line = kTag;
    line.append(text);
    LogUtil::Log(line);
}
void LogError(std::string_view text) {
    std::string line = kTag;
    line.append(text);
    LogUtil::LogError(line);
}

void ReportParam(const std::string& name, const std::string& value) {
    LoginServices::ReportEventParam(name, value);
}
void CancelTimed(const std::string& name) {
    // Ending with a bound of 0 forgets the start without reporting.
    LoginServices::EndTimed(name, 0, false);
}

// The limit is inclusive: a body of exactly 16,777,216 bytes passes and one byte more fails.
bool CheckBody(const HttpBody& body) {
    if (body.text().size() <= LoginObsoleteConfig::kMaxBodyBytes) return true;
    std::string line = "Config body too large: ";
    line.append(std::to_string(body.text().size()));
    LogError(line);
    return false;
}
}  // namespace

// An address without a slash is used whole. For example "host/a/cfg_12.json" gives "cfg_12", while
// "host/cfg.json?v=2" gives "cfg?v=2", which IsSafeStem then refuses for its "?" and "=".
std::string LoginObsoleteConfig::FileStem(std::string_view url) {
    auto slash = url.rfind('/');
    std::string stem(slash == std::string_view::npos ? url : url.substr(slash + 1));
    // The search starts over after each removal because erasing can join a new match:
    // "a.js.jsonon" becomes "a.json" and then "a".
    for (auto at = stem.find(".json"); at != std::string::npos; at = stem.find(".json")) stem.erase(at, 5);
    return stem;
}

// Slashes and backslashes are not in the accepted set, so the stem stays a single name inside the
// config folder. The names "." and ".." would pass the character test, hence their own check.
bool LoginObsoleteConfig::IsSafeStem(std::string_view stem) {
    if (stem.empty() || stem.size() > 64 || stem == "." || stem == "..") return false;
    for (char c : stem) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

void LoginObsoleteConfig::Reset() {
    localConfigUrl_.clear();
    configUrl_.clear();
    attemptCount_ = 0;
    continuation_ = nullptr;
    // Counted up rather than set to 0, so that a request still under way holds an old number and
    // its answer is dropped.
    ++login_;
    if (auto* timer = TimerUtil::ScaledSimpleTimer())
        timer->RemoveTimer(SimpleTimer::Action::Bind<&LoginObsoleteConfig::StartBackgroundDownload>());
}

std::string LoginObsoleteConfig::GetConfigLocalUrl() { return PrefsUtil::ReadString(kLocalUrlKey); }

void LoginObsoleteConfig::Finish() {
    // The continuation is moved out and the member cleared before it runs. It may start another
    // login that stores its own continuation, which clearing afterwards would wipe, and a second
    // Finish finds nothing to run.
    auto run = std::move(continuation_);
    continuation_ = nullptr;
    if (run) run();
}

void LoginObsoleteConfig::OnLoginGameSettingsUrl(const S2C_reg_login& reply, std::function<void()> continuation) {
    // Numbered before any early return, so answers of the previous login are dropped even when
    // this one needs no download.
    ++login_;
    attemptCount_ = 0;
    continuation_ = std::move(continuation);
    if (!reply.data || !reply.data->game_settings_url) {
        Log("Login to the server and cancel the offline login");
        Finish();
        return;
    }
    configUrl_ = *reply.data->game_settings_url;
    localConfigUrl_ = GetConfigLocalUrl();
    const std::string stem = FileStem(configUrl_);
    if (!IsSafeStem(stem)) {
        // The stem becomes a file name: anything else fails like a download that never came.
        std::string line = "Bad game settings address: ";
        line.append(configUrl_);
        LogError(line);
        // Marks the attempts as used up although no request was sent, so attemptCount() reads the
        // same as after two failed downloads.
        attemptCount_ = kMaxAttempts;
        Log("Update Config Failed");
        if (LoginServices::NetAvailable()) Finish();
        return;
    }
    // Must be set before any download, since SaveObsoleteConfig names the file after
    // RemoteConfigName.
    AppSetting::ConfigVersion = stem;
    AppSetting::RemoteConfigName = stem;
    // A stem equal to the build stamp needs no download, so the login goes on at once.
    if (stem == AppSetting::BuildStamp) {
        Finish();
        return;
    }
    // A matching address alone is not enough, as the file may have been deleted since. With the
    // error code, a failed lookup counts as absent and leads to a download instead of an
    // exception.
    if (!localConfigUrl_.empty() && localConfigUrl_ == configUrl_) {
        std::string line = "Curr LocalConfigUrl: ";
        line.append(localConfigUrl_);
        Log(line);
        std::error_code ec;
        if (fs::exists(AppPath::obsoleteConfigDir() + stem + ".bytes", ec)) {
            Finish();
            return;
        }
    }
    SendDownConfig();
}

void LoginObsoleteConfig::SendDownConfig() {
    AppDispatcher::Instance().Dispatch(AppMsg::LoginConfigRequest);
    // Counted before sending, so the first request reports 1 and the retry reports 2.
    ++attemptCount_;
    // Copied for the lambda to capture; reading login_ when the answer comes would compare it with
    // itself and match every time.
    const std::uint64_t login = login_;
    if (auto* http = HttpMgr::Instance()) {
        http->Send(configUrl_, [login](bool isError, const HttpBody& body) { OnDownUpdateConfig(login, isError, body); },
                   kAttemptTimeoutSeconds, false, std::nullopt);
    } else {
        LogError("No HttpMgr");
    }
    ReportParam("game_settings_url_request", std::to_string(attemptCount_));
    // The outcome is not known yet, so both events start here; the answer ends one with a report
    // and cancels the other.
    LoginServices::BeginTimed("game_settings_url_success");
    LoginServices::BeginTimed("game_settings_url_fail");
    Log("SendDownConfig: " + configUrl_);
}

void LoginObsoleteConfig::OnDownUpdateConfig(std::uint64_t login, bool isError, const HttpBody& body) {
    if (login != login_) {
        Log("Dropped the answer of an earlier login: " + configUrl_);
        return;
    }
    // An oversized body joins the failure path, so it is retried and reported like a transport
    // error.
    if (!isError && !CheckBody(body)) isError = true;
    if (isError) {
        CancelTimed("game_settings_url_success");
        LoginServices::EndTimed("game_settings_url_fail", 4294967295LL, true);
        // After the first failure the count is 1, below 2, and the request is sent again; after
        // the second it is 2 and the code falls through.
        if (attemptCount_ < kMaxAttempts) {
            SendDownConfig();
            return;
        }
        if (LoginServices::NetAvailable()) {
            // The login goes on first, without the file; the later download only serves to have it
            // stored.
            Finish();
            if (auto* timer = TimerUtil::ScaledSimpleTimer())
                timer->AddTimer(kBackgroundDelaySeconds,
                                SimpleTimer::Action::Bind<&LoginObsoleteConfig::StartBackgroundDownload>());
        }
        Log("Update Config Failed");
        return;
    }
    LoginServices::EndTimed("game_settings_url_success", 4294967295LL, true);
    CancelTimed("game_settings_url_fail");
    // A failed save does not hold up the login: Finish runs either way, and only the success line
    // is left out.
    if (SaveObsoleteConfig(configUrl_, body.text())) Log("Update Config Succeed");
    Finish();
}

void LoginObsoleteConfig::StartBackgroundDownload() {
    const std::uint64_t login = login_;
    if (auto* http = HttpMgr::Instance())
        http->Send(configUrl_, [login](bool isError, const HttpBody& body) { OnBackgroundDownload(login, isError, body); },
                   kBackgroundTimeoutSeconds, false, std::nullopt);
}

// Does not call Finish, because the login already went on before this download was scheduled. A
// failed, outdated or oversized answer is dropped without another try, and the stored file stays
// as it was.
void LoginObsoleteConfig::OnBackgroundDownload(std::uint64_t login, bool isError, const HttpBody& body) {
    if (isError || login != login_ || !CheckBody(body)) return;
    if (SaveObsoleteConfig(configUrl_, body.text())) Log("Save Update Config Succeed");
}

bool LoginObsoleteConfig::SaveObsoleteConfig(const std::string& url, const std::string& bytes) {
    const std::string& dir = AppPath::obsoleteConfigDir();
    // The name comes from RemoteConfigName, not from url, while CanReadObsoleteConfig derives it
    // from the remembered address. The two must agree: "cfg_12.json" is stored, and looked up, as
    // "cfg_12.bytes".
    const std::string name = AppSetting::RemoteConfigName + ".bytes";
    std::error_code ec;
    if (!PathHelper::EnsureDirectory(dir)) {
        LogError("Cannot make the folder " + dir);
        return false;
    }
    const fs::path final = fs::path(dir) / name;
    const fs::path temp = fs::path(dir) / (name + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check because buffered data may be written only now, so a full disk
        // can first show here. A file that could not be opened is caught by the same test.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            LogError("Cannot write " + temp.string());
            return false;
        }
    }
    // The temporary file sits in the same folder, so this is a plain rename, and it replaces an
    // earlier file of the same name.
    fs::rename(temp, final, ec);
    if (ec) {
        fs::remove(temp, ec);
        LogError("Cannot store " + final.string());
        return false;
    }
    // The folder holds one file: the rest go only once the new one is in place.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().filename() == name) continue;
        // A separate code keeps a failed removal from disturbing the iteration; such an entry
        // simply stays behind.
        std::error_code removeEc;
        fs::remove_all(entry.path(), removeEc);
    }
    // Written last, so the address is remembered only once its file is in place. After an earlier
    // failure the preference still names the previous address.
    PrefsUtil::WriteString(kLocalUrlKey, url);
    return true;
}

// A cheap test that looks for a remembered address and some regular file, without matching the two
// or reading the content. CanReadObsoleteConfig does both.
bool LoginObsoleteConfig::HasObsoleteConfig() {
    const std::string& dir = AppPath::obsoleteConfigDir();
    std::error_code ec;
    if (!fs::is_directory(dir, ec) || !PrefsUtil::HasKey(kLocalUrlKey)) return false;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec)) return true;
    }
    return false;
}

bool LoginObsoleteConfig::CanReadObsoleteConfig() {
    const std::string stored = GetConfigLocalUrl();
    if (stored.empty()) return false;
    const std::string stem = FileStem(stored);
    if (!IsSafeStem(stem)) return false;
    const std::string path = AppPath::obsoleteConfigDir() + stem + ".bytes";
    std::error_code ec;
    if (!fs::exists(path, ec)) return false;
    // The file has to be read successfully, not just exist, to count.
    return JsonEncryptUtil::ReadFormLocalFile<JsonValue>(path, stored).has_value();
}

}  // namespace tovrane
