#pragma once
// The login step of clients whose server addresses are not all secure: the login reply names the
// game settings file by address; this fetches it over HTTP (two attempts) into the obsolete-config
// folder unless it is already there, then hands control back to the login. With network and no
// file, the login goes on and one background download follows 10 s later.
//
// Every attempt carries the number of the login that started it, so an answer arriving after a
// newer login began is dropped instead of finishing that login. The file is written to a temporary
// name and renamed before the folder's other files go, so a failed write never empties the folder.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tovrane {

struct S2C_reg_login;
class HttpBody;

class LoginObsoleteConfig {
public:
    static constexpr const char* kLocalUrlKey = "LoginCtrl_configLocalUrl";
    static constexpr int kMaxAttempts = 2;
    static constexpr int kAttemptTimeoutSeconds = 5;
    static constexpr float kBackgroundDelaySeconds = 10.0f;
    static constexpr int kBackgroundTimeoutSeconds = 10;
    // No settings file of ours is near this; anything larger is a failed download.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{16} << 20;

    static void OnLoginGameSettingsUrl(const S2C_reg_login& reply, std::function<void()> continuation);
    static bool HasObsoleteConfig();
    static bool CanReadObsoleteConfig();
    static std::string GetConfigLocalUrl();

    // The text after the last "/" with every ".json" removed.
    static std::string FileStem(std::string_view url);
    // Whether a stem may name a file: 1 to 64 of letters, digits, ".", "_", "-" and not "." or "..".
    static bool IsSafeStem(std::string_view stem);

    static int attemptCount() { return attemptCount_; }
    // Forgets the current login (tests, restart).
    static void Reset();

private:
    static void SendDownConfig();
    static void OnDownUpdateConfig(std::uint64_t login, bool isError, const HttpBody& body);
    static void StartBackgroundDownload();
    static void OnBackgroundDownload(std::uint64_t login, bool isError, const HttpBody& body);
    static bool SaveObsoleteConfig(const std::string& url, const std::string& bytes);
    static void Finish();

    static inline std::string localConfigUrl_;
    static inline std::string configUrl_;
    static inline int attemptCount_ = 0;
    static inline std::function<void()> continuation_;
    static inline std::uint64_t login_ = 0;
};

}  // namespace tovrane
