#pragma once
// The session's state, one byte; the login and network-error modules follow it.
#include <cstdint>

namespace tovrane {

enum class LoginState : std::uint8_t {
    None = 0,
    NoNetwork = 1,
    Connecting = 2,
    Connected = 3,
    Closed = 4,
    Exception = 5,
    Logining = 6,
    LoginSuccess = 7,
    LoginFailed_MustDelay = 8,
    SendLoginError = 9,
    PreferencesParseError = 10,
    ConfigParseError = 11,
};

// Process-wide flags that tell whether a logged-in session is usable.
struct OnlineState {
    static inline bool isLoggedIn = false;
    static inline bool isMainSceneShown = false;
    static inline bool allowReconnectPrompt = true;
};

}  // namespace tovrane
